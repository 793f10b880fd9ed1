#pragma once

#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// Enumeration cells: a member name in exact letter case, several names separated by commas
/// (their values combined), or a decimal integer; the value as int64_t. An empty cell is none
/// when nullable, else an OutOfRangeArgument failure, as is a value that names no member.
class EnumResolver final : public ITypeResolver {
public:
    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullable) override;
};

}  // namespace KVB::TypeResolvers
