#pragma once

#include <string_view>

namespace engine {

/// A material property name turned into a number once: property blocks keep values by it, so a
/// lookup with an id made beforehand compares integers instead of strings. Equal names give
/// equal ids for the whole run.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    bool operator==(const PropertyId&) const = default;

private:
    int number;
};

}  // namespace engine
