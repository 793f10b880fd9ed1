/*
 * Keeps custom tables in registration order and answers a row type with the first one that accepts
 * it. Registering puts a table in two lists, one for lookup and one queue of pending `Init` calls.
 * `Build` drains that queue before it hands out the resolver.
 */
#include "kvb/CustomTableResolver.h"

#include "kvb/KvbException.h"

namespace KVB {

// Uses `new` because the constructor is private: the nested builder may call it,
// `std::make_shared` may not.
CustomTableResolver::Builder::Builder() : resolver(new CustomTableResolver()) {}

std::shared_ptr<CustomTableResolver> CustomTableResolver::Builder::Build() {
    resolver->Init();
    // The builder keeps sharing this object, so a later `Append` changes the registry already
    // handed out.
    return resolver;
}

void CustomTableResolver::AddCustomTable(std::shared_ptr<ICustomTable> table) {
    if (!table) {
        throw KvbException(ErrorKind::NullArgument, "Value cannot be null. (Parameter 'table')", "table");
    }
    auto asTable = std::dynamic_pointer_cast<ITable>(table);
    if (!asTable) {
        throw KvbException(ErrorKind::InvalidCast, "the custom table is not an ITable");
    }
    customTables.push_back({std::move(asTable), table});
    onInit.push_back(std::move(table));
}

void CustomTableResolver::Init() {
    for (const auto& table : onInit) {
        table->Init();
    }
    onInit.clear();
}

bool CustomTableResolver::TryResolveCustomTable(const TypeInfo& rowType, std::shared_ptr<ITable>& table) const {
    for (const Table& entry : customTables) {
        if (entry.customTable->IsEnableResolve(rowType)) {
            table = entry.table;
            return table != nullptr;
        }
    }
    table = nullptr;
    return false;
}

}  // namespace KVB
