#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Text.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/Tower.h"
#include "game/content/BootScene.h"
#include "game/content/IngameScene.h"
#include "game/content/StageEditorScene.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/flow/TutorialManager.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/Setting.h"
#include "tests/engine/io/TempFolder.h"

/// Plays like the headless backend and remembers every clip started, with where it played.
class ClipRecorder final : public engine::IAudioBackend {
public:
    struct Started {
        std::shared_ptr<const engine::AudioClip> clip;
        engine::Vector3 position;
    };

    engine::PlayId Play(const std::shared_ptr<const engine::AudioClip>& clip,
                        const engine::VoiceSettings& settings) override {
        plays.push_back({clip, settings.position});
        return inner.Play(clip, settings);
    }
    void Apply(engine::PlayId play, const engine::VoiceSettings& settings) override { inner.Apply(play, settings); }
    void Stop(engine::PlayId play) override { inner.Stop(play); }
    bool IsPlaying(engine::PlayId play) const override { return inner.IsPlaying(play); }
    void SetListener(const engine::Vector3& position) override { inner.SetListener(position); }
    void Update(double realTime) override { inner.Update(realTime); }

    std::vector<Started> plays;

private:
    engine::HeadlessAudioBackend inner;
};

/// A first start of the game in a fresh data folder: the persistent services, then the in-game
/// scene that a new player is sent to, up to the frame in which its first stage has spawned.
/// The assets are the built ones, seen through a folder of links to which a test can add files.
/// The tutorial that a first start plays is taken out of the way before it begins (its manager
/// is gone by the end of the constructor), unless the test asks for it.
class IngameFixture {
public:
    enum class Tutorial { Skipped, Played };

    /// `firstScene` is the scene the game starts in: the boot scene, or the in-game scene itself.
    explicit IngameFixture(game::Chapter chapter = game::Chapter::Chapter1,
                           const std::function<void(engine::Preferences&)>& beforeStart = {},
                           const char* firstScene = game::BootScene::Name, Tutorial tutorial = Tutorial::Skipped) {
        LinkAssets();
        auto& files = world.AddSystem<engine::FileServices>(engine::AssetPaths(assets.Path()),
                                                            engine::PersistentData(data.Path()));
        if (beforeStart) {
            beforeStart(files.Prefs());
        }
        world.AddSystem<engine::PhysicsWorld>();
        auto recorder = std::make_unique<ClipRecorder>();
        audio = recorder.get();
        world.AddSystem<engine::AudioSystem>(std::move(recorder));
        game::IngameScene::Register(world, SharedSprites());
        game::BootScene::Register(world);
        game::StageEditorScene::Register(world, SharedSprites());
        world.LoadSceneNow(firstScene);
        // Tests aim through the camera at rest; the shake has tests of its own.
        // (The stage editor's scene has neither: the run it opens brings them.)
        if (game::Setting::instance.IsAlive()) {
            game::Setting::instance->isShake = false;
            game::ChapterManager::instance->currentChapter = chapter;
        }
        world.Frame();  // the profile finds no save and sends the new player to "03.Ingame"
        if (auto* manager = world.FindObjectOfType<game::TutorialManager>(); manager && tutorial == Tutorial::Skipped) {
            world.Destroy(manager->GetObject());
        }
        world.Frame();  // the stage controller loads its first stage
    }

    game::StageManager& Stage() const { return *game::StageManager::instance; }
    game::GameManager& Run() const { return *game::GameManager::instance; }

    std::vector<game::Enemy*> Alive() const {
        std::vector<game::Enemy*> alive;
        for (const auto& entry : Stage().aliveEnemies) {
            alive.push_back(entry.Get());
        }
        return alive;
    }

    engine::SceneObject& Find(const std::string& name) const {
        for (const auto& root : world.Roots()) {
            if (engine::SceneObject* found = root->FindDescendant(name)) {
                return *found;
            }
        }
        throw std::runtime_error("no object named " + name);
    }
    std::string Label(const std::string& name) const { return Find(name).GetComponent<engine::Text>()->text; }

    /// Plays recorded so far of the sound named `key` in the sound table.
    std::size_t PlaysOf(const std::string& key) const {
        std::shared_ptr<const engine::AudioClip> clip;
        for (const game::SoundData& row : game::AudioManager::instance->soundDataList) {
            if (row.name == key) {
                clip = row.clip;
            }
        }
        return static_cast<std::size_t>(std::count_if(audio->plays.begin(), audio->plays.end(),
                                                      [&](const ClipRecorder::Started& play) { return play.clip == clip; }));
    }

    // Drawing the SVG art is most of a scene's set-up; every test shares one copy of it.
    static std::shared_ptr<engine::SpriteCache> SharedSprites() {
        static const auto sprites =
            std::make_shared<engine::SpriteCache>(engine::AssetPaths::FromEnvironment().SpritesFolder().string());
        return sprites;
    }

    void LinkAssets() const {
        namespace fs = std::filesystem;
        const fs::path built = engine::AssetPaths::FromEnvironment().Root();
        fs::create_directory_symlink(built / "sounds", assets.Path() / "sounds");
        fs::create_directory_symlink(built / "sprites", assets.Path() / "sprites");
        fs::create_directories(assets.Path() / "Resources" / "Stages");
        for (const char* folder : {"Config", "KVB_Binary"}) {
            fs::create_directory_symlink(built / "Resources" / folder, assets.Path() / "Resources" / folder);
        }
        for (const fs::directory_entry& stage : fs::directory_iterator(built / "Resources" / "Stages")) {
            fs::create_symlink(stage.path(), assets.Path() / "Resources" / "Stages" / stage.path().filename());
        }
    }

    /// What a fruit kind does at the end of its death routine, or on ground contact: back to its
    /// pool, reported dead.
    void Remove(game::Enemy& enemy) {
        std::string tag = enemy.GetObject().Name();
        tag.erase(tag.find("(Clone)"));
        game::ObjectPool::ReturnToPool(tag, enemy.GetObject());
        Stage().OnEnemyDied(enemy);
    }
    void RemoveAll() {
        for (game::Enemy* enemy : Alive()) {
            Remove(*enemy);
        }
    }

    /// What a fruit's ground handler does: the game-over effect, the tower's hit, the report.
    void GroundContact(game::Enemy& enemy) {
        Run().GameOverEffect(&enemy.GetObject());
        Find("Ground").GetComponent<game::Tower>()->TakeDamage(enemy.attackPower);
        Remove(enemy);
    }

    /// Runs frames until `condition` holds; the real time it took, or a failure after a minute.
    double RealSecondsUntil(const std::function<bool()>& condition) {
        const double start = engine::Time::RealTimePrecise();
        if (!world.RunUntil(condition, 3600)) {
            ADD_FAILURE() << "condition never held";
        }
        return engine::Time::RealTimePrecise() - start;
    }
    double ScaledSecondsUntil(const std::function<bool()>& condition) {
        const double start = engine::Time::NowPrecise();
        if (!world.RunUntil(condition, 3600)) {
            ADD_FAILURE() << "condition never held";
        }
        return engine::Time::NowPrecise() - start;
    }

    TempFolder data;
    TempFolder assets;
    engine::LogCapture log;
    engine::World world;
    ClipRecorder* audio = nullptr;
};
