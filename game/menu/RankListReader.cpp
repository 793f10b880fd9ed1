/*
 * Screens the ranking answer by its outer shape, then parses it; every failure is logged and ends
 * as an empty list.
 */
#include "game/menu/RankListReader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/JsonError.h"
#include "game/menu/WhiteSpace.h"

namespace game {

std::vector<Ranking::RankEntry> RankListReader::Read(std::string_view json) {
    const std::string_view trimmed = WhiteSpace::Trim(json);
    if (trimmed.empty() || trimmed == "null" || trimmed == "{}") {
        return {};
    }
    if (!trimmed.starts_with('[')) {
        engine::Log::Error("Invalid JSON (not an array): " + std::string(trimmed));
        return {};
    }
    // The parse target is an object with an Items member, so the bare array is wrapped: [] becomes
    // {"Items":[]}.
    const std::string wrapped = "{\"Items\":" + std::string(trimmed) + "}";
    try {
        return engine::Json::Read<Ranking::RankListWrapper>(wrapped).Items;
    } catch (const engine::JsonError& error) {
        engine::Log::Error("JSON Parsing Failed: " + std::string(error.what()) + "\nJSON: " + wrapped);
        return {};
    }
}

}  // namespace game
