#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// A key-value store of integers, floats and strings kept as a JSON object in one file.
/// Changes stay in memory until `Save`. A value read as another type than it was set gives the
/// default, and so does a number past the type's range. Only a regular file up to 1 MiB is read;
/// a file that cannot be read as such an object logs a warning with the reason and the store
/// starts empty; the file itself is left as it is until the next save replaces it.
class Preferences {
public:
    /// The file's usual name in the persistent data folder.
    static constexpr std::string_view FileName = "preferences.json";

    /// Removes leftovers of interrupted saves beside the file, then loads it when it exists.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Writes every value to the file atomically. Throws std::system_error when the write fails.
    void Save() const;

private:
    void LoadFile();

    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

}  // namespace engine
