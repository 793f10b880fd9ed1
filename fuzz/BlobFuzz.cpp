// Fuzzes what the game reads from outside: the blob envelope and the table payload inside it.
// The first byte picks the road: the envelope alone, the payload alone, or the payload sealed
// with the fuzzing key and loaded through a table as the database does.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "kvb/KvbException.h"
#include "tables/UpgradeTables.h"

namespace {

const KVB::Bytes& FuzzKey() {
    static const KVB::Bytes key(32, 0x42);
    return key;
}

void LoadSealed(KVB::ByteSpan plain) {
    std::ostringstream out;
    KVB::EncryptUtil::Encrypt(plain, FuzzKey(), &out);
    const std::string blob = out.str();
    KVB::AttackPowerUpgradeTable table;
    std::future<void> load =
        table.LoadBinaryAsync(KVB::ByteSpan(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()), FuzzKey());
    try {
        load.get();
    } catch (const KVB::KvbException&) {
        return;
    }
    // A loaded table keeps its two containers in step.
    if (table.Count() != static_cast<int>(table.dataList()->size())) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const KVB::ByteSpan input(data + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                KVB::EncryptUtil::Decrypt(input, FuzzKey());
                break;
            case 1:
                KVB::AttackPowerUpgradeTable::RegisterFormatter();
                KVB::BinarySerializer::Deserialize<std::shared_ptr<KVB::AttackPowerUpgradeTable>>(input);
                break;
            default:
                LoadSealed(input);
                break;
        }
    } catch (const KVB::KvbException&) {
    }
    return 0;
}
