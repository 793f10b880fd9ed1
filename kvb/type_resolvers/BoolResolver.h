#pragma once

#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// Boolean cells, true or false in any letter case; blank is false, or none when nullable.
class BoolResolver final : public ITypeResolver {
public:
    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) override;
};

}  // namespace KVB::TypeResolvers
