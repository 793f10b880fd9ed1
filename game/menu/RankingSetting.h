#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The ranking service's address: the member "apiUrl" of the ranking settings (committed as
/// assets/config/ranking.json, shipped as the resource "Config/ranking"), which the environment
/// variable SLASHFALL_RANKING_URL overrides when it is set and not empty. Empty means offline.
class RankingSetting {
public:
    static constexpr std::string_view EnvironmentVariable = "SLASHFALL_RANKING_URL";
    static constexpr std::string_view ResourcePath = "Config/ranking";

    /// The address from the environment, else from `settingsJson`; settings that are missing,
    /// do not read or hold no "apiUrl" text give an empty address and a warning.
    static std::string Resolve(const std::optional<std::string>& settingsJson);
};

}  // namespace game
