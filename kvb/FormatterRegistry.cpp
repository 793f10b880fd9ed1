/*
 * Holds the formatter map and its mutex as function-local statics, created on first use, so
 * registrations during static initialization find them ready.
 */
#include "kvb/FormatterRegistry.h"

namespace KVB {

std::mutex& FormatterRegistry::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::type_index, std::shared_ptr<const void>>& FormatterRegistry::Formatters() {
    static std::unordered_map<std::type_index, std::shared_ptr<const void>> formatters;
    return formatters;
}

}  // namespace KVB
