#pragma once

#include <string>
#include <string_view>

namespace KVB {

/// UTF-8 to UTF-16 code units; ill-formed input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
/// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace KVB
