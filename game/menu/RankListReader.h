#pragma once

#include <string_view>
#include <vector>

#include "game/menu/Ranking.h"

namespace game {

/// Reads the ranking service's answer, tolerating whatever comes: the text without white space
/// around it must be a JSON array of {"name", "score"} objects (other members ignored). An empty
/// text, "null" and "{}" are an empty list; any other text that is not an array is an empty
/// list with the error "Invalid JSON (not an array): " and the text; an array that does not
/// read is an empty list with the error "JSON Parsing Failed: ", the reason, "\nJSON: " and the
/// text read (the array wrapped as {"Items":...}).
class RankListReader {
public:
    static std::vector<Ranking::RankEntry> Read(std::string_view json);
};

}  // namespace game
