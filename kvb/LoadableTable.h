#pragma once

#include <future>
#include <memory>
#include <string>

#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "kvb/ITableBinaryLoader.h"
#include "kvb/Table.h"

namespace KVB {

/// A keyed table with string keys that loads itself from an encrypted blob holding one
/// serialized `TSelf`; `TSelf` derives from it and registers its formatter before loading.
template <class TSelf, class TValue>
class LoadableTable : public Table<std::string, TValue>, public ITableBinaryLoader {
public:
    /// Decrypts the blob, reads one `TSelf` from the plaintext, takes its map as this table's
    /// map and lists the map's rows in blob order. On failure the table keeps what it had.
    std::future<void> LoadBinaryAsync(ByteSpan textBytes, ByteSpan encryptKey) override {
        std::promise<void> done;
        try {
            const Bytes plain = EncryptUtil::Decrypt(textBytes, encryptKey);
            const std::shared_ptr<TSelf> loaded = BinarySerializer::Deserialize<std::shared_ptr<TSelf>>(plain);
            if (!loaded) {
                throw KvbException(ErrorKind::InvalidData, "the blob holds a null table");
            }
            const auto map = loaded->indexedData();
            if (!map) {
                throw KvbException(ErrorKind::InvalidData, "the blob's table holds no map");
            }
            auto rows = std::make_shared<typename Table<std::string, TValue>::List>();
            rows->reserve(map->Size());
            for (const auto& entry : *map) {
                rows->push_back(entry.second);
            }
            this->SetIndexedData(map);
            this->SetDataList(std::move(rows));
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
        return done.get_future();
    }

    void InstallEmpty() override {
        this->SetIndexedData(std::make_shared<typename Table<std::string, TValue>::Map>());
        this->SetDataList(std::make_shared<typename Table<std::string, TValue>::List>());
    }
};

}  // namespace KVB
