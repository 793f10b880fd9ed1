#include "kvb/type_resolvers/KVBCustomTypeAttribute.h"

#include <algorithm>
#include <cctype>

namespace KVB::TypeResolvers {

KVBCustomTypeAttribute::KVBCustomTypeAttribute(const TypeInfo& resolverType, std::vector<std::string> aliasNames)
    : resolver(&resolverType), aliases(std::move(aliasNames)) {}

bool KVBCustomTypeAttribute::IsAliasName(std::string_view name) const {
    const auto sameLetters = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::any_of(aliases.begin(), aliases.end(), [&](const std::string& alias) {
        return std::equal(alias.begin(), alias.end(), name.begin(), name.end(), sameLetters);
    });
}

}  // namespace KVB::TypeResolvers
