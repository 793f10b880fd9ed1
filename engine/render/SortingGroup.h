#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Sorts every renderer on its object and below as one unit: the group takes its place among
/// other renderers by its own sorting layer and order, and inside it the renderers sort by
/// theirs. A renderer belongs to the nearest enabled group on its object or an ancestor.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
