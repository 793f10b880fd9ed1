#pragma once

#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// 64-bit floating-point cells; blank is 0, or none when nullable.
class DoubleResolver final : public ITypeResolver {
public:
    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) override;
};

}  // namespace KVB::TypeResolvers
