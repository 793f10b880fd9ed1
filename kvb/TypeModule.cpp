/*
 * Keeps a named list of type descriptors and finds one by exact full name in a linear scan, first
 * match winning.
 */
#include "kvb/TypeModule.h"

namespace KVB {

TypeModule::TypeModule(std::string name, std::vector<const TypeInfo*> types)
    : name(std::move(name)), types(std::move(types)) {}

const TypeInfo* TypeModule::FindType(std::string_view fullName) const {
    for (const TypeInfo* type : types) {
        if (type->fullName == fullName) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace KVB
