#include "game/menu/WhiteSpace.h"

#include <array>

namespace game {
namespace {

// The UTF-8 forms of the white-space characters beyond ASCII.
constexpr std::array<std::string_view, 19> kWideSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Bytes of the white-space character that `text` starts with (or ends with, when `atEnd`), 0 if none.
std::size_t SpaceLength(std::string_view text, bool atEnd) {
    if (text.empty()) {
        return 0;
    }
    if (IsAsciiSpace(atEnd ? text.back() : text.front())) {
        return 1;
    }
    for (const std::string_view space : kWideSpaces) {
        if (atEnd ? text.ends_with(space) : text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

}  // namespace

std::string_view WhiteSpace::Trim(std::string_view utf8) {
    while (const std::size_t length = SpaceLength(utf8, false)) {
        utf8.remove_prefix(length);
    }
    while (const std::size_t length = SpaceLength(utf8, true)) {
        utf8.remove_suffix(length);
    }
    return utf8;
}

}  // namespace game
