/*
 * Keeps the program's module list behind a mutex; Get hands out a copy, so later loads don't
 * disturb a caller's walk.
 */
#include "kvb/LoadedModules.h"

#include <algorithm>
#include <mutex>

namespace KVB {

namespace {
std::mutex modulesMutex;
std::vector<const TypeModule*> modules;
}  // namespace

std::vector<const TypeModule*> LoadedModules::Get() {
    std::lock_guard lock(modulesMutex);
    return modules;
}

void LoadedModules::Load(const TypeModule& module) {
    std::lock_guard lock(modulesMutex);
    // Modules are compared by address and kept as pointers, so each must outlive its use here.
    if (std::find(modules.begin(), modules.end(), &module) == modules.end()) {
        modules.push_back(&module);
    }
}

void LoadedModules::Set(std::vector<const TypeModule*> list) {
    std::lock_guard lock(modulesMutex);
    modules = std::move(list);
}

}  // namespace KVB
