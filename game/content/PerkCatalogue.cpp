/*
 * Turns a constant table of perks into PerkData objects and supplies the frames they are shown in.
 * Build walks the table in order, loading an icon for each row, and marks the first perk as
 * attackUp. Frames gives one sprite per grade, while Frame puts a ready-to-use frame Image on an
 * object, starting with the Normal look. The sprites come from the cache passed in, so the
 * functions keep no state of their own.
 */
#include "game/content/PerkCatalogue.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// One table row. The strings are literals that live as long as the program, so plain pointers are
// enough here.
struct Entry {
    // Effects are found by this key, so changing its spelling cuts the perk off from its effect,
    // whereas the shown name can be reworded freely.
    const char* id;
    const char* name;
    Grade grade;
    // Carried along purely as text. Its numbers set nothing, so a change to an effect's strength
    // has to be repeated here by hand.
    const char* description;
    const char* icon;
};

// The ids are the effect keys; everything else is what the player reads.
constexpr Entry kPerks[] = {
    {"공격력증가", "Attack Up", Grade::Normal, "+5 attack power. Can be taken again and again.", "PerkAttackUp.svg"},
    {"치명강화", "Keen Edge", Grade::Normal, "Critical hits deal 20 more damage.", "PerkKeenEdge.svg"},
    {"매의눈", "Hawk Eye", Grade::Normal, "A swipe lasts 1 second longer before it ends by itself.", "PerkHawkEye.svg"},
    {"이도류", "Twin Blades", Grade::Normal, "1 more cut per swipe before the blade is sheathed.", "PerkTwinBlades.svg"},
    {"출혈", "Scald", Grade::Normal, "Slashed fruit keep burning: 6 more small hits over a second.", "PerkScald.svg"},
    {"얼음칼날", "Frost Blade", Grade::Normal, "Slashed fruit fall at half speed for a second.", "PerkFrostBlade.svg"},
    {"단검", "Dagger Volley", Grade::Normal, "Your ninja throws 3 homing daggers every 3 seconds.", "PerkDaggerVolley.svg"},
    {"콤보마스터리", "Combo Mastery", Grade::Normal, "A mark of a true combo master. It changes nothing in battle.",
     "PerkComboMastery.svg"},
    {"삼도류", "Three Blades", Grade::Rare, "2 more cuts per swipe before the blade is sheathed.", "PerkThreeBlades.svg"},
    {"연쇄번개", "Chain Lightning", Grade::Rare, "Every hit that lands sets off lightning that jumps between fruit.",
     "PerkChainLightning.svg"},
    {"파동참", "Shock Wave", Grade::Rare, "Every hit that lands sends a shock wave through the fruit around it.",
     "PerkShockWave.svg"},
    {"빈틈의실", "Weak Spot", Grade::Rare, "Every fruit shows its critical spot large, but a critical cut must pass closer to it.",
     "PerkWeakSpot.svg"},
    {"치명타단검", "Critical Daggers", Grade::Rare, "Every critical hit throws 2 homing daggers.", "PerkCriticalDaggers.svg"},
    {"단검회수", "Parting Dagger", Grade::Rare, "Every fruit you kill throws a homing dagger.", "PerkPartingDagger.svg"},
    {"세번째일격", "Third Strike", Grade::Rare, "Every third cut is a critical hit.", "PerkThirdStrike.svg"},
    {"과즙폭발", "Juice Burst", Grade::Rare, "A fruit you kill bursts 6 times in 10, hurting the fruit near it.",
     "PerkJuiceBurst.svg"},
    {"요정소환", "Fairy Friend", Grade::Rare, "A fairy joins you and shoots at the nearest fruit.", "PerkFairy.svg"},
    {"사도류", "Four Blades", Grade::Legendary, "3 more cuts per swipe before the blade is sheathed.", "PerkFourBlades.svg"},
    {"광전사", "Berserker", Grade::Legendary, "Each hit deals 1 more damage for every fruit on screen you can cut.",
     "PerkBerserker.svg"},
    {"잔상베기", "Afterimage Slash", Grade::Legendary, "A ghost blade strikes every hit fruit again for half your attack power.",
     "PerkAfterimageSlash.svg"},
    {"얼음요정", "Ice Fairy", Grade::Legendary, "An ice fairy joins you and shoots icy bolts at the nearest fruit.",
     "PerkIceFairy.svg"},
    {"단검요정", "Dagger Fairy", Grade::Legendary, "A fairy joins you and throws daggers at the nearest fruit.",
     "PerkDaggerFairy.svg"},
    {"치명집중", "Critical Focus", Grade::Legendary, "Critical hits deal 6 times your attack power, but your attack power is halved.",
     "PerkCriticalFocus.svg"},
    {"무식한힘", "Brute Force", Grade::Legendary, "+60 attack power, but no cut is ever critical.", "PerkBruteForce.svg"},
    {"죽음의꽃", "Death Flower", Grade::Mythic, "Every dagger perk throws twice as many daggers, but -20 attack power.",
     "PerkDeathFlower.svg"},
    {"그림자분신술", "Shadow Clone", Grade::Mythic, "A shadow ninja fights beside you, slashing the nearest fruit.",
     "PerkShadowClone.svg"},
    {"요정폭주", "Fairy Frenzy", Grade::Mythic, "Your fairies shoot twice as often, also those that join later.",
     "PerkFairyFrenzy.svg"},
};

