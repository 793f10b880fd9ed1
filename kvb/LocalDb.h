#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "kvb/CustomTableResolver.h"
#include "kvb/ITable.h"
#include "kvb/ITableBinaryLoader.h"
#include "kvb/KvbException.h"
#include "kvb/LocalDbUtil.h"
#include "kvb/OrderedMap.h"
#include "kvb/TypeInfo.h"

namespace KVB {

/// The in-memory database of the designer tables: one per program, reached through static
/// operations. An opening finds every table class of the loaded modules (a class that
/// implements `ITableBinaryLoader` and has a generic base with two or more type arguments,
/// the second being its row type), creates one of each, derives the project key once, loads
/// each table's blob and publishes the database. Every lookup and mutation first needs a
/// published database and fails with a General "[LocalDb] ..." failure before that.
/// A row type T is a row class or a row interface with a `TypeOf<T>()` descriptor.
class LocalDb {
public:
    using TableMap = OrderedMap<const TypeInfo*, std::shared_ptr<ITable>>;

    /// Opens the database on the calling thread. An empty password fails with InvalidArgument
    /// "[LocalDb] password는 빈 값이거나 null일 수 없습니다." ("password"); the first fetch or load
    /// that fails ends the opening (a load's failure, or a fetch's failure reported through its
    /// result, wrapped in an Aggregate failure) and leaves the published state as it was. A
    /// failure in the post-load initialisation comes after publishing and is not wrapped.
    static void Initialize(std::string_view password);
    /// Starts an opening unless the database is open or an opening is pending: key derivation
    /// on the calling thread, fetches one after another and loads in parallel on other
    /// threads. Load failures are collected, logged at error level after every load, and the
    /// failed tables are published empty. The returned task never fails; a failure of the
    /// opening itself is logged.
    static std::shared_future<void> InitializeAsync(std::string_view password);
    /// A waiting routine of the engine: its first step starts `InitializeAsync`, then it looks
    /// every 0.1 s of real time whether that has completed, and ends when it has. It reports
    /// neither success nor failure; the opening logs a failure itself.
    static engine::Routine InitializeAndWait(std::string password);
    /// Completes with the pending opening, failing when it fails; complete at once when none is pending.
    static std::shared_future<void> WaitUntilInitialize();

    static std::shared_ptr<LocalDb> GetInstance();
    static bool IsInitialized();
    static LocalDbUtil::BinaryResolver GetDefaultBinaryResolver();
    /// The source of blob bytes by asset path; by default every blob is missing.
    static void SetDefaultBinaryResolver(LocalDbUtil::BinaryResolver resolver);
    static std::shared_ptr<CustomTableResolver> GetCustomTableResolver();
    static void SetCustomTableResolver(std::shared_ptr<CustomTableResolver> resolver);
    /// Whether the code runs inside an editor outside play mode; only then is a successful
    /// opening noted in the log. Unset means a plain run.
    static void SetEditorQuery(std::function<bool()> isEditorOutsidePlayMode);

    /// The table for `rowType`: the custom-table registry's first, else the loaded one, else null.
    static std::shared_ptr<ITable> GetTable(const TypeInfo& rowType);
    /// The loaded table for `rowType`, bypassing the custom-table registry.
    static std::shared_ptr<ITable> GetTableDirectlyFromOrigin(const TypeInfo& rowType);
    /// The loaded and added tables, in map order.
    static std::vector<std::shared_ptr<ITable>> GetTables();
    static RowPtr GetData(const TypeInfo& type, const std::string& rowId);
    /// The first row type, in map order, whose simple name is exactly `rowName`, and its loaded table.
    static bool FindTableByRowName(std::string_view rowName, std::shared_ptr<ITable>& table);
    /// Adds a table at the end of the map; a row type already there fails with InvalidArgument.
    static void AddTable(const TypeInfo& rowType, std::shared_ptr<ITable> table);
    /// Replaces the table of `rowType` in place, or adds it at the end.
    static void SetTable(const TypeInfo& rowType, std::shared_ptr<ITable> table);

    /// The row `rowId` of the table for T, if it is a T; null without a table.
    template <class T>
    static std::shared_ptr<T> GetData(const std::string& rowId) {
        const auto table = GetTable(TypeOf<T>());
        return table ? std::dynamic_pointer_cast<T>(table->Get(rowId)) : nullptr;
    }

