#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/combat/Grade.h"
#include "game/combat/PerkData.h"
#include "game/combat/PerkFlag.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class Swipe;

/// The in-game scene's perk service: the owned perk flags, the pause flag `isPerkPanel`, the
/// effect each chosen perk applies, and the level-up's card panel.
/// While `isPerkPanel` is set the game is paused: every frame puts the time scale back to 0.
/// The first living one wins; a later one destroys its own object. Not kept across loads, so
/// every load of the in-game scene starts with no perks and no history.
class PerkManager : public engine::Component {
public:
    /// A grade's card label in English and Korean, and its colour.
    struct GradeLook {
        std::string english;
        std::string korean;
        engine::Color color;
    };

    static engine::StrongHandle<PerkManager> instance;

    /// The allies, disabled until their perks enable them; each pet object carries a `Pet`.
    engine::Handle<engine::SceneObject> shadowNinja;
    engine::Handle<engine::SceneObject> pet;
    engine::Handle<engine::SceneObject> icePet;
    engine::Handle<engine::SceneObject> daggerPet;
    /// Name of the card template, and the object the cards are created under.
    std::string perkPrefab;
    engine::Handle<engine::SceneObject> spawnParent;
    /// Seconds of real time between two card spawns.
    float spawnInterval = 0.5f;
    /// Pops each card in as it spawns.
    bool playPopAnimation = true;
    /// The perk catalogue; entries may be empty and are then never offered.
    std::vector<std::shared_ptr<const PerkData>> data;
    /// The attack-up filler: never kept in the history, always eligible.
    std::shared_ptr<const PerkData> attackPowerUpdata;
    /// Grade labels in Korean instead of English.
    bool useKoreanLabels = false;
    /// The card panel and its dimming layer.
    engine::Handle<engine::SceneObject> perkPanel;
    engine::Handle<engine::SceneObject> perkPanelBlack;
    /// The pause flag; always written together with the time scale (true with 0, false with 1).
    bool isPerkPanel = false;
    /// Weights of the grade roll; a negative weight counts as 0.
    float weightNormal = 70.0f;
    float weightRare = 25.0f;
    float weightLegendary = 5.0f;
    float weightMythic = 1.0f;
    /// Frames of a card's icon spin; when empty the catalogue's icons are used.
    std::vector<std::shared_ptr<const engine::Sprite>> spinSprites;
    /// Icon changes per second at the start and at the end of the spin.
    float spinStartHz = 25.0f;
    float spinEndHz = 6.0f;
    /// Seconds of real time of one spin, and the extra delay per card in spawn order.
    float spinDuration = 0.6f;
    float spinStagger = 0.08f;
    /// Pops the icon when its spin settles.
    bool popOnSettle = true;
    /// Button and frame sprites by grade.
    std::shared_ptr<const engine::Sprite> normalSprite;
    std::shared_ptr<const engine::Sprite> rareSprite;
    std::shared_ptr<const engine::Sprite> legendarySprite;
    std::shared_ptr<const engine::Sprite> mythicSprite;
    /// The scene's swipe, through which the combat code reaches the swipe's numbers.
    engine::Handle<Swipe> swipe;
    /// Name of the badge template, and the object the badges are created under.
    std::string acquiredPerkPrefabs;
    engine::Handle<engine::SceneObject> acquiredPerkPrefabsGroup;
    /// Panels that pause the run by themselves (game over, stage clear, pause): while one is
    /// shown, closing the card panel leaves the game paused.
    std::vector<engine::Handle<engine::SceneObject>> otherPausePanels;

    /// True when any bit of `flag` is owned; `None` is never owned.
    bool HasPerk(PerkFlag flag) const;
    void AddPerkFlag(PerkFlag flag);
    void RemovePerkFlag(PerkFlag flag);

