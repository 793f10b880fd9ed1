#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "kvb/IFormatter.h"
#include "kvb/KvbException.h"

namespace KVB {

/// The serializer's formatters by value type. Safe from several threads: loads on worker
/// threads look formatters up while the program may still register others.
class FormatterRegistry {
public:
    /// Registers `formatter` for T unless one is already registered; true when it was added.
    template <class T>
    static bool TryRegister(std::shared_ptr<const IFormatter<T>> formatter) {
        std::lock_guard lock(Mutex());
        return Formatters().try_emplace(std::type_index(typeid(T)), std::move(formatter)).second;
    }

    /// The formatter of T; NotSupported when none is registered.
    template <class T>
    static std::shared_ptr<const IFormatter<T>> Get() {
        std::lock_guard lock(Mutex());
        const auto found = Formatters().find(std::type_index(typeid(T)));
        if (found == Formatters().end()) {
            throw KvbException(ErrorKind::NotSupported,
                               std::string("no formatter is registered for ") + typeid(T).name());
        }
        return std::static_pointer_cast<const IFormatter<T>>(found->second);
    }

private:
    static std::mutex& Mutex();
    static std::unordered_map<std::type_index, std::shared_ptr<const void>>& Formatters();
};

}  // namespace KVB