    /// The row at `index0` of the table for T, if it is a T; null without a table.
    template <class T>
    static std::shared_ptr<T> GetDataByIndex(int index0) {
        const auto table = GetTable(TypeOf<T>());
        return table ? std::dynamic_pointer_cast<T>(table->GetFromIndex(index0)) : nullptr;
    }

    /// A live sequence over the rows of the table for T, in table order; a row that is not a T
    /// fails the walk with InvalidCast. Empty without a table.
    template <class T>
    static Sequence<std::shared_ptr<T>> GetEnumerable() {
        const auto table = GetTable(TypeOf<T>());
        return table ? CastRows<T>(table) : Sequence<std::shared_ptr<T>>();
    }

    /// For a row class, `GetData<T>`; for a row interface, the first row of
    /// `SelectImplemented<T>` whose id is exactly `rowId`.
    template <class T>
    static std::shared_ptr<T> FirstDataImplemented(const std::string& rowId) {
        if (TypeOf<T>().kind != TypeKind::Interface) {
            return GetData<T>(rowId);
        }
        for (const std::shared_ptr<T>& row : SelectImplemented<T>()) {
            if (row && row->id() == rowId) {
                return row;
            }
        }
        return nullptr;
    }

    /// Lazily, the rows of every row type in the map that implements the interface T, table
    /// by table in map order. Its first step fails with InvalidArgument when T is not an interface.
    template <class T>
    static Sequence<std::shared_ptr<T>> SelectImplemented() {
        return Sequence<std::shared_ptr<T>>::Concat([] {
            if (TypeOf<T>().kind != TypeKind::Interface) {
                throw KvbException(ErrorKind::InvalidArgument, "T는 인터페이스 타입이어야만 합니다.");
            }
            std::vector<Sequence<std::shared_ptr<T>>> parts;
            for (const auto& table : TablesImplementing(TypeOf<T>())) {
                parts.push_back(CastRows<T>(table));
            }
            return parts;
        });
    }

    /// `Add(row.id, row)` on the table for T; nothing without a table.
    template <class T>
    static void Add(const std::shared_ptr<T>& row) {
        if (const auto table = GetTable(TypeOf<T>())) {
            table->Add(IdKey(*row), row);
        }
    }

    template <class T>
    static bool TryAdd(const std::shared_ptr<T>& row) {
        const auto table = GetTable(TypeOf<T>());
        return table && table->TryAdd(IdKey(*row), row);
    }

    template <class T>
    static bool Remove(const std::string& rowId) {
        const auto table = GetTable(TypeOf<T>());
        return table && table->Remove(rowId);
    }

    template <class T>
    static void Clear() {
        if (const auto table = GetTable(TypeOf<T>())) {
            table->Clear();
        }
    }

    /// The tables of this database, in map order.
    std::vector<std::shared_ptr<ITable>> Tables() const;
    const TableMap& TableDictionary() const { return tableDic; }

private:
    using Loaders = std::vector<std::pair<const TypeInfo*, std::shared_ptr<ITableBinaryLoader>>>;

    static Loaders CollectTableLoaders();
    static std::shared_ptr<LocalDb> CreateLocalDbFromTableLoaders(const Loaders& loaders);
    static void InitializeSynchronizeInternal(std::string_view password);
    static void Publish(std::shared_ptr<LocalDb> db);
    static void InitTables(const LocalDb& db);
    static void OnLocalDbInitializeSuccess();
    static void EndOpening();
    static std::shared_ptr<ITable> GetTableInternal(const TypeInfo& rowType);
    static std::vector<std::shared_ptr<ITable>> TablesImplementing(const TypeInfo& iface);
    static std::any IdKey(const IRow& row);

    template <class T>
    static Sequence<std::shared_ptr<T>> CastRows(const std::shared_ptr<ITable>& table) {
        // The conversion holds the table, so a walk stays valid after a later opening replaces it.
        return table->Elements().template Select<std::shared_ptr<T>>([table](const RowPtr& row) -> std::shared_ptr<T> {
            if (!row) {
                return nullptr;
            }
            auto typed = std::dynamic_pointer_cast<T>(row);
            if (!typed) {
                throw KvbException(ErrorKind::InvalidCast, "the row is not a " + TypeOf<T>().fullName);
            }
            return typed;
        });
    }

    TableMap tableDic;
};

}  // namespace KVB
