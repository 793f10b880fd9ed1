#include "kvb/type_resolvers/FloatResolver.h"

#include <cstdint>

#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {

std::any FloatResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (CellText::IsBlank(value)) {
        return isNullable ? std::any() : std::any(0.0f);
    }
    return std::any(CellText::ParseFloating<float>(value, "float"));
}

}  // namespace KVB::TypeResolvers
