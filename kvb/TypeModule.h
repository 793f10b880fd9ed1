#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kvb/TypeInfo.h"

namespace KVB {

/// A module of the program: its types in declaration order.
class TypeModule {
public:
    TypeModule(std::string name, std::vector<const TypeInfo*> types);

    const std::string& Name() const { return name; }
    const std::vector<const TypeInfo*>& Types() const { return types; }
    /// The type of this full name, or null.
    const TypeInfo* FindType(std::string_view fullName) const;

private:
    std::string name;
    std::vector<const TypeInfo*> types;
};

}  // namespace KVB
