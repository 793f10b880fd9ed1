#pragma once

#include <any>
#include <map>
#include <memory>
#include <string_view>

#include "kvb/type_resolvers/EnumResolver.h"
#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// Picks the resolver of a cell's type and runs it on the cell text without its surrounding
/// white space: enumerations, then the built-in int32_t, int64_t, float, double, bool and
/// string cells (there is none for int16_t), then the registered custom cell types.
class TypeResolver final {
public:
    TypeResolver();

    std::any Resolve(const TypeInfo& type, std::string_view value, bool isNullableType);

private:
    std::map<const TypeInfo*, std::shared_ptr<ITypeResolver>> primitiveTypeResolvers;
    EnumResolver enumResolver;
};

}  // namespace KVB::TypeResolvers
