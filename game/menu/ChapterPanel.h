#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flow/Chapter.h"

namespace engine {
class Text;
}

namespace game {

/// The menu's chapter page: which chapter is selected (`ChapterManager::currentChapter`, which
/// only the menu writes), its map and title, the locks of chapters 2 and 3 and the Infinity
/// Mode record. Every visit starts on the furthest story chapter reached; the page follows any
/// later change of the selection (the carousel, the mode buttons).
class ChapterPanel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> chapter1Map;
    engine::Handle<engine::SceneObject> chapter2Map;
    engine::Handle<engine::SceneObject> chapter3Map;
    engine::Handle<engine::SceneObject> chapter2Lock;
    engine::Handle<engine::SceneObject> chapter3Lock;
    engine::Handle<engine::Text> chapterTitleText;
    engine::Handle<engine::Text> infinityModeTopStageText;

    void OnFirstFrame() override;
    void OnFrame() override;

    /// Selects chapter 3 once chapter 2 or 3 is cleared, else chapter 2 once chapter 1 is,
    /// else chapter 1.
    void StartChapterSetting();
    /// Shows the selected story chapter's map and title (the modes keep the title) and logs
    /// the selection.
    void UpdateUI();
    /// Shows each lock exactly while the chapter before it is not cleared.
    void ChaterLock();
    /// Bound to the Gold Dungeon button.
    void ChangeChapterGoldDungeon();
    /// Bound to the Infinity Mode button.
    void ChangeChapterInfinityMode();

private:
    Chapter lastChapter = Chapter::Chapter1;
};

}  // namespace game
