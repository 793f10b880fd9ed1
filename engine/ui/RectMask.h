#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Clips what is drawn below its object to the object's rectangle (its bounds in canvas space),
/// and keeps the pointer from reaching what lies outside: the viewport of a scroll view.
class RectMask : public UiComponent {};

}  // namespace engine
