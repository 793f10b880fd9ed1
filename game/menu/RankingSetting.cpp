/*
 * Settles the address by precedence: a non-empty environment variable wins outright, and the
 * settings JSON is parsed only when there is none.
 */
#include "game/menu/RankingSetting.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/JsonError.h"

namespace game {
namespace {

struct RankingSettings {
    std::string apiUrl;
};

ENGINE_JSON_RECORD(RankingSettings, apiUrl)

}  // namespace

std::string RankingSetting::Resolve(const std::optional<std::string>& settingsJson) {
    // getenv needs a null-terminated string, which a string_view does not promise, hence the
    // temporary std::string.
    const char* fromEnvironment = std::getenv(std::string(EnvironmentVariable).c_str());
    // A variable that is set but empty counts as unset, so the settings still apply.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    if (!settingsJson) {
        engine::Log::Warning("the ranking settings are missing; the ranking stays offline");
        return {};
    }
    try {
        return engine::Json::Read<RankingSettings>(*settingsJson).apiUrl;
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("the ranking settings do not read (" + std::string(error.what()) +
                             "); the ranking stays offline");
        return {};
    }
}

}  // namespace game
