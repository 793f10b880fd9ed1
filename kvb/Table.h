/*
 * Stores rows twice, by key and by position, behind an interface whose keys and rows are
 * type-erased. Incoming keys and rows are first converted to the table's own types, then both
 * additions go through one append step that fills the two containers together. Removal and
 * clearing touch both as well. Each mutating method raises a version counter, which walks compare
 * with the value they saw at their start.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kvb/IPossibleNullDataTable.h"
#include "kvb/ITable.h"
#include "kvb/KeyText.h"
#include "kvb/KvbException.h"
#include "kvb/OrderedMap.h"

namespace KVB {

/// The keyed table: a hash map from key to row (`indexedData`) for lookups and a list of
/// the same rows (`dataList`) for order and positions; every mutation keeps the two in step.
/// A new table has neither container: it reads as empty, and an addition installs both.
/// A `std::string` table also takes `const char*` keys. Sequences from `Elements` read the
/// table while they are walked, so the table must outlive them; changing the table during a
/// walk fails the walk with InvalidOperation.
template <class TKey, class TValue>
class Table : public ITable {
public:
    using RowType = TValue;
    using Map = OrderedMap<TKey, std::shared_ptr<TValue>>;
    using List = std::vector<std::shared_ptr<TValue>>;

    virtual std::shared_ptr<Map> indexedData() const { return indexed; }
    // Swapping a container counts as a change, so a walk in progress fails at its next step. The
    // other container is left as it was; a caller replacing the contents sets both.
    virtual void SetIndexedData(std::shared_ptr<Map> value) {
        indexed = std::move(value);
        ++version;
    }
    virtual std::shared_ptr<List> dataList() const { return list; }
    virtual void SetDataList(std::shared_ptr<List> value) {
        list = std::move(value);
        ++version;
    }

    /// The row of `index`; KeyNotFound when absent.
    const std::shared_ptr<TValue>& operator[](const TKey& index) const {
        const std::shared_ptr<TValue>* found = indexed ? indexed->Find(index) : nullptr;
        if (found == nullptr) {
            throw KvbException(ErrorKind::KeyNotFound,
                               "The given key '" + KeyText(std::any(index)) + "' was not present in the dictionary.");
        }
        // The reference points into the map's entry storage, so an addition, removal or
        // replacement of the map can invalidate it. Copy the pointer to keep the row.
        return *found;
    }

    int Count() const final { return indexed ? static_cast<int>(indexed->Size()) : 0; }

    void Add(const std::any& key, const RowPtr& value) final {
        if (!TryAdd(key, value)) {
            // The key is converted before it is printed, so a `const char*` key gives the same
            // text as an equal string.
            throw KvbException(ErrorKind::InvalidArgument,
                               "An item with the same key has already been added. Key: " + KeyText(std::any(KeyOf(key))));
        }
    }

    bool TryAdd(const std::any& key, const RowPtr& value) final {
        const TKey typedKey = KeyOf(key);
        // Key and row are converted before anything changes: a wrong type throws with the table
        // untouched, even when the key is already present. A null row passes and is stored as
        // null.
        std::shared_ptr<TValue> row = RowOf(value);
        if (indexed && indexed->Contains(typedKey)) {
            return false;
        }
        Append(typedKey, std::move(row));
        return true;
    }

    bool TryAddEmptyRow(const std::any& key, RowPtr& row) final {
        // Cleared first, so the caller never keeps an old row when the key is taken or its
        // conversion throws.
        row = nullptr;
        const TKey typedKey = KeyOf(key);
        if (indexed && indexed->Contains(typedKey)) {
            return false;
        }
        auto created = std::make_shared<TValue>();
        Append(typedKey, created);
        row = created;
        return true;
    }

    bool Remove(const std::any& key) final {
        const TKey typedKey = KeyOf(key);
        const std::shared_ptr<TValue>* found = indexed ? indexed->Find(typedKey) : nullptr;
        if (found == nullptr) {
            return false;
        }
        // `found` points into the map's entries and dangles after the erase, so the shared pointer
        // is copied first; the list search below needs it.
        const std::shared_ptr<TValue> row = *found;
        indexed->Erase(typedKey);
        if (list) {
            // The list holds no keys, so the row is located by pointer identity in a linear
            // search.
            const auto first = std::find(list->begin(), list->end(), row);
            if (first != list->end()) {
                list->erase(first);
            }
        }
        ++version;
        return true;
    }

    void Clear() final {
        if (indexed) {
            indexed->Clear();
        }
        if (list) {
            list->clear();
        }
        // Raised even when the table was already empty, so clearing always ends a walk in
        // progress.
        ++version;
    }

    RowPtr Get(const std::any& key) const final {
        const TKey typedKey = KeyOf(key);
        // A key stored with a null row counts as found: null is returned and the fallback is not
        // asked.
        if (const std::shared_ptr<TValue>* found = indexed ? indexed->Find(typedKey) : nullptr) {
            return *found;
        }
        // A derived table may also implement the fallback interface, which then supplies the
        // result for an absent key. The cast finds it at run time; the const_cast is needed
        // because this method is const while the interface pointer is not.
        if (auto* fallback = dynamic_cast<IPossibleNullDataTable<TKey, TValue>*>(const_cast<Table*>(this))) {
            return fallback->DataIfNull(typedKey);
        }
        return nullptr;
    }

    RowPtr GetFromIndex(int index0) const final {
        // The null and negative tests come first, so the conversion to an unsigned index is sound.
        // With 3 rows, 0 to 2 give a row, while -1 and 3 give null.
        if (!list || index0 < 0 || index0 >= static_cast<int>(list->size())) {
            return nullptr;
        }
        return (*list)[static_cast<std::size_t>(index0)];
    }

    Sequence<RowPtr> Elements() const final {
        const Table* self = this;
        return Sequence<RowPtr>([self] {
            // Taken when a walk starts, not when the sequence is made: changes in between are
            // simply seen, and each new walk gets its own position.
            const std::uint64_t started = self->version;
            auto position = std::make_shared<std::size_t>(0);
            return Sequence<RowPtr>::Cursor([self, started, position]() -> std::optional<RowPtr> {
                // Checked before the end test, so a change made after the last row was delivered
                // still throws instead of ending the walk quietly.
                if (self->version != started) {
                    throw KvbException(ErrorKind::InvalidOperation,
                                       "Collection was modified; enumeration operation may not execute.");
                }
                if (!self->list || *position >= self->list->size()) {
                    return std::nullopt;
                }
                return RowPtr((*self->list)[(*position)++]);
            });
        });
    }

private:
    static TKey KeyOf(const std::any& key) {
        if (!key.has_value()) {
            throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'key')", "key");
        }
        // any_cast matches the exact type without numeric conversion: a 64-bit 5 given to a table
        // with 32-bit keys ends in InvalidCast.
        if (const auto* typed = std::any_cast<TKey>(&key)) {
            return *typed;
        }
        if constexpr (std::is_same_v<TKey, std::string>) {
            if (const auto* text = std::any_cast<const char*>(&key)) {
                return std::string(*text);
            }
        }
        throw KvbException(ErrorKind::InvalidCast, "the key is not of the table's key type");
    }

    static std::shared_ptr<TValue> RowOf(const RowPtr& value) {
        if (!value) {
            return nullptr;
        }
        auto row = std::dynamic_pointer_cast<TValue>(value);
        if (!row) {
            throw KvbException(ErrorKind::InvalidCast, "the row is not of the table's row type");
        }
        return row;
    }

    // Callers have already ruled out a duplicate, which is why the result of the map's TryAdd is
    // not looked at. The row is copied into the map and then moved into the list, so both share
    // one object.
    void Append(const TKey& key, std::shared_ptr<TValue> row) {
        if (!indexed) {
            indexed = std::make_shared<Map>();
        }
        if (!list) {
            list = std::make_shared<List>();
        }
        indexed->TryAdd(key, row);
        list->push_back(std::move(row));
        ++version;
    }

    std::shared_ptr<Map> indexed;
    std::shared_ptr<List> list;
    std::uint64_t version = 0;
};

}  // namespace KVB
