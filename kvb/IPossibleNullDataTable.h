#pragma once

#include <memory>

namespace KVB {

/// A keyed table that answers a missing key with a row of its own making.
template <class TKey, class TValue>
class IPossibleNullDataTable {
public:
    virtual ~IPossibleNullDataTable() = default;
    /// The row to answer for `key`, which the table lacks.
    virtual std::shared_ptr<TValue> DataIfNull(const TKey& key) = 0;
};

}  // namespace KVB
