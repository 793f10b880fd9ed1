#include "kvb/type_resolvers/DoubleResolver.h"

#include <cstdint>

#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {

std::any DoubleResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (CellText::IsBlank(value)) {
        return isNullable ? std::any() : std::any(0.0);
    }
    return std::any(CellText::ParseFloating<double>(value, "double"));
}

}  // namespace KVB::TypeResolvers
