#pragma once

#include <any>

#include "kvb/IRow.h"
#include "kvb/Object.h"
#include "kvb/Sequence.h"

namespace KVB {

/// The contract of every table: rows by key and by position, enumeration in a stable order,
/// and a few mutations. Keys are untyped (an empty `std::any` is the null key); a key of the
/// wrong type fails with InvalidCast, as does a row of the wrong class.
class ITable : public virtual Object {
public:
    /// Number of rows.
    virtual int Count() const = 0;
    /// Adds `value` under `key`; fails when `key` is present.
    virtual void Add(const std::any& key, const RowPtr& value) = 0;
    /// Adds `value` under `key`; false, and no change, when `key` is present.
    virtual bool TryAdd(const std::any& key, const RowPtr& value) = 0;
    /// Adds a new default row under `key` and hands it out in `row`; false when `key` is present.
    virtual bool TryAddEmptyRow(const std::any& key, RowPtr& row) = 0;
    /// Removes the row of `key`; false when absent.
    virtual bool Remove(const std::any& key) = 0;
    virtual void Clear() = 0;
    /// The row of `key`, or null.
    virtual RowPtr Get(const std::any& key) const = 0;
    /// The row at `index0` (from 0), or null outside the table.
    virtual RowPtr GetFromIndex(int index0) const = 0;
    /// The rows in table order, as a live sequence.
    virtual Sequence<RowPtr> Elements() const = 0;
};

}  // namespace KVB
