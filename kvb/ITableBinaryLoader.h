#pragma once

#include <future>
#include <string>

#include "kvb/Bytes.h"
#include "kvb/TypeInfo.h"

namespace KVB {

/// A table that the database loads from an encrypted blob among the resources.
class ITableBinaryLoader {
public:
    virtual ~ITableBinaryLoader() = default;
    /// Resource path of the table's blob ("KVB_Binary/<name>").
    virtual const std::string& AssetPath() const = 0;
    /// Fills the table from the blob `textBytes` under the 32-byte project key. The task is
    /// complete when it is returned (no other thread is needed to finish it) and holds any
    /// failure of decryption or deserialisation.
    virtual std::future<void> LoadBinaryAsync(ByteSpan textBytes, ByteSpan encryptKey) = 0;
    /// Installs empty containers, so a table whose load failed answers as an empty table.
    virtual void InstallEmpty() = 0;

    static const TypeInfo& StaticType();
};

}  // namespace KVB
