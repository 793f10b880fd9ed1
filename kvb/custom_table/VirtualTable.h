#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kvb/ICustomTableOf.h"
#include "kvb/LocalDb.h"
#include "kvb/custom_table/ReadOnlyTable.h"

namespace KVB {

/// Answers for the row interface T with the union of the loaded tables of several row types
/// that implement it: `Get` asks them in order (an earlier table shadows a later one),
/// `Elements` walks them one after the other. Types without a loaded table are left out at
/// `Init`. Read-only.
template <class T>
class VirtualTable final : public ReadOnlyTable, public ICustomTableOf<VirtualTable<T>> {
public:
    /// Fails with InvalidArgument at the first type that does not implement T.
    explicit VirtualTable(std::vector<const TypeInfo*> implementTypes)
        : ReadOnlyTable("VirtualTable"), implementTypes(std::move(implementTypes)) {
        for (const TypeInfo* type : this->implementTypes) {
            if (!type->Implements(TypeOf<T>())) {
                throw KvbException(ErrorKind::InvalidArgument, "[VirtualTable] " + type->fullName + " 형식은 " +
                                                                   TypeOf<T>().fullName +
                                                                   " 를 구현하지 않았으므로 VirtualTable에 사용될 수 없습니다.");
            }
        }
    }

    void Init() override {
        std::vector<std::shared_ptr<ITable>> tables;
        for (const TypeInfo* type : implementTypes) {
            if (auto table = LocalDb::GetTableDirectlyFromOrigin(*type)) {
                tables.push_back(std::move(table));
            }
        }
        internalTables = std::make_shared<const std::vector<std::shared_ptr<ITable>>>(std::move(tables));
    }

    bool IsEnableResolve(const TypeInfo& type) override { return &type == &TypeOf<T>(); }

    int Count() const override {
        RequireBuilt(internalTables != nullptr);
        int count = 0;
        for (const auto& table : *internalTables) {
            count += table->Count();
        }
        return count;
    }

    RowPtr Get(const std::any& key) const override {
        RequireBuilt(internalTables != nullptr);
        for (const auto& table : *internalTables) {
            if (RowPtr row = table->Get(key)) {
                return row;
            }
        }
        return nullptr;
    }

    Sequence<RowPtr> Elements() const override {
        RequireBuilt(internalTables != nullptr);
        const auto tables = internalTables;
        return Sequence<RowPtr>::Concat([tables] {
            std::vector<Sequence<RowPtr>> parts;
            for (const auto& table : *tables) {
                parts.push_back(table->Elements());
            }
            return parts;
        });
    }

private:
    std::vector<const TypeInfo*> implementTypes;
    std::shared_ptr<const std::vector<std::shared_ptr<ITable>>> internalTables;
};

}  // namespace KVB
