#pragma once

// Seam with combat: fruit and the swipe may read currentTutorialIndex and isTutorial and call
// CompleteCurrentStep; nothing else of the run.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/flow/TutorialData.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The first run's tutorial, played over the first stage: each step dims the screen, types its
/// instruction into the message box letter by letter, shows its hint and holds every enemy of
/// the alive list still in the air until the player does what the step asks, which the fruit
/// and the swipe report through `CompleteCurrentStep`; the step's clear message then shows for
/// `delayAfterComplete` seconds of real time while the enemies fall again, and the next step
/// begins. After the last one the live profile's tutorial flag is set and saved.
///
/// It registers itself as `instance` only while the profile has not cleared the tutorial (a
/// second living manager destroys its own object); without it every hook does nothing. It needs
/// the live profile, the save manager and the stage controller.
class TutorialManager : public engine::Component {
public:
    static engine::StrongHandle<TutorialManager> instance;

    /// The current step; −1 before the first step and after the clear.
    int currentTutorialIndex = -1;
    /// The steps in order; designer-set.
    std::vector<TutorialData> tutorialData;
    engine::Handle<engine::SceneObject> messageBox;
    engine::Handle<engine::Text> messageBoxText;
    engine::Handle<engine::SceneObject> tutorialPanel;
    /// The dimming layer shown while a step waits for the player.
    engine::Handle<engine::SceneObject> tutorialDimd;
    /// Seconds of scaled time before the first step.
    float tutorialStartDelay = 5.0f;
    /// Seconds of real time a step's clear message stays.
    float delayAfterComplete = 1.5f;
    /// A message phase runs (the start delay or a clear message); swiping is blocked meanwhile.
    bool isTutorial = false;

    /// A tutorial is registered and `step` is its current step.
    static bool IsCurrentStep(int step);

    /// Shows the panel, the dimmer and the message box and holds the enemies still.
    void StartTutorial();
    /// The current step's action has happened: its clear message, then the next step. Ignored
    /// while a message phase runs, so one swipe that hits twice completes one step, and while no
    /// step is current (before the first one and after the clear).
    void CompleteCurrentStep();
    /// Begins the next step, or clears the tutorial after the last one.
    void NextTutorial();
    /// Ends the tutorial: hides it, lets the enemies fall, sets the profile's flag and saves.
    void TutorialClear();

    /// Registers and starts the tutorial unless the profile has cleared it.
    void OnFirstFrame() override;

private:
    engine::Routine Cor_StartTutorialDelayed();
    engine::Routine Cor_CompleteAndNext();
    /// Types `fullText` one UTF-16 unit every 0.03 s of scaled time.
    engine::Routine Cor_TypeText(std::string fullText);
    /// Stops the typing under way and types `text`.
    void StartTyping(const std::string& text);
    /// Every enemy of the alive list that still exists hangs still, or falls again at its own
    /// base speed.
    static void HoldEnemies();
    static void ReleaseEnemies();
    void ShowPanel(bool shown);
    bool HasStep(int index) const;

    engine::RoutineHandle typingCoroutine;
};

}  // namespace game
