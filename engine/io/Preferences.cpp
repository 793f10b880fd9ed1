/*
 * Keeps settings in a JSON object in memory, filled once at construction and written back whole by
 * Save. The getters check the stored JSON type before converting, so a mismatch gives the caller's
 * default instead of an exception. Setters and DeleteKey touch only the memory copy.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/io/RegularFile.h"

#include <utility>

namespace engine {
namespace {

// A few keys of settings; anything near this size is not a preferences file.
constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

}  // namespace

Preferences::Preferences(std::filesystem::path file_) : file(std::move(file_)) {
    AtomicFile(file).RemoveLeftovers();
    LoadFile();
}

void Preferences::LoadFile() {
    const RegularFile::Contents contents = RegularFile::Read(file, MaxFileBytes);
    if (contents.status == RegularFile::Status::Missing) {
        return;
    }
    const auto startEmpty = [this](const std::string& reason) {
        Log::Warning("Preferences file " + file.string() + " is unusable (" + reason + "); starting empty");
    };
    if (contents.status == RegularFile::Status::Unreadable) {
        startEmpty(contents.reason);
        return;
    }
    try {
        nlohmann::ordered_json document = Json::Parse(contents.bytes);
        if (!document.is_object()) {
            startEmpty("not a JSON object");
            return;
        }
        // Replaced only after the parse and the object check, so each failure above leaves the
        // empty object from the declaration, which lookups and setters rely on.
        values = std::move(document);
    } catch (const JsonError& parseError) {
        startEmpty(parseError.what());
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number_integer()) {
        return defaultValue;
    }
    // The type check lets through integers too wide for int: 3000000000 is an integer in JSON,
    // ReadInt throws on it, and the default is returned.
    try {
        return json_detail::ReadInt(*found);
    } catch (const JsonError&) {
        return defaultValue;
    }
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values.find(key);
    // A bare 2 in the file parses as an integer and gives the default here. SetFloat stores a
    // double, which is printed as 2.0 and so is still a float after a reload.
    if (found == values.end() || !found->is_number_float()) {
        return defaultValue;
    }
    try {
        return json_detail::ReadFloat(*found);
    } catch (const JsonError&) {
        return defaultValue;
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_string()) {
        return std::string(defaultValue);
    }
    return found->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) { values[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) {
    // A view need not end in a null character, so a temporary string supplies the C key; it lives
    // until the call returns.
    json_detail::WriteMember(values, std::string(key).c_str(), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

void Preferences::DeleteKey(std::string_view key) { values.erase(std::string(key)); }

// Invalid UTF-8 in a string is replaced in the written text, so such a value can differ after a
// reload.
void Preferences::Save() const { AtomicFile(file).Write(Json::Pretty(values)); }

}  // namespace engine
