// Fuzzes the table settings' reading: any text gives a 16-character password or the store's
// own failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kvb/KvbException.h"
#include "tables/TablePasswordSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool unset = [] { return ::unsetenv(std::string(KVB::TablePasswordSetting::EnvironmentVariable).c_str()) == 0; }();
    (void)unset;
    try {
        KVB::TablePasswordSetting::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const KVB::KvbException&) {
    }
    return 0;
}
