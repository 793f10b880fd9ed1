#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The menu's stat-upgrade page. For now only what the save reads: the levels and prices of the
/// most recently created page, which stay readable after the menu is unloaded.
class StatsUpgrade : public engine::Component {
public:
    static engine::StrongHandle<StatsUpgrade> instance;

    int attackPowerLevel = 1;
    int criticalDamageLevel = 1;
    int swipeCountLevel = 1;
    int attackPowerCost = 0;
    int criticalDamageCost = 0;
    int swipeCountCost = 0;
    engine::Handle<engine::SceneObject> messagePanel;
    engine::Handle<engine::Text> messagePanelText;

    void OnCreate() override;
    /// Shows the menu's message popup with `message`, restarting it when it is already open.
    void MessagePanel(const std::string& message);
};

}  // namespace game
