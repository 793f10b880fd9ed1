#include "kvb/type_resolvers/CellText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "kvb/KvbException.h"

namespace KVB::TypeResolvers {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void BadFormat(std::string_view text) {
    throw KvbException(ErrorKind::Format, "The input string '" + std::string(text) + "' was not in a correct format.");
}

[[noreturn]] void TooLarge(std::string_view typeName) {
    throw KvbException(ErrorKind::Overflow, "Value was either too large or too small for " + std::string(typeName) + ".");
}

// Sign and digits with the group commas dropped; the integer part must start with a digit.
std::string IntegerDigits(std::string_view text, std::size_t& position) {
    std::string digits;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        digits += text[position++];
    }
    const std::size_t start = position;
    while (position < text.size() && (IsDigit(text[position]) || (text[position] == ',' && position > start))) {
        if (text[position] != ',') {
            digits += text[position];
        }
        ++position;
    }
    return digits;
}

// `number` is the checked cell text without group commas; `text` is the cell as given.
template <class T>
T Convert(const std::string& number, std::string_view text, std::string_view typeName) {
    const char* begin = number.data() + (number.front() == '+' ? 1 : 0);
    T value{};
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        TooLarge(typeName);
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        BadFormat(text);
    }
    return value;
}

}  // namespace

std::string_view CellText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool CellText::IsBlank(std::string_view text) { return Trim(text).empty(); }

template <class T>
T CellText::ParseInteger(std::string_view text, std::string_view typeName) {
    const std::string_view trimmed = Trim(text);
    std::size_t position = 0;
    const std::string digits = IntegerDigits(trimmed, position);
    if (position != trimmed.size() || digits.empty() || !IsDigit(digits.back())) {
        BadFormat(text);
    }
    return Convert<T>(digits, text, typeName);
}

template <class T>
T CellText::ParseFloating(std::string_view text, std::string_view typeName) {
    const std::string_view trimmed = Trim(text);
    std::size_t position = 0;
    std::string number = IntegerDigits(trimmed, position);
    bool anyDigit = !number.empty() && IsDigit(number.back());
    if (position < trimmed.size() && trimmed[position] == '.') {
        number += trimmed[position++];
        while (position < trimmed.size() && IsDigit(trimmed[position])) {
            number += trimmed[position++];
            anyDigit = true;
        }
    }
    if (anyDigit && position < trimmed.size() && (trimmed[position] == 'e' || trimmed[position] == 'E')) {
        number += trimmed[position++];
        if (position < trimmed.size() && (trimmed[position] == '+' || trimmed[position] == '-')) {
            number += trimmed[position++];
        }
        const std::size_t exponentStart = position;
        while (position < trimmed.size() && IsDigit(trimmed[position])) {
            number += trimmed[position++];
        }
        if (position == exponentStart) {
            BadFormat(text);
        }
    }
    if (!anyDigit || position != trimmed.size()) {
        BadFormat(text);
    }
    return Convert<T>(number, text, typeName);
}

bool CellText::ParseBool(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    std::string lower;
    for (const char c : trimmed) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    BadFormat(text);
}

template std::int32_t CellText::ParseInteger<std::int32_t>(std::string_view, std::string_view);
template std::int64_t CellText::ParseInteger<std::int64_t>(std::string_view, std::string_view);
template float CellText::ParseFloating<float>(std::string_view, std::string_view);
template double CellText::ParseFloating<double>(std::string_view, std::string_view);

}  // namespace KVB::TypeResolvers
