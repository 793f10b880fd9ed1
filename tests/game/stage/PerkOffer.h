#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/combat/PerkManager.h"

/// The level-up's card offer as the player meets it: the cards in the panel's row, left to right.
class PerkOffer {
public:
    /// The cards now in the row, in sibling order (the pick order), hidden ones left out.
    static std::vector<engine::SceneObject*> Cards() {
        std::vector<engine::SceneObject*> cards;
        const auto& row = game::PerkManager::instance->spawnParent;
        if (!row) {
            return cards;
        }
        for (const auto& card : row->Children()) {
            if (card->IsActiveSelf() && !card->IsDestroyed()) {
                cards.push_back(card.get());
            }
        }
        return cards;
    }

    /// Waits for the three cards, clicks card `index` (0 the left one) through its button, as a
    /// tap does, and runs frames until the panel has closed.
    static void Choose(engine::World& world, std::size_t index) {
        ASSERT_TRUE(world.RunUntil([] { return Cards().size() == 3; }, 600)) << "no full offer";
        engine::Button* button = Cards()[index]->GetComponentInChildren<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        ASSERT_TRUE(world.RunUntil([] { return !game::PerkManager::instance->perkPanel->IsActiveSelf(); }, 600))
            << "the panel never closed";
    }
};
