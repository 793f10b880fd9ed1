#include "engine/io/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine {

nlohmann::ordered_json Json::Parse(std::string_view text) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Pretty(const nlohmann::ordered_json& document) {
    return document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Json::Compact(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace json_detail {

void RequireObject(const nlohmann::ordered_json& value, const char* typeName) {
    if (!value.is_object()) {
        throw JsonError(std::string(typeName) + " must be a JSON object, but is " + value.type_name());
    }
}

void WriteMember(nlohmann::ordered_json& object, const char* key, float member) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, member);
    *result.ptr = '\0';
    object[key] = std::strtod(text, nullptr);
}

}  // namespace json_detail
}  // namespace engine