    /// Stops a camera shake (snapping back), shows the panel and pauses the game.
    void PerkPanelActiveTrue();
    /// Draws three perks and deals their cards, on real time: the middle card first, then the
    /// left and the right, `spawnInterval` apart; each fills in, spins its icon and pops in, and
    /// can be chosen at once. An offer that cannot be made (no card template or parent, an empty
    /// catalogue, nothing to offer) logs an error and closes the panel, resuming the game.
    void GenerateThree();
    /// Hides the panel and forgets the offer's cards; resumes the game unless another pause
    /// panel is shown. The cards stay, hidden, until the next offer.
    void PerkPanelActiveFalse();
    /// Destroys every card under `spawnParent`.
    void ClearSpawned();
    /// Empties the history: every perk can be offered again.
    void ResetSelectedPerks();
    /// The three perks of one offer. With three or more untaken perks they are three different
    /// ones, the filler competing as one more; with one or two, each card is drawn on its own from
    /// them and the filler, so cards may repeat; with none, the filler three times. Each card rolls
    /// a grade by the weights and takes a uniform pick of that grade, or of all when none has it.
    /// Entries are empty only when neither an untaken perk nor the filler exists.
    std::vector<std::shared_ptr<const PerkData>> PickThreeRespectingHistory() const;
    /// The end of a card choice: logs it, keeps it in the history (not the filler), applies its
    /// effect and adds its badge under `acquiredPerkPrefabsGroup`.
    void OnSelectPerk(const std::shared_ptr<const PerkData>& perk);
    /// Applies one chosen perk by its `id` and logs it; an unknown id changes nothing. Numbers
    /// act on the swipe's current values, so a perk chosen twice stacks. An ally perk whose
    /// object is not set logs a warning and enables nothing.
    void ApplyPerkEffect(const PerkData& perk);

    void OnCreate() override;
    void OnFrame() override;

private:
    /// The card label and colour of each of the four grades; a grade outside them has none.
    static const std::map<Grade, GradeLook>& GradeMap();

    using Perks = std::vector<std::shared_ptr<const PerkData>>;
    using Card = engine::Handle<engine::SceneObject>;

    /// The grade's card label (English or Korean) and colour onto a "GradeText" label.
    void ShowGrade(engine::SceneObject& root, Grade grade) const;
    engine::Routine GenerateThreeRoutine(Perks picks);
    engine::Routine SpawnSequence(Perks picks);
    /// Texts, grade look and the click of one card.
    void ApplyPerkToInstance(engine::SceneObject& go, const std::shared_ptr<const PerkData>& perk);
    static void EnableGradeEffect(engine::SceneObject& root, Grade grade);
    void SetSelectButtonColor(engine::Button& btn, Grade grade) const;
    void StartSpinOn(engine::SceneObject& go, std::shared_ptr<const engine::Sprite> target, float delay);
    engine::Routine SpinIcon(engine::Handle<engine::Image> img, std::shared_ptr<const engine::Sprite> target, float delay);
    std::vector<std::shared_ptr<const engine::Sprite>> GetSpinPool() const;
    /// Scales in from 0.85 over 1.08 to 1, in 0.13 s of real time.
    static engine::Routine Pop(engine::Handle<engine::SceneObject> rt);
    /// The chosen card grows, the others shrink and fade; then the choice and the panel's close.
    /// A click while a choice runs is ignored.
    engine::Routine OnSelectAnimation(Card selected, std::shared_ptr<const PerkData> perk);
    engine::Routine ClosePanelAnimation();
    void CreateAcquiredPerkBadge(const std::shared_ptr<const PerkData>& perk);
    bool OtherPauseHolds() const;

    Perks GetRandomUniquePerksWeightedFromPool(const Perks& pool, int count) const;
    std::shared_ptr<const PerkData> GetOneByWeightedGradeFromPool(const Perks& pool) const;
    Grade RollGradeByWeights() const;
    void EnableAlly(const engine::Handle<engine::SceneObject>& ally, const char* name) const;
    void HalvePetFireRate(const engine::Handle<engine::SceneObject>& pet) const;

    PerkFlag activePerks = PerkFlag::None;
    /// Every perk chosen in this scene but the filler, by record identity.
    std::set<std::shared_ptr<const PerkData>> _selectedPerks;
    bool _isSelecting = false;
    std::vector<engine::Handle<engine::SceneObject>> _spawnedPerkCards;
};

}  // namespace game
