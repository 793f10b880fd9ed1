#include "kvb/type_resolvers/IntResolver.h"

#include <cstdint>

#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {

std::any IntResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (CellText::IsBlank(value)) {
        return isNullable ? std::any() : std::any(std::int32_t{0});
    }
    return std::any(CellText::ParseInteger<std::int32_t>(value, "int32_t"));
}

}  // namespace KVB::TypeResolvers
