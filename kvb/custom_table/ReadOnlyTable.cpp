#include "kvb/custom_table/ReadOnlyTable.h"

namespace KVB {

ReadOnlyTable::ReadOnlyTable(std::string name) : name(std::move(name)) {}

void ReadOnlyTable::RefuseChange() const {
    throw KvbException(ErrorKind::NotSupported, "[" + name + "] 이 테이블을 변형하는 것은 허용되지 않습니다.");
}

void ReadOnlyTable::Add(const std::any&, const RowPtr&) { RefuseChange(); }

bool ReadOnlyTable::TryAdd(const std::any&, const RowPtr&) { RefuseChange(); }

bool ReadOnlyTable::TryAddEmptyRow(const std::any&, RowPtr&) { RefuseChange(); }

bool ReadOnlyTable::Remove(const std::any&) { RefuseChange(); }

void ReadOnlyTable::Clear() { RefuseChange(); }

RowPtr ReadOnlyTable::GetFromIndex(int index0) const {
    return Elements().ElementAt(static_cast<std::size_t>(std::max(index0, 0))).value_or(nullptr);
}

void ReadOnlyTable::RequireBuilt(bool built) const {
    if (!built) {
        throw KvbException(ErrorKind::InvalidOperation, "[" + name + "] Init has not built this table yet");
    }
}

}  // namespace KVB
