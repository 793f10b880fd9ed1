#include "engine/io/Json.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The parser builds without recursion, but copying, printing and converting a document recurse;
// a document that never gets deep cannot overflow the stack in any of them. The count runs over
// the text before parsing (the parser's own callback makes parsing many times slower); brackets
// inside strings do not count, and text that is not JSON fails in the parser either way.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::MaxDepth) {
                throw JsonError("nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// The number as the text had it, for messages: the document prints an infinity as null.
std::string NumberText(const nlohmann::ordered_json& value) {
    if (!value.is_number_float()) {
        return value.dump();
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value.get<double>());
    return std::string(text, result.ptr);
}

double ReadNumber(const nlohmann::ordered_json& value) {
    if (!value.is_number()) {
        throw JsonError(std::string("must be a number, but is ") + value.type_name());
    }
    return value.get<double>();
}

}  // namespace

nlohmann::ordered_json Json::Parse(std::string_view text) {
    if (text.size() > MaxTextBytes) {
        throw JsonError("the text is larger than " + std::to_string(MaxTextBytes) + " bytes");
    }
    if (IsBlank(text)) {
        throw JsonError("the text is empty");
    }
    RefuseDeepNesting(text);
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

int ReadInt(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        // Signed and unsigned integers both compare exactly against the int range.
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                       : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                             value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            throw JsonError(NumberText(value) + " is out of range");
        }
        return value.get<int>();
    }
    const double number = ReadNumber(value);
    if (std::trunc(number) != number) {
        throw JsonError(NumberText(value) + " is not a whole number");
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw JsonError(NumberText(value) + " is out of range");
    }
    return static_cast<int>(number);
}

float ReadFloat(const nlohmann::ordered_json& value) {
    const double number = ReadNumber(value);
    constexpr double largest = std::numeric_limits<float>::max();
    // The shortest text of the largest float ("3.4028235e+38") reads as a double just above it;
    // everything below the half-way point to the next power of two rounds to it.
    constexpr double roundsToLargest = 0x1.ffffffp127;
    if (!(std::fabs(number) < roundsToLargest)) {
        throw JsonError(NumberText(value) + " is out of range");
    }
    return std::fabs(number) <= largest ? static_cast<float>(number) : static_cast<float>(std::copysign(largest, number));
}

double ReadDouble(const nlohmann::ordered_json& value) {
    const double number = ReadNumber(value);
    if (!std::isfinite(number)) {
        throw JsonError(NumberText(value) + " is out of range");
    }
    return number;
}

void WriteMember(nlohmann::ordered_json& object, const char* key, float member) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, member);
    *result.ptr = '\0';
    object[key] = std::strtod(text, nullptr);
}

}  // namespace json_detail
}  // namespace engine
