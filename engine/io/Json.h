#pragma once

#include "engine/core/Vector2.h"
#include "engine/io/JsonError.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// JSON text of plain records, and the one reader of every JSON text the game takes in: files,
/// resources and network answers alike. A record lists its members once, after its declaration
/// and in its namespace, with ENGINE_JSON_RECORD(Type, member, ...). Reading keeps every member
/// that the text lacks at the record's default; writing puts the members in the listed order.
/// Numbers are read strictly: an integer member takes only an integral number inside its type's
/// range, a float member only a finite number inside single precision, and neither a boolean.
class Json {
public:
    /// Arrays and objects nested deeper than this are refused; no format of the game comes close.
    static constexpr int MaxDepth = 32;
    /// Texts longer than this are refused before parsing.
    static constexpr std::size_t MaxTextBytes = std::size_t{64} << 20;

    /// Parses text into a document whose objects keep their member order. Throws JsonError for
    /// text that is empty, longer than MaxTextBytes, nested deeper than MaxDepth, or not JSON.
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

    /// The record that the text describes, member by member: a member of the wrong type or out
    /// of range keeps its default and adds one line naming it to `problems`. Throws JsonError
    /// only when the text does not parse or is not an object.
    template <class T>
    static T ReadEachMember(std::string_view text, std::vector<std::string>& problems) {
        const nlohmann::ordered_json document = Parse(text);
        T record;
        read_each_member(document, record, problems);
        return record;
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

/// The value as the member's type, read strictly; throws JsonError saying what is wrong.
int ReadInt(const nlohmann::ordered_json& value);
float ReadFloat(const nlohmann::ordered_json& value);
double ReadDouble(const nlohmann::ordered_json& value);

template <class T>
void ReadValue(const nlohmann::ordered_json& value, T& member) {
    if constexpr (std::is_same_v<T, int>) {
        member = ReadInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        member = ReadFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        member = ReadDouble(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "enumerations are read as int");
        member = static_cast<T>(ReadInt(value));
    } else {
        value.get_to(member);
    }
}

template <class T>
void ReadMember(const nlohmann::ordered_json& object, const char* key, T& member) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    try {
        ReadValue(*found, member);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    }
}

/// As ReadMember, but a member that does not fit keeps its value and adds a line to `problems`.
template <class T>
void ReadMemberOrKeep(const nlohmann::ordered_json& object, const char* key, T& member,
                      std::vector<std::string>& problems) {
    try {
        ReadMember(object, key, member);
    } catch (const JsonError& error) {
        problems.emplace_back(error.what());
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
#define ENGINE_JSON_READ_MEMBER_OR_KEEP(member) \
    ::engine::json_detail::ReadMemberOrKeep(json, #member, record.member, problems);

/// Makes a plain record readable and writable by Json; members are listed once, in order.
#define ENGINE_JSON_RECORD(Type, ...)                                                        \
    inline void to_json(nlohmann::ordered_json& json, const Type& record) {                  \
        json = nlohmann::ordered_json::object();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__))     \
    }                                                                                        \
    inline void from_json(const nlohmann::ordered_json& json, Type& record) {                \
        ::engine::json_detail::RequireObject(json, #Type);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))      \
    }                                                                                        \
    inline void read_each_member(const nlohmann::ordered_json& json, Type& record,           \
                                 std::vector<std::string>& problems) {                       \
        ::engine::json_detail::RequireObject(json, #Type);                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER_OR_KEEP, __VA_ARGS__)) \
    }

namespace engine {

ENGINE_JSON_RECORD(Vector2, x, y)

}  // namespace engine
