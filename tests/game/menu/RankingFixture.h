#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/PersistentServices.h"
#include "game/content/RankingPage.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveData.h"
#include "game/menu/EnterName.h"
#include "game/menu/Ranking.h"
#include "game/menu/StatsUpgrade.h"
#include "tests/engine/io/TempFolder.h"

/// The ranking page on a bare canvas, with the menu's message popup beside it, opened by a
/// player whose save is `stored` (tutorial cleared). The persistent services come first, in a
/// scene of their own, as they do in the game. `Open` builds the page against an address; the
/// page starts at the next frame.
class RankingFixture {
public:
    static constexpr const char* PageScene = "RankingPageOnly";

    explicit RankingFixture(game::SaveData stored = Player("Kai", 15),
                            std::optional<engine::HttpSettings> limits = engine::HttpSettings{1.0, 2.0}) {
        data.Write("playerData.json", engine::Json::WritePretty(stored));
        world.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(), engine::PersistentData(data.Path()));
        if (limits) {
            world.AddSystem<engine::HttpClient>(*limits);
        }
        game::StatsUpgrade::instance.Reset();
        world.RegisterScene("Boot", [](engine::World& w) { game::PersistentServices::Build(w); });
        world.RegisterScene(PageScene, [](engine::World& w) {
            engine::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto* upgrades = w.CreateObject("StatsUpgrade").AddComponent<game::StatsUpgrade>();
            engine::SceneObject& popup = canvas.CreateChild("MessagePanel");
            popup.AddComponent<engine::RectTransform>()->StretchToParent();
            popup.SetActive(false);
            upgrades->messagePanel = &popup;
            upgrades->messagePanelText = popup.CreateChild("Text").AddComponent<engine::Text>();
            // The menu's list page, reduced to its parts: a scrolled content root and a fixed layer.
            engine::SceneObject& page = canvas.CreateChild("RankingPage");
            page.AddComponent<engine::RectTransform>()->StretchToParent();
            engine::SceneObject& content = page.CreateChild("RankingContent");
            content.AddComponent<engine::RectTransform>()->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {},
                                                                     {0.0f, 0.0f});
            page.AddComponent<engine::ScrollView>()->content = content.GetComponent<engine::RectTransform>();
            engine::SceneObject& fixed = page.CreateChild("RankingFixed");
            fixed.AddComponent<engine::RectTransform>()->StretchToParent();
            game::RankingPage::Build(w, content, fixed, Sprites());
        });
        world.LoadSceneNow("Boot");
        world.Frame();
    }

    static game::SaveData Player(const std::string& name, int topStage) {
        game::SaveData data;
        data.isTutorialClear = true;
        data.userName = name;
        data.isNameSetting = !name.empty();
        data.infinityModeTopStage = topStage;
        return data;
    }

    /// Builds the page with `url` as its address, before its first frame.
    game::Ranking& Open(const std::string& url) {
        world.LoadSceneNow(PageScene);
        game::Ranking& ranking = Page();
        ranking.apiUrl = url;
        return ranking;
    }
    game::Ranking& Page() const { return *world.FindObjectOfType<game::Ranking>(true); }
    game::EnterName& Entry() const { return *world.FindObjectOfType<game::EnterName>(true); }

    /// Runs the page's first frame, then frames until the overlay is down again; false if it
    /// stayed up for 10 s of real time (the network runs on real time, not the frame clock).
    bool UntilLoaded() {
        world.Frame();
        return RunUntil([this] { return !Overlay().IsActiveSelf(); });
    }
    /// Runs frames until the condition holds; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            world.Frame();
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    engine::SceneObject& Overlay() const { return *Page().rankLoadingPanel; }
    engine::SceneObject& Popup() const { return *game::StatsUpgrade::instance->messagePanel; }
    std::string PopupText() const { return game::StatsUpgrade::instance->messagePanelText->text; }

    /// The rows as a player sees them, in order (rows waiting to be destroyed left out).
    struct Row {
        std::string name;
        std::string stage;
        const engine::Sprite* medal;  ///< null while the medal is hidden
        std::string place;            ///< empty while the number is hidden
        bool highlighted;
        engine::SceneObject* object;
    };
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& child : Page().rankListContent->Children()) {
            if (child->IsDestroyed()) {
                continue;
            }
            engine::SceneObject& row = *child;
            auto* medal = row.FindDescendant("RankImage");
            auto* place = row.FindDescendant("RankText");
            const engine::Color tint = row.GetComponent<engine::Image>()->color;
            rows.push_back({Label(row, "Name"), Label(row, "TopStage"),
                            medal->IsActiveSelf() ? medal->GetComponent<engine::Image>()->sprite.get() : nullptr,
                            place->IsActiveSelf() ? Label(row, "RankText") : "",
                            tint.r == 1.0f && tint.g == 1.0f && tint.b == 0.4f && tint.a == 1.0f, &row});
        }
        return rows;
    }
    static std::string Label(engine::SceneObject& row, const char* name) {
        return row.FindDescendant(name)->GetComponent<engine::Text>()->text;
    }

    static engine::SpriteCache& Sprites() {
        static engine::SpriteCache sprites(engine::AssetPaths::FromEnvironment().SpritesFolder().string());
        return sprites;
    }

    TempFolder data;
    engine::World world;
};
