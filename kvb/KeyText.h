#pragma once

#include <any>
#include <string>

namespace KVB {

/// The text form of an untyped key: a string as it is, an integer in decimal, an empty key
/// as the empty text, anything else as its type's name.
std::string KeyText(const std::any& key);

}  // namespace KVB
