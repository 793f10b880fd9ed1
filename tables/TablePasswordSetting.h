#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KVB {

/// The table password setting that both the blob writer and the game read: the member
/// "tablePassword" of the table settings (committed as assets/config/tables.json, shipped as
/// the resource "Config/tables"), which the environment variable SLASHFALL_TABLE_PASSWORD
/// overrides when it is set and not empty. The password is 16 characters; failures never
/// carry the value.
class TablePasswordSetting {
public:
    static constexpr std::string_view EnvironmentVariable = "SLASHFALL_TABLE_PASSWORD";
    static constexpr std::string_view ResourcePath = "Config/tables";

    /// The password from the environment, else from `settingsJson`. Fails with InvalidData
    /// for settings that are missing or do not parse and InvalidArgument for a password that
    /// is not 16 characters.
    static std::string Resolve(const std::optional<std::string>& settingsJson);
    /// The password in `settingsJson` alone, checked as above.
    static std::string FromJson(std::string_view settingsJson);
};

}  // namespace KVB
