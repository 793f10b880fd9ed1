#pragma once

#include <vector>

#include "kvb/TypeModule.h"

namespace KVB {

/// The modules loaded in the program, in load order: what table discovery, the validator
/// factory and the custom cell-type registry search. The program loads its modules at start.
class LoadedModules {
public:
    static std::vector<const TypeModule*> Get();
    /// Appends `module` unless it is already loaded.
    static void Load(const TypeModule& module);
    /// Replaces the whole list (tests and tools that want an exact program).
    static void Set(std::vector<const TypeModule*> modules);
};

}  // namespace KVB
