#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named sorting layers, back to front. Until set there is only "Default"; a name not listed
/// sorts as "Default" (with one warning per name).
class SortingLayers {
public:
    /// Where a name sorts, and the name as kept here: the same text, readable until the layers are
    /// set again, so that a later look can tell whether a renderer's layer name changed.
    struct Found {
        int index = 0;
        const std::string* name = nullptr;
    };

    void Set(std::vector<std::string> names);
    Found Find(std::string_view name) const;
    int IndexOf(std::string_view name) const { return Find(name).index; }

private:
    std::vector<std::string> names{"Default"};
    mutable std::set<std::string, std::less<>> unknown;
};

}  // namespace engine
