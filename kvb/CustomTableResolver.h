#pragma once

#include <memory>
#include <vector>

#include "kvb/ICustomTableOf.h"
#include "kvb/ITable.h"

namespace KVB {

/// The registry of custom tables that the database consults before its loaded tables.
/// Made only by its `Builder`; built after the database is open, since the tables' `Init`
/// look up loaded tables.
class CustomTableResolver {
public:
    /// A registered custom table, seen both as a table and as a custom table.
    struct Table {
        std::shared_ptr<ITable> table;
        std::shared_ptr<ICustomTable> customTable;
    };

    /// Collects custom tables and builds the registry.
    class Builder {
    public:
        Builder();
        /// Registers `table`; calls chain.
        template <class T>
        Builder& Append(std::shared_ptr<ICustomTableOf<T>> table) {
            resolver->AddCustomTable(std::move(table));
            return *this;
        }
        /// Runs the pending `Init`s and hands out the registry.
        std::shared_ptr<CustomTableResolver> Build();

    private:
        std::shared_ptr<CustomTableResolver> resolver;
    };

    /// Registers `table` and queues its `Init`. A null table fails with NullArgument "table",
    /// one that is not an `ITable` with InvalidCast; the registry is then unchanged.
    void AddCustomTable(std::shared_ptr<ICustomTable> table);
    /// Runs the `Init` of every table registered since the last `Init`, in registration order.
    /// A failing `Init` propagates and leaves every one of them queued.
    void Init();
    /// The first registered table that answers for `rowType`; false (and null) when none does.
    bool TryResolveCustomTable(const TypeInfo& rowType, std::shared_ptr<ITable>& table) const;

private:
    CustomTableResolver() = default;

    std::vector<Table> customTables;
    std::vector<std::shared_ptr<ICustomTable>> onInit;
};

}  // namespace KVB
