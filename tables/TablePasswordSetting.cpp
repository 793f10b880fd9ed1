#include "tables/TablePasswordSetting.h"

#include <cstdlib>

#include "engine/io/Json.h"
#include "kvb/KvbException.h"
#include "kvb/Utf.h"

namespace KVB {
namespace {

constexpr std::size_t PasswordLength = 16;

std::string Checked(std::string password) {
    if (Utf8ToUtf16(password).size() != PasswordLength) {
        throw KvbException(ErrorKind::InvalidArgument, "the table password must be 16 characters", "tablePassword");
    }
    return password;
}

}  // namespace

std::string TablePasswordSetting::Resolve(const std::optional<std::string>& settingsJson) {
    const char* fromEnvironment = std::getenv(std::string(EnvironmentVariable).c_str());
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return Checked(fromEnvironment);
    }
    if (!settingsJson) {
        throw KvbException(ErrorKind::InvalidData, "the table settings are missing");
    }
    return FromJson(*settingsJson);
}

std::string TablePasswordSetting::FromJson(std::string_view settingsJson) {
    nlohmann::ordered_json settings;
    try {
        settings = engine::Json::Parse(settingsJson);
    } catch (const engine::JsonError&) {
        settings = nullptr;
    }
    const auto password = settings.is_object() ? settings.find("tablePassword") : settings.end();
    if (password == settings.end() || !password->is_string()) {
        throw KvbException(ErrorKind::InvalidData, "the table settings hold no \"tablePassword\" text");
    }
    return Checked(password->get<std::string>());
}

}  // namespace KVB
