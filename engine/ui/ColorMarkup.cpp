/*
 * Turns label text with colour tags into runs of one colour each. Parse scans once from left to
 * right, keeping a stack of open colours and the start of the text not yet emitted; a recognised
 * tag flushes that text in the current colour and then pushes or pops. Whatever is not recognised
 * simply stays part of the pending text.
 */
#include "engine/ui/ColorMarkup.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 12> Names{{
    {"black", Color::FromBytes(0, 0, 0)},
    {"white", Color::FromBytes(255, 255, 255)},
    {"red", Color::FromBytes(255, 0, 0)},
    {"green", Color::FromBytes(0, 128, 0)},
    {"lime", Color::FromBytes(0, 255, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},
    {"yellow", Color::FromBytes(255, 255, 0)},
    {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},
    {"orange", Color::FromBytes(255, 165, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Takes six or eight digits of either case. The colour is written only after every digit has
// passed, so a failed parse leaves it untouched.
bool ParseHex(std::string_view digits, Color& color) {
    if (digits.size() != 6 && digits.size() != 8) {
        return false;
    }
    // The last entry is the alpha, opaque unless a fourth pair of digits replaces it.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // Each pair makes one byte: "80" gives 8 * 16 + 0 = 128.
        bytes[i / 2] = high * 16 + low;
    }
    color = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// Drops empty text and joins neighbours of equal colour, so adjacent tags add no empty or
// needlessly split runs.
void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), color});
}

}  // namespace

bool ColorMarkup::ParseColor(std::string_view value, Color& color) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1), color);
    }
    for (const NamedColor& named : Names) {
        // Names match exactly, lower case only.
        if (named.name == value) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ColorMarkup::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        // The base colour at the bottom is never popped, so the stack always has a back; a surplus
        // closing tag falls through and stays as text.
        if (rest.starts_with(CloseTag) && stack.size() > 1) {
            Append(runs, text.substr(literalStart, i - literalStart), stack.back());
            stack.pop_back();
            i += CloseTag.size();
            literalStart = i;
            continue;
        }
        if (rest.starts_with(OpenPrefix)) {
            const std::size_t end = rest.find('>');
            Color color;
            if (end != std::string_view::npos &&
                ParseColor(rest.substr(OpenPrefix.size(), end - OpenPrefix.size()), color)) {
                Append(runs, text.substr(literalStart, i - literalStart), stack.back());
                // The factor is the base's alpha, not that of the enclosing tag, so nested tags do
                // not fade each other. With a base alpha of 0.5, a tag alpha of 0.8 becomes 0.4.
                stack.push_back(color.WithAlpha(color.a * base.a));
                i += end + 1;
                literalStart = i;
                continue;
            }
        }
        ++i;
    }
    // Emits the tail; a tag left open colours everything up to the end.
    Append(runs, text.substr(literalStart), stack.back());
    return runs;
}

}  // namespace engine
