#include "kvb/type_resolvers/BoolResolver.h"

#include <cstdint>

#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {

std::any BoolResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (CellText::IsBlank(value)) {
        return isNullable ? std::any() : std::any(false);
    }
    return std::any(CellText::ParseBool(value));
}

}  // namespace KVB::TypeResolvers
