#include "kvb/type_resolvers/LongResolver.h"

#include <cstdint>

#include "kvb/type_resolvers/CellText.h"

namespace KVB::TypeResolvers {

std::any LongResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (CellText::IsBlank(value)) {
        return isNullable ? std::any() : std::any(std::int64_t{0});
    }
    return std::any(CellText::ParseInteger<std::int64_t>(value, "int64_t"));
}

}  // namespace KVB::TypeResolvers
