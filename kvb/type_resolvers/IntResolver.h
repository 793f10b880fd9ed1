#pragma once

#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// 32-bit signed integer cells; blank is 0, or none when nullable.
class IntResolver final : public ITypeResolver {
public:
    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) override;
};

}  // namespace KVB::TypeResolvers
