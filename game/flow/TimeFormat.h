#pragma once

#include <string>

namespace game {

/// The run's clock text.
class TimeFormat {
public:
    /// Whole minutes and seconds of max(0, floor(seconds)) as "{0:00}:{1:00}": at least two
    /// digits each (65.2 gives "01:05", 6000 gives "100:00").
    static std::string MinutesSeconds(float seconds);
};

}  // namespace game
