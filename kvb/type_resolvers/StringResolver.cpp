#include "kvb/type_resolvers/StringResolver.h"

#include <string>

namespace KVB::TypeResolvers {

std::any StringResolver::Resolve(const TypeInfo&, std::string_view value, bool isNullable) {
    if (isNullable && value.empty()) {
        return {};
    }
    return std::string(value);
}

}  // namespace KVB::TypeResolvers
