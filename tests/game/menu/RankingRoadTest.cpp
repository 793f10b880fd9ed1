#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Json.h"
#include "engine/ui/Image.h"
#include "game/flow/SaveData.h"
#include "game/menu/Ranking.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/tools/rankserver/RankServerProcess.h"

namespace {

// The finger's script, plus text typed on the keyboard at the next frame.
class Keyboard final : public engine::IInputSource {
public:
    explicit Keyboard(std::shared_ptr<engine::IInputSource> pointer) : pointer(std::move(pointer)) {}
    void Type(std::string text) { typed.push_back(std::move(text)); }
    void Poll(double realTime, std::vector<engine::InputEvent>& events) override {
        pointer->Poll(realTime, events);
        for (std::string& text : typed) {
            engine::InputEvent event;
            event.type = engine::InputEvent::Type::Text;
            event.text = std::move(text);
            events.push_back(std::move(event));
        }
        typed.clear();
    }

private:
    std::shared_ptr<engine::IInputSource> pointer;
    std::vector<std::string> typed;
};

// The ranking's leg of the road, pointer and keyboard only, against the local service: a player
// with the tutorial behind them and a best Infinity Mode stage of 12, but no nickname yet, opens
// the ranking page, names themself, goes into a run and comes back by the pause menu; the page
// then uploads the name and shows the player's row among the others.
class RankingRoadTest : public ::testing::Test {
protected:
    // The service, with four players on it, is the game's address before the menu is built.
    struct SeededService {
        SeededService() {
            httplib::Client client("127.0.0.1", process.Port());
            for (const char* body : {R"({"name":"Aki","score":30})", R"({"name":"Bo","score":20})",
                                     R"({"name":"Chi","score":10})", R"({"name":"Dan","score":5})"}) {
                client.Post("/ranking", body, "application/json");
            }
            ::setenv("SLASHFALL_RANKING_URL", process.Url().c_str(), 1);
        }
        ~SeededService() { ::unsetenv("SLASHFALL_RANKING_URL"); }
        RankServerProcess process;
    };

    static game::SaveData Player() {
        game::SaveData save;
        save.isTutorialClear = true;
        save.infinityModeTopStage = 12;
        return save;
    }

    /// Runs frames until the condition holds; the network runs on real time, so the wait does too.
    void UntilReal(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the condition never held";
            game.Frames(1);
        }
    }
    /// A part of the ranking page that does not scroll, found on that page alone.
    engine::SceneObject& Part(const char* name) const {
        return *game.Find(game::MenuScene::RankingFixed).FindDescendant(name);
    }
    bool Loading() const { return Part("RankLoadingPanel").IsActiveSelf(); }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : game.Find(game::MenuScene::RankingContent).Children()) {
            if (!row->IsDestroyed()) {
                names.push_back(row->FindDescendant("Name")->GetComponent<engine::Text>()->text);
            }
        }
        return names;
    }

    SeededService service;
    MenuFixture game{Player()};
};

TEST_F(RankingRoadTest, ANamedPlayerFindsTheirRowHighlightedAfterTheNextVisit) {
    auto keyboard = std::make_shared<Keyboard>(game.pointer);
    game.world.GetSystem<engine::InputSystem>()->State().SetSource(keyboard);
    UntilReal([&] { return !Loading(); });
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Aki", "Bo", "Chi", "Dan"})) << "no name: nothing uploaded";

    game.Tap("Tab4");
    game.Frames(60);
    ASSERT_TRUE(Part("NamePanel").IsActiveSelf());
    game.Tap(Part("InputName"));
    keyboard->Type("Kai");
    game.Frames(1);
    game.Tap(Part("DoneButton"));
    EXPECT_FALSE(Part("NamePanel").IsActiveSelf());
    EXPECT_EQ(Part("NameText").GetComponent<engine::Text>()->text, "Kai");

    game.Tap("Tab2");
    game.Frames(60);
    game.Tap("StartButton");
    game.Until([&] { return game.world.ActiveSceneName() == "03.Ingame"; });
    game.Frames(2);
    game.Tap("PauseButton");
    game.Tap(*game.Find("PausePanel").FindDescendant("MenuButton"));
    game.Until([&] { return game.world.ActiveSceneName() == "02.Menu"; });
    UntilReal([&] { return !Loading() && !RowNames().empty(); });

    game.Tap("Tab4");
    game.Frames(60);
    EXPECT_FALSE(Part("NamePanel").IsActiveSelf());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Aki", "Bo", "Kai", "Chi", "Dan"}));
    const auto& rows = game.Find(game::MenuScene::RankingContent).Children();
    for (const auto& row : rows) {
        const bool mine = row->FindDescendant("Name")->GetComponent<engine::Text>()->text == "Kai";
        const engine::Color tint = row->GetComponent<engine::Image>()->color;
        EXPECT_EQ(tint.b == 0.4f && tint.r == 1.0f && tint.g == 1.0f, mine);
    }
    EXPECT_TRUE(rows[2]->FindDescendant("RankImage")->IsActiveSelf()) << "third place wears a medal";
    EXPECT_EQ(rows[3]->FindDescendant("RankText")->GetComponent<engine::Text>()->text, "4");
    const auto stored = engine::Json::Read<game::SaveData>(TempFolder::Read(game.data.Path() / "playerData.json"));
    EXPECT_EQ(stored.userName, "Kai");
    EXPECT_TRUE(stored.isNameSetting);
}

}  // namespace
