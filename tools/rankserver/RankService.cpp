/*
 * Checks a posted score field by field, hands a valid one to the store and answers with what the
 * store then holds; a read turns the store's top rows into a JSON array. The checks in Post return
 * early and touch only the request, so the mutex is taken just for the store call and the building
 * of the reply.
 */
#include "tools/rankserver/RankService.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/io/JsonError.h"

namespace rankserver {
namespace {

// UTF-16 units of valid UTF-8 (the parser has checked it): one per character, two for the
// four-byte ones beyond the basic plane.
std::size_t Utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so C3 A9 counts 1 and F0 9F 98 80 counts 2.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace

RankService::Reply RankService::Post(std::string_view body) {
    nlohmann::ordered_json upload;
    try {
        upload = engine::Json::Parse(body);
    } catch (const engine::JsonError& error) {
        return Refuse(std::string("the body is not JSON: ") + error.what());
    }
    if (!upload.is_object()) {
        return Refuse("the body is not a JSON object");
    }
    const auto name = upload.find("name");
    if (name == upload.end() || !name->is_string()) {
        return Refuse("\"name\" must be a string");
    }
    const std::string& nameText = name->get_ref<const std::string&>();
    const std::size_t units = Utf16Units(nameText);
    // An empty string has 0 units; six four-byte characters already fill the 12.
    if (units == 0 || units > MaxNameUnits) {
        return Refuse("\"name\" must be 1 to 12 characters");
    }
    const auto score = upload.find("score");
    // The integer test comes before the comparisons, and the upper bound keeps get<int>() below
    // from narrowing: 2147483648 is refused.
    if (score == upload.end() || !score->is_number_integer() || *score < 0 ||
        *score > std::numeric_limits<int>::max()) {
        return Refuse("\"score\" must be an integer from 0 to 2147483647");
    }
    // Submit writes and then reads back, so the lock covers both statements.
    std::lock_guard lock(mutex);
    const int best = store.Submit(nameText, score->get<int>());
    return {200, engine::Json::Compact({{"name", nameText}, {"score", best}})};
}

RankService::Reply RankService::Get() {
    // Starting from array() makes an empty store answer [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::lock_guard lock(mutex);
    for (const RankStore::Entry& entry : store.Top(MaxEntries)) {
        list.push_back({{"name", entry.name}, {"score", entry.score}});
    }
    return {200, engine::Json::Compact(list)};
}

RankService::Reply RankService::Refuse(std::string reason) { return {400, std::move(reason) + "\n", "text/plain"}; }

}  // namespace rankserver
