/*
 * Numbers property names in order of first use, through one table that lasts for the whole run.
 */
#include "engine/render/PropertyId.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// With `is_transparent` here and in std::equal_to<>, a string_view is looked up without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    static std::unordered_map<std::string, int, NameHash, std::equal_to<>> numbers;
    const auto known = numbers.find(name);
    if (known != numbers.end()) {
        number = known->second;
        return;
    }
    // Taken before the insertion, so the first name gets 0.
    number = static_cast<int>(numbers.size());
    numbers.emplace(std::string(name), number);
}

}  // namespace engine
