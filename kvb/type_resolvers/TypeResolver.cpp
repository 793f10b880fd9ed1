#include "kvb/type_resolvers/TypeResolver.h"

#include <cstdint>
#include <string>

#include "kvb/type_resolvers/BoolResolver.h"
#include "kvb/type_resolvers/CellText.h"
#include "kvb/type_resolvers/DoubleResolver.h"
#include "kvb/type_resolvers/FloatResolver.h"
#include "kvb/type_resolvers/IntResolver.h"
#include "kvb/type_resolvers/LongResolver.h"
#include "kvb/type_resolvers/StringResolver.h"
#include "kvb/type_resolvers/TypeHelper.h"

namespace KVB::TypeResolvers {

TypeResolver::TypeResolver()
    : primitiveTypeResolvers{{&TypeOf<std::int32_t>(), std::make_shared<IntResolver>()},
                             {&TypeOf<std::int64_t>(), std::make_shared<LongResolver>()},
                             {&TypeOf<float>(), std::make_shared<FloatResolver>()},
                             {&TypeOf<double>(), std::make_shared<DoubleResolver>()},
                             {&TypeOf<bool>(), std::make_shared<BoolResolver>()},
                             {&TypeOf<std::string>(), std::make_shared<StringResolver>()}} {}

std::any TypeResolver::Resolve(const TypeInfo& type, std::string_view value, bool isNullableType) {
    const std::string_view trimmed = CellText::Trim(value);
    if (type.kind == TypeKind::Enum) {
        return enumResolver.Resolve(type, trimmed, isNullableType);
    }
    const auto primitive = primitiveTypeResolvers.find(&type);
    if (primitive != primitiveTypeResolvers.end()) {
        return primitive->second->Resolve(type, trimmed, isNullableType);
    }
    return TypeHelper::GetCustomResolver(type)->Resolve(type, trimmed, isNullableType);
}

}  // namespace KVB::TypeResolvers