// Sprite pixels of a frame's rounded border.
constexpr float kFrameBorder = 24.0f;

}  // namespace

// Each call makes fresh PerkData objects, so perks from two calls are different objects even when
// their ids match; compare ids, not pointers, across catalogues.
PerkCatalogue::Perks PerkCatalogue::Build(engine::SpriteCache& sprites) {
    Perks perks;
    for (const Entry& entry : kPerks) {
        auto perk = std::make_shared<PerkData>();
        perk->id = entry.id;
        perk->name = entry.name;
        perk->grade = entry.grade;
        perk->perkDescription = entry.description;
        perk->perkIcon = sprites.Load(entry.icon);
        // Table order is kept, which runs from Normal through Rare and Legendary to Mythic.
        perks.all.push_back(perk);
    }
    // Picked by position, not by id: the attack perk must stay the first row, or another perk
    // silently takes its role. The table is never empty, so front() has an element to return.
    perks.attackUp = perks.all.front();
    return perks;
}

// The sprites are listed by rising grade: Normal, Rare, Legendary, Mythic. They fill the result by
// position, so swapping two would show perks in the wrong frame without any error.
PerkLook::GradeSprites PerkCatalogue::Frames(engine::SpriteCache& sprites) {
    return {sprites.Load("PerkFrameNormal.svg"), sprites.Load("PerkFrameRare.svg"), sprites.Load("PerkFrameLegendary.svg"),
            sprites.Load("PerkFrameMythic.svg")};
}

// Adds a new Image on every call, so call it once per object. The reference returned lets the
// caller put in another grade's sprite.
engine::Image& PerkCatalogue::Frame(engine::SceneObject& object, engine::SpriteCache& sprites) {
    auto* frame = object.AddComponent<engine::Image>();
    frame->sprite = sprites.Load("PerkFrameNormal.svg");
    frame->type = engine::ImageType::Sliced;
    // Slicing keeps the 24-pixel borders in shape and stretches only the middle, so rounded
    // corners do not distort on wide or tall cards. A sprite 96 pixels wide, for example, has 96 -
    // 2 × 24 = 48 pixels of middle to stretch. The border is set once, so a sprite swapped in
    // later has to have the same border width.
    frame->sliceBorder = {kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder};
    // The frame is decoration; presses go through to whatever control lies beneath it.
    frame->raycastTarget = false;
    return *frame;
}

}  // namespace game
