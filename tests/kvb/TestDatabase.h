/*
 * Supplies the database tests with two small upgrade tables, a fixed password and encrypted blobs
 * kept in memory. UpgradeBlob builds a table, serialises it and encrypts it under the key of the
 * password, so opening LocalDb with that password can read it back. MemoryBlobs then serves such
 * blobs by path and remembers which were requested.
 */
#pragma once

#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "TestRows.h"
#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "kvb/LocalDb.h"
#include "kvb/LocalDbUtil.h"
#include "kvb/TypeModule.h"
#include "tables/UpgradeTable.h"

namespace KVB::Test {

// The name shows up in the asset path "KVB_Binary/AlphaUpgrade" and in the row name
// "AlphaUpgradeRow" that the tests use.
struct Alpha {
    static constexpr std::string_view Name = "AlphaUpgrade";
};
struct Beta {
    static constexpr std::string_view Name = "BetaUpgrade";
};
using AlphaTable = UpgradeTable<Alpha>;
using AlphaRow = UpgradeRow<Alpha>;
using BetaTable = UpgradeTable<Beta>;
using BetaRow = UpgradeRow<Beta>;

inline constexpr std::string_view Password = "kvb-test-pass-01";

/// The project key of `Password`, derived once per test program.
inline const SecretBytes& ProjectKey() {
    static const SecretBytes key = EncryptUtil::Derive(Password);
    return key;
}

// Uses a fresh salt and iv, so two calls with the same input give different bytes.
inline Bytes Encrypted(const Bytes& plain) {
    std::ostringstream out;
    EncryptUtil::Encrypt(plain, ProjectKey().View(), &out);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

/// A blob of an upgrade table holding rows with these ids, in order, costs 10, 20, ...
template <class Traits>
Bytes UpgradeBlob(const std::vector<std::string>& ids) {
    auto table = std::make_shared<UpgradeTable<Traits>>();
    int cost = 0;
    for (const std::string& id : ids) {
        auto row = std::make_shared<UpgradeRow<Traits>>();
        row->SetId(id);
        // Raises the running cost first and then stores it, so the first row gets 10.
        row->nextLevelCost = cost += 10;
        table->Add(id, row);
    }
    return Encrypted(BinarySerializer::Serialize(table));
}

/// Blob bytes by asset path, recording every fetch.
class MemoryBlobs {
public:
    void Put(const std::string& path, Bytes bytes) { blobs[path] = std::move(bytes); }
    LocalDbUtil::BinaryResolver Resolver() {
        // Captures this object, which must outlive the resolver. Blobs are looked up at call time,
        // so a later Put is seen by a resolver already handed out.
        return [this](const std::string& path) {
            {
                // The lock guards the fetch record alone; Put is meant to be called between
                // openings, not during one.
                std::lock_guard lock(mutex);
                fetched.push_back(path);
            }
            std::promise<Bytes> promise;
            const auto found = blobs.find(path);
            // An unknown path gives empty bytes in a ready future, the same as a blob stored
            // empty, and no exception.
            promise.set_value(found == blobs.end() ? Bytes() : found->second);
            return promise.get_future();
        };
    }
    void ClearFetched() {
        std::lock_guard lock(mutex);
        fetched.clear();
    }
    std::vector<std::string> Fetched() {
        std::lock_guard lock(mutex);
        return fetched;
    }

private:
    std::map<std::string, Bytes> blobs;
    std::mutex mutex;
    std::vector<std::string> fetched;
};

/// The program's modules for a test: Alpha then Beta.
inline const TypeModule& AlphaBetaModule() {
    // The order of the tables in this list is the order in which the tests expect them to be
    // fetched and returned.
    static const TypeModule module("test", {&AlphaRow::StaticType(), &AlphaTable::StaticType(), &BetaRow::StaticType(),
                                            &BetaTable::StaticType()});
    return module;
}

}  // namespace KVB::Test
