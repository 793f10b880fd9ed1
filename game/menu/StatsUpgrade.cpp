#include "game/menu/StatsUpgrade.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

engine::StrongHandle<StatsUpgrade> StatsUpgrade::instance;

void StatsUpgrade::OnCreate() { instance = this; }

void StatsUpgrade::MessagePanel(const std::string& message) {
    if (messagePanel) {
        messagePanel->SetActive(false);
        messagePanel->SetActive(true);
    }
    if (messagePanelText) {
        messagePanelText->text = message;
    }
}

}  // namespace game
