#pragma once

#include <string>

#include "engine/io/Json.h"

namespace game {

/// What the ranking service receives: the nickname and the best Infinity Mode stage, written as
/// compact JSON with "name" before "score".
struct UploadData {
    std::string name;
    int score = 0;
};

ENGINE_JSON_RECORD(UploadData, name, score)

}  // namespace game
