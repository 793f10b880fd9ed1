#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kvb/TypeModule.h"
#include "kvb/type_resolvers/ITypeResolver.h"

namespace KVB::TypeResolvers {

/// Maps cell type names to types and finds the resolvers of custom cell types. The registry of
/// custom cell types (every type of the loaded modules, not abstract, with a
/// `KVBCustomTypeAttribute`) is built on first use and kept, so modules loaded later are not seen.
class TypeHelper {
public:
    /// The built-in names "int", "float", "double", "long", "short", "bool", "string" (exact case).
    static const std::map<std::string, const TypeInfo*, std::less<>>& DefaultTypes();
    /// The full name of the first registered custom type with this alias (any letter case), or
    /// `aliasName` itself.
    static std::string ToActualTypeString(std::string_view aliasName);
    /// The built-in type of that name, else the type of that full name in `currentAssembly`, else null.
    static const TypeInfo* GetType(const TypeModule& currentAssembly, std::string_view actualTypeName);
    /// The shared resolver of a custom cell type. A type without the mark fails with
    /// InvalidArgument ("type"); a mark whose class cannot be made into a resolver fails (and is
    /// logged) at every request.
    static std::shared_ptr<ITypeResolver> GetCustomResolver(const TypeInfo& type);
};

}  // namespace KVB::TypeResolvers
