#pragma once

#include "engine/core/Vector2.h"
#include "engine/io/JsonError.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// JSON text of plain records. A record lists its members once, after its declaration and in
/// its namespace, with ENGINE_JSON_RECORD(Type, member, ...). Reading keeps every member that
/// the text lacks at the record's default; writing puts the members in the listed order.
class Json {
public:
    /// Parses text into a document whose objects keep their member order. Throws JsonError.
    static nlohmann::ordered_json Parse(std::string_view text);
    /// Pretty-printed text (4-space indent). Strings that are not valid UTF-8 are mended, not thrown.
    static std::string Pretty(const nlohmann::ordered_json& document);
    /// Text on one line without spaces.
    static std::string Compact(const nlohmann::ordered_json& document);

    /// The record that the text describes. Throws JsonError when the text does not parse or a
    /// member has the wrong type.
    template <class T>
    static T Read(std::string_view text) {
        const nlohmann::ordered_json document = Parse(text);
        try {
            return document.get<T>();
        } catch (const nlohmann::ordered_json::exception& error) {
            throw JsonError(error.what());
        }
    }

    template <class T>
    static std::string WritePretty(const T& record) {
        return Pretty(nlohmann::ordered_json(record));
    }

    template <class T>
    static std::string WriteCompact(const T& record) {
        return Compact(nlohmann::ordered_json(record));
    }
};

namespace json_detail {

/// Throws JsonError unless the value is a JSON object.
void RequireObject(const nlohmann::ordered_json& value, const char* typeName);

template <class T>
void ReadMember(const nlohmann::ordered_json& object, const char* key, T& member) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    try {
        found->get_to(member);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    }
}

template <class T>
void WriteMember(nlohmann::ordered_json& object, const char* key, const T& member) {
    object[key] = member;
}

/// Floats are written as their shortest decimal text (0.1, not 0.10000000149011612).
void WriteMember(nlohmann::ordered_json& object, const char* key, float member);

}  // namespace json_detail
}  // namespace engine

#define ENGINE_JSON_WRITE_MEMBER(member) ::engine::json_detail::WriteMember(json, #member, record.member);
#define ENGINE_JSON_READ_MEMBER(member) ::engine::json_detail::ReadMember(json, #member, record.member);

/// Makes a plain record readable and writable by Json; members are listed once, in order.
#define ENGINE_JSON_RECORD(Type, ...)                                                        \
    inline void to_json(nlohmann::ordered_json& json, const Type& record) {                  \
        json = nlohmann::ordered_json::object();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__))     \
    }                                                                                        \
    inline void from_json(const nlohmann::ordered_json& json, Type& record) {                \
        ::engine::json_detail::RequireObject(json, #Type);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))      \
    }

namespace engine {

ENGINE_JSON_RECORD(Vector2, x, y)

}  // namespace engine
