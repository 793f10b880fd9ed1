#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kvb/TypeInfo.h"

namespace KVB::TypeResolvers {

/// The mark of a custom cell type, carried by its `TypeInfo::customType`: the class that parses
/// its cells (an `ITypeResolver` with a parameterless constructor) and other names that cell
/// types may use for it.
class KVBCustomTypeAttribute {
public:
    KVBCustomTypeAttribute(const TypeInfo& resolverType, std::vector<std::string> aliasNames);

    const TypeInfo& resolverType() const { return *resolver; }
    const std::vector<std::string>& aliasNames() const { return aliases; }
    /// True when an alias equals `name`, ignoring letter case.
    bool IsAliasName(std::string_view name) const;

private:
    const TypeInfo* resolver;
    std::vector<std::string> aliases;
};

}  // namespace KVB::TypeResolvers
