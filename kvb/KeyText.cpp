/*
 * Turns an untyped key into text by trying the supported types in turn; the first match wins.
 */
#include "kvb/KeyText.h"

#include <cstdint>

namespace KVB {

std::string KeyText(const std::any& key) {
    if (!key.has_value()) {
        return {};
    }
    if (const auto* text = std::any_cast<std::string>(&key)) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&key)) {
        return *text;
    }
    if (const auto* number = std::any_cast<std::int32_t>(&key)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::any_cast<std::int64_t>(&key)) {
        return std::to_string(*number);
    }
    // any_cast needs the exact stored type, so a std::int16_t 5 ends here and gives no "5".
    return key.type().name();
}

}  // namespace KVB
