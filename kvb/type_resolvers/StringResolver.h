#pragma once

#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// String cells as they come; an empty cell is none when nullable.
class StringResolver final : public ITypeResolver {
public:
    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) override;
};

}  // namespace KVB::TypeResolvers
