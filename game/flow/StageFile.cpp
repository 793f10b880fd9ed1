/*
 * Parses a stage text and sorts its entries into those that can be spawned and one-line reasons
 * for the rest. Problems with the document as a whole are thrown before the loop starts; problems
 * with one entry are caught inside it, so the entries after it are still read.
 */
#include "game/flow/StageFile.h"

#include <charconv>
#include <cmath>

#include "engine/io/Json.h"

namespace game {
namespace {

std::string Describe(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

/// Why the entry cannot be spawned, or empty when it can.
std::string Fault(const EnemyData& entry) {
    const auto type = static_cast<std::int32_t>(entry.enemyType);
    if (type < static_cast<std::int32_t>(EnemyType::Apple) || type > static_cast<std::int32_t>(EnemyType::GoldApple)) {
        return "enemyType " + std::to_string(type) + " is no kind of fruit";
    }
    const engine::Vector2 position = entry.position;
    // Written as a negated "within reach" so that NaN, for which both comparisons are false, is
    // refused too. An x of 1000 passes and 1000.5 does not.
    if (!(std::fabs(position.x) <= StageFile::FieldReach && std::fabs(position.y) <= StageFile::FieldReach)) {
        return "position (" + Describe(position.x) + ", " + Describe(position.y) + ") is outside the field";
    }
    return {};
}

}  // namespace

StageFile::Contents StageFile::Read(std::string_view text) {
    const nlohmann::ordered_json document = engine::Json::Parse(text);
    engine::json_detail::RequireObject(document, "StageData");
    const auto enemies = document.find("enemies");
    if (enemies == document.end()) {
        throw engine::JsonError("no \"enemies\" list");
    }
    if (!enemies->is_array()) {
        throw engine::JsonError(std::string("enemies must be a JSON array, but is ") + enemies->type_name());
    }
    Contents contents;
    for (std::size_t i = 0; i < enemies->size(); ++i) {
        std::string fault;
        // A fresh record each time, so members that an entry lacks take the defaults, not the
        // previous entry's values.
        EnemyData entry;
        try {
            from_json((*enemies)[i], entry);
            fault = Fault(entry);
        } catch (const engine::JsonError& error) {
            fault = error.what();
        }
        if (fault.empty()) {
            contents.stage.enemies.push_back(entry);
        } else {
            // The index is the place in the file: if only the second of three entries is bad, two
            // are kept and the line says "enemies[1]".
            contents.skipped.push_back("enemies[" + std::to_string(i) + "]: " + fault);
        }
    }
    return contents;
}

}  // namespace game
