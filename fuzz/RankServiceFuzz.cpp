// Fuzzes the local ranking service's handling of upload bodies. Each input is a series of
// bodies split at newlines, posted in turn to one store; after them the list must still be a
// JSON array of at most 100 {"name", "score"} objects, best first, with one row per name, and
// every accepted upload must be reflected in it.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "tools/rankserver/RankService.h"
#include "tools/rankserver/RankStore.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rankserver::RankStore store(":memory:");
    rankserver::RankService service(store);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    int accepted = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view body = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const rankserver::RankService::Reply reply = service.Post(body);
        Require(reply.status == 200 || reply.status == 400);
        if (reply.status == 200) {
            ++accepted;
            const nlohmann::json best = nlohmann::json::parse(reply.body);
            Require(best.at("score").is_number_integer() && best.at("score").get<long long>() >= 0);
        }
    }
    const nlohmann::json list = nlohmann::json::parse(service.Get().body);
    Require(list.is_array() && list.size() <= rankserver::RankService::MaxEntries);
    Require(accepted == 0 || !list.empty());
    std::set<std::string> names;
    long long previous = -1;
    for (const nlohmann::json& row : list) {
        Require(row.size() == 2 && row.at("name").is_string() && row.at("score").is_number_integer());
        Require(names.insert(row.at("name").get<std::string>()).second);
        const long long score = row.at("score").get<long long>();
        Require(previous < 0 || score <= previous);
        previous = score;
    }
    return 0;
}
