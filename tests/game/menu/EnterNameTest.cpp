/*
 * Checks nickname entry on the ranking page: the text is set in the input field, OnClickDone is
 * called directly, and the outcome is read back from the popup, the panel, CurrencyManager and the
 * save file. An accepted name must reach all of the stored places at once, and a refused one must
 * leave them unnamed and the panel open. The later tests cover how a new name reaches the player's
 * ranking row and how the popup behaves when refusals repeat.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveData.h"
#include "game/menu/EnterName.h"
#include "tests/game/menu/RankingFixture.h"
#include "tests/game/menu/RankingServers.h"

namespace {

using game::CurrencyManager;
using game::SaveData;

constexpr const char* kEmpty = "You cannot enter an empty name.";
constexpr const char* kTooLong = "Your name must be 12 characters or less.";
constexpr const char* kProhibited = "Your name contains prohibited words.";

// Parses the file on disk anew at each call, so the checks see what was really written and not
// just the values in memory.
SaveData StoredSave(const RankingFixture& page) {
    return engine::Json::Read<SaveData>(TempFolder::Read(page.data.Path() / "playerData.json"));
}

TEST(EnterNameTest, TheNicknameRules) {
    // Length is counted in UTF-16 units after trimming, with a limit of 12. "   Kai Ninja   " is
    // 15 units as typed but 9 once trimmed, so it passes. Prohibited words match in either case
    // and inside longer words.
    const struct {
        std::string typed;
        const char* refusal;  // null: accepted
        std::string stored;
    } cases[] = {
        {"", kEmpty, ""},
        {"   \t ", kEmpty, ""},
        {"\xe3\x80\x80\xc2\xa0", kEmpty, ""},                                   // ideographic and no-break spaces
        {"가나다라마바사아자차카타", nullptr, "가나다라마바사아자차카타"},      // 12 Hangul
        {"가나다라마바사아자차카타파", kTooLong, ""},                           // 13 Hangul
        {"닌자😀😀😀😀😀", nullptr, "닌자😀😀😀😀😀"},                         // 2 + 5 × 2 units
        {"닌자😀😀😀😀😀a", kTooLong, ""},                                      // 13 units, 8 characters
        {"   Kai Ninja   ", nullptr, "Kai Ninja"},                             // trimmed before the count
        {"  12345678901  ", nullptr, "12345678901"},
        {"FUCK", kProhibited, ""},
        {"SheeTRASH", kProhibited, ""},
        {"Classic", kProhibited, ""},                                          // "ass" inside
        {"Shoelace", kProhibited, ""},                                         // "hoe" inside
        {"왕새끼", kProhibited, ""},
        {"Your Mom 7", kProhibited, ""},
        {"Mochi", nullptr, "Mochi"},
    };
    for (const auto& name : cases) {
        SCOPED_TRACE("'" + name.typed + "'");
        // A new page for each name, since an accepted one would leave the panel closed for the
        // next case.
        RankingFixture page(RankingFixture::Player("", 3));
        page.Open("");
        page.world.Frame();
        ASSERT_TRUE(page.Entry().namePanel->IsActiveSelf()) << "no nickname yet: the panel is open";
        page.Entry().inputName->SetText(name.typed);
        // No frame runs after this call, so the popup, the panel and the save must all be up to
        // date when it returns.
        page.Entry().OnClickDone();

        if (name.refusal != nullptr) {
            EXPECT_TRUE(page.Popup().IsActiveSelf());
            EXPECT_EQ(page.PopupText(), name.refusal);
            EXPECT_TRUE(page.Entry().namePanel->IsActiveSelf());
            EXPECT_EQ(CurrencyManager::instance->userName, "");
            EXPECT_FALSE(CurrencyManager::instance->isNameSetting);
            EXPECT_FALSE(StoredSave(page).isNameSetting);
            continue;
        }
        EXPECT_FALSE(page.Popup().IsActiveSelf());
        EXPECT_FALSE(page.Entry().namePanel->IsActiveSelf());
        EXPECT_EQ(page.Entry().nameText->text, name.stored);
        EXPECT_EQ(CurrencyManager::instance->userName, name.stored);
        EXPECT_TRUE(CurrencyManager::instance->isNameSetting);
        const SaveData saved = StoredSave(page);
        EXPECT_EQ(saved.userName, name.stored);
        EXPECT_TRUE(saved.isNameSetting);
    }
}

TEST(EnterNameTest, ASavedNicknameShowsAndKeepsThePanelClosedAndANewOneReachesThePlayersRow) {
    RecordingServer server;
    server.Answer(R"([{"name":"Aki","score":9},{"name":"Kai","score":4}])");
    RankingFixture page(RankingFixture::Player("Kai", 4));
    page.Open(server.Url());
    ASSERT_TRUE(page.UntilLoaded());
    EXPECT_EQ(page.Entry().nameText->text, "Kai");
    EXPECT_FALSE(page.Entry().namePanel->IsActiveSelf());
    // Row 1 must be the player's own before the rename, or the check on its new name would prove
    // nothing.
    ASSERT_TRUE(page.Rows()[1].highlighted);

    page.Entry().inputName->SetText("Kai2");
    page.Entry().OnClickDone();
    EXPECT_EQ(page.Rows()[1].name, "Kai2") << "the player's row shows the new nickname";
    EXPECT_EQ(page.Rows()[0].name, "Aki");
    // Both requests date from the opening of the page; the rename itself sends none.
    EXPECT_EQ(server.Requests().size(), 2u) << "the new name waits for the next page start";
}

TEST(EnterNameTest, ARepeatedRefusalRestartsThePopup) {
    RankingFixture page(RankingFixture::Player("", 0));
    page.Open("");
    page.world.Frame();
    int shows = 0;
    // The popup's object is enabled anew each time a message comes.
    struct Counter : engine::Component {
        int* shows = nullptr;
        void OnEnable() override { ++*shows; }
    };
    // The pointer is filled in only once the component is attached, so OnEnable must not run
    // before that: it writes through the pointer without a check.
    page.Popup().AddComponent<Counter>()->shows = &shows;
    // The second refusal comes while the popup of the first is still up. Merely leaving it active
    // would count 1, so reaching 2 takes switching it off and on again.
    for (int i = 0; i < 2; ++i) {
        page.Entry().inputName->SetText(" ");
        page.Entry().OnClickDone();
    }
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(page.PopupText(), kEmpty);
}

}  // namespace
