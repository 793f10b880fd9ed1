/*
 * Walks UTF-8 text one character at a time. The public methods all advance by `StepAt`, so they
 * agree on where characters end and a cut never splits a valid one. Each step is at least one byte
 * long, which guarantees that their loops end. `StepAt` itself needs an index inside the text.
 */
#include "engine/ui/Utf16.h"

namespace engine {
namespace {

// Continuation bytes have 10 as their top two bits.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf16::Step Utf16::StepAt(std::string_view utf8, std::size_t index) {
    const auto lead = static_cast<unsigned char>(utf8[index]);
    int length = 1;
    unsigned codePoint = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Leads 0xC0 and 0xC1 could only begin overlong forms; they keep length 1, so the overlong
        // test below needs no two-byte case.
        length = 2;
        codePoint = lead & 0x1Fu;
    }
    // Also stops a sequence cut off by the end of the text before its missing bytes are read.
    if (length == 1 || index + length > utf8.size()) {
        return {1, 1};
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[index + i]);
        if (!IsContinuation(byte)) {
            return {1, 1};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid: their lead byte alone counts.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) {
        return {1, 1};
    }
    return {length, codePoint >= 0x10000 ? 2 : 1};
}

int Utf16::Length(std::string_view utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Step step = StepAt(utf8, i);
        units += step.units;
        i += step.bytes;
    }
    return units;
}

std::string_view Utf16::Prefix(std::string_view utf8, int maxUnits) {
    int units = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        const Step step = StepAt(utf8, end);
        // A two-unit character is never halved: two emoji with a limit of 3 keep only the first,
        // at 2 units.
        if (units + step.units > maxUnits) {
            break;
        }
        units += step.units;
        end += step.bytes;
    }
    return utf8.substr(0, end);
}

std::string_view Utf16::WithoutLast(std::string_view utf8) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Remembers where the latest character starts, so the cut removes all of its bytes.
        last = i;
        i += StepAt(utf8, i).bytes;
    }
    return utf8.substr(0, last);
}

}  // namespace engine
