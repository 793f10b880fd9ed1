#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kvb/ICustomTableOf.h"
#include "kvb/IInitializable.h"
#include "kvb/KeyText.h"
#include "kvb/LocalDb.h"
#include "kvb/OrderedMap.h"
#include "kvb/custom_table/ReadOnlyTable.h"

namespace KVB {

/// While its switch is on, answers for the row type TOrigin with an overlay: every row of the
/// loaded TOrigin table, with the loaded TVariant rows put in the place of the rows with the same
/// id and variant-only rows after them, all as TOrigin rows. A variant row becomes a copy of the
/// origin row (or a default row) whose members are overwritten by the variant's members of the
/// same name. Built by `Init` from the tables loaded at that moment; read-only.
template <class TOrigin, class TVariant>
class AdaptiveTable final : public ReadOnlyTable, public ICustomTableOf<AdaptiveTable<TOrigin, TVariant>> {
public:
    /// `predicate` is the switch, asked at every request that reaches this table.
    explicit AdaptiveTable(std::function<bool()> predicate)
        : ReadOnlyTable("AdaptiveTable"), predicate(std::move(predicate)) {}

    /// Builds the overlay; fails with InvalidOperation when either table is not loaded, and with
    /// InvalidArgument for a repeated variant id.
    void Init() override {
        const TypeInfo& origin = TypeOf<TOrigin>();
        const TypeInfo& variant = TypeOf<TVariant>();
        auto fallback = LocalDb::GetTableDirectlyFromOrigin(origin);
        const auto variantTable = LocalDb::GetTableDirectlyFromOrigin(variant);
        for (const auto& [table, type] : {std::pair(fallback, &origin), std::pair(variantTable, &variant)}) {
            if (!table) {
                throw KvbException(ErrorKind::InvalidOperation, "[AdaptiveTable] no loaded table for " + type->fullName);
            }
        }
        auto converted = std::make_shared<OrderedMap<std::string, std::shared_ptr<TOrigin>>>();
        for (const RowPtr& variantRow : variantTable->Elements()) {
            const std::string id = RequireId(variantRow);
            auto row = std::make_shared<TOrigin>();
            if (const RowPtr originRow = fallback->Get(id)) {
                for (const MemberInfo& member : origin.members) {
                    member.set(*row, member.get(*originRow));
                }
            }
            for (const MemberInfo& member : origin.members) {
                if (const MemberInfo* namesake = Namesake(variant, member.name)) {
                    member.set(*row, namesake->get(*variantRow));
                }
            }
            if (auto* initializable = dynamic_cast<IInitializable*>(row.get())) {
                initializable->Initialize();
            }
            if (!converted->TryAdd(id, row)) {
                throw KvbException(ErrorKind::InvalidArgument, "An item with the same key has already been added. Key: " + id);
            }
        }
        OrderedMap<std::string, bool> ids;
        for (const RowPtr& row : fallback->Elements()) {
            if (row && row->id()) {
                ids.TryAdd(*row->id(), true);
            }
        }
        for (const auto& entry : *converted) {
            ids.TryAdd(entry.first, true);
        }
        uniqueIds.clear();
        for (const auto& entry : ids) {
            uniqueIds.push_back(entry.first);
        }
        fallbackTable = std::move(fallback);
        convertedRows = std::move(converted);
    }

    bool IsEnableResolve(const TypeInfo& type) override {
        const bool on = predicate();
        return on && &type == &TypeOf<TOrigin>();
    }

    int Count() const override {
        RequireBuilt(fallbackTable != nullptr);
        return static_cast<int>(uniqueIds.size());
    }

    RowPtr Get(const std::any& key) const override {
        RequireBuilt(fallbackTable != nullptr);
        if (const auto* row = convertedRows->Find(KeyText(key))) {
            return *row;
        }
        return fallbackTable->Get(key);
    }

    Sequence<RowPtr> Elements() const override {
        RequireBuilt(fallbackTable != nullptr);
        const auto fallback = fallbackTable;
        const auto converted = convertedRows;
        const auto ids = std::make_shared<const std::vector<std::string>>(uniqueIds);
        return Sequence<RowPtr>([fallback, converted, ids] {
            auto position = std::make_shared<std::size_t>(0);
            return Sequence<RowPtr>::Cursor([fallback, converted, ids, position]() -> std::optional<RowPtr> {
                if (*position >= ids->size()) {
                    return std::nullopt;
                }
                const std::string& id = (*ids)[(*position)++];
                if (const auto* row = converted->Find(id)) {
                    return RowPtr(*row);
                }
                return fallback->Get(id);
            });
        });
    }

private:
    static const MemberInfo* Namesake(const TypeInfo& type, const std::string& name) {
        for (const MemberInfo& member : type.members) {
            if (member.name == name) {
                return &member;
            }
        }
        return nullptr;
    }

    static std::string RequireId(const RowPtr& row) {
        if (!row || !row->id()) {
            throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'key')", "key");
        }
        return *row->id();
    }

    std::function<bool()> predicate;
    std::shared_ptr<ITable> fallbackTable;
    std::vector<std::string> uniqueIds;
    std::shared_ptr<OrderedMap<std::string, std::shared_ptr<TOrigin>>> convertedRows;
};

}  // namespace KVB
