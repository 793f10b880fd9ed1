#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

Preferences::Preferences(std::filesystem::path file_) : file(std::move(file_)) { LoadFile(); }

void Preferences::LoadFile() {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    const auto startEmpty = [this](const std::string& reason) {
        Log::Warning("Preferences file " + file.string() + " is unusable (" + reason + "); starting empty");
    };
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream) {
        startEmpty("cannot be read");
        return;
    }
    try {
        nlohmann::ordered_json document = Json::Parse(text.str());
        if (!document.is_object()) {
            startEmpty("not a JSON object");
            return;
        }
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
    try {
        return json_detail::ReadInt(*found);
    } catch (const JsonError&) {
        return defaultValue;
    }
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values.find(key);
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
    json_detail::WriteMember(values, std::string(key).c_str(), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

void Preferences::DeleteKey(std::string_view key) { values.erase(std::string(key)); }

void Preferences::Save() const { AtomicFile(file).Write(Json::Pretty(values)); }

}  // namespace engine
