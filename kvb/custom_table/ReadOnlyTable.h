#pragma once

#include <algorithm>
#include <string>

#include "kvb/ITable.h"
#include "kvb/KvbException.h"

namespace KVB {

/// Base of the composite tables: every change fails with NotSupported "[<name>] 이 테이블을
/// 변형하는 것은 허용되지 않습니다.", positions count along `Elements` (a negative position
/// counts as the first), and reading before `Init` has built the contents fails with
/// InvalidOperation.
class ReadOnlyTable : public ITable {
public:
    explicit ReadOnlyTable(std::string name);

    void Add(const std::any& key, const RowPtr& value) final;
    bool TryAdd(const std::any& key, const RowPtr& value) final;
    bool TryAddEmptyRow(const std::any& key, RowPtr& row) final;
    bool Remove(const std::any& key) final;
    void Clear() final;
    RowPtr GetFromIndex(int index0) const final;

protected:
    /// Fails unless `built` (the contents exist).
    void RequireBuilt(bool built) const;

private:
    [[noreturn]] void RefuseChange() const;

    std::string name;
};

}  // namespace KVB
