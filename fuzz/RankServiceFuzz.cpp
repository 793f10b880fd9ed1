// Fuzzes the local ranking service's request handling: any POST body is stored or refused with
// 400, and the list it answers stays a JSON array of at most MaxEntries entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Json.h"
#include "tools/rankserver/RankService.h"
#include "tools/rankserver/RankStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rankserver::RankStore store(":memory:");
    static rankserver::RankService service(store);
    const rankserver::RankService::Reply posted = service.Post(std::string_view(reinterpret_cast<const char*>(data), size));
    if (posted.status != 200 && posted.status != 400) {
        __builtin_trap();
    }
    const nlohmann::ordered_json list = engine::Json::Parse(service.Get().body);
    if (!list.is_array() || list.size() > rankserver::RankService::MaxEntries) {
        __builtin_trap();
    }
    return 0;
}
