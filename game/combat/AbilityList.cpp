/*
 * Builds the perk list's items in one pass: drops the empty entries, sorts a copy by grade and
 * fills one instantiated item per perk through PerkLook. It runs from OnFirstFrame alone, so perks
 * added to `perkData` later do not show up.
 */
#include "game/combat/AbilityList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/combat/PerkLook.h"

namespace game {
namespace {

// The grade's own name, not its card label.
std::string GradeName(Grade grade) {
    switch (grade) {
        case Grade::Normal:
            return "Normal";
        case Grade::Rare:
            return "Rare";
        case Grade::Legendary:
            return "Legendary";
        case Grade::Mythic:
            return "Mythic";
    }
    // A value outside the enum is shown as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(grade));
}

}  // namespace

void AbilityList::OnFirstFrame() { CreateAllAbilityUI(); }

int AbilityList::GetOrder(Grade grade) {
    switch (grade) {
        case Grade::Rare:
        case Grade::Legendary:
        case Grade::Mythic:
            return static_cast<int>(grade);
        case Grade::Normal:
            break;
    }
    return 0;
}

void AbilityList::CreateAllAbilityUI() {
    std::vector<std::shared_ptr<const PerkData>> items;
    // Empty entries have to go before the sort, whose comparison dereferences both perks.
    std::copy_if(perkData.begin(), perkData.end(), std::back_inserter(items), [](const auto& perk) { return perk != nullptr; });
    // Equal grades keep their order in `perkData`: Rare A, Normal B, Rare C is listed as B, A, C.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return GetOrder(a->grade) < GetOrder(b->grade); });
    for (const auto& perk : items) {
        engine::SceneObject* item = GetWorld().Instantiate(perkPrefab, abilityListContentPos.Get());
        // The first item that cannot be made ends the build; the items already made stay.
        if (item == nullptr) {
            return;
        }
        PerkLook::SetText(*item, "NameText", perk->name);
        PerkLook::SetText(*item, "DescriptionText", perk->perkDescription);
        if (engine::Image* icon = PerkLook::PrepareIcon(*item, "Icon")) {
            icon->sprite = perk->perkIcon;
        }
        PerkLook::SetText(*item, "GradeText", GradeName(perk->grade));
        if (engine::Image* button = PerkLook::Picture(*item, "SelectButton")) {
            PerkLook::SetGradeSprite(*button, perk->grade, {normalSprite, rareSprite, legendarySprite, mythicSprite});
        }
    }
}

}  // namespace game
