#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KVB {

/// A hash map that enumerates its entries in insertion order; a table read from a blob
/// lists its rows in the blob's order through it. Erasing is linear in the size.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t Size() const { return entries.size(); }
    bool Contains(const K& key) const { return index.contains(key); }
    /// The value of `key`, or null when absent.
    const V* Find(const K& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    /// Adds `key` at the end; false (and no change) when it is present.
    bool TryAdd(const K& key, V value) {
        if (!index.try_emplace(key, entries.size()).second) {
            return false;
        }
        entries.emplace_back(key, std::move(value));
        return true;
    }
    /// Replaces the value of `key` in place, or adds it at the end.
    void Set(const K& key, V value) {
        const auto found = index.find(key);
        if (found != index.end()) {
            entries[found->second].second = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }
    bool Erase(const K& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        const std::size_t position = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : index) {
            if (entryPosition > position) {
                --entryPosition;
            }
        }
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
    }
    void Reserve(std::size_t count) {
        entries.reserve(count);
        index.reserve(count);
    }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t> index;
};

}  // namespace KVB
