/*
 * Plays sounds through the sound manager in a simulated world and checks when a play is accepted,
 * dropped or takes over another voice. Each test builds its own bench, whose Play wraps PlaySound
 * and works out from play ids which voice, if any, took up the sound. Voices come from an object
 * pool in the scene and go back to it when they end, so the set of active voices shows what is
 * still held. A second play of a key in the same frame falls to the cooldown, so tests that stack
 * voices of one key set it to zero first.
 */
#include "game/services/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/services/AudioObject.h"
#include "game/services/ObjectPool.h"

namespace game {
namespace {

// One second of silence at 1 kHz; the headless backend ends a play after exactly its length.
std::shared_ptr<const engine::AudioClip> OneSecondClip(const char* name) {
    // 1000 samples at 1000 per second last 64 frames of 1/64 s, which the frame counts in the
    // tests rely on.
    return std::make_shared<const engine::AudioClip>(name, 1000, 1, std::vector<std::int16_t>(1000, 0));
}

/// A world with a pooled voice template, a scene "Stage" holding the pool, and a kept sound
/// manager whose table has two keys sharing one clip.
class AudioManagerTest {
public:
    // 1/64 has an exact binary form, so summed frames carry no rounding error and limits can be
    // tested on the very frame they are reached.
    explicit AudioManagerTest(std::vector<SoundData> table = DefaultTable()) : world(std::make_unique<engine::SimulatedClock>(1.0 / 64.0)) {
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
        world.RegisterTemplate("AudioObject", [](engine::SceneObject& root) {
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<AudioObject>();
        });
        world.RegisterScene("Stage", [](engine::World& w) {
            engine::SceneObject& object = w.CreateObject("ObjectPool");
            Pool voices;
            voices.poolName = "AudioObject";
            voices.poolObject = "AudioObject";
            // Fewer than the 32 voices some cases hold at once; the pool adds a copy whenever its
            // queue is empty.
            voices.poolCount = 8;
            object.AddComponent<ObjectPool>()->poolList.push_back(voices);
        });
        world.LoadSceneNow("Stage");
        engine::SceneObject& holder = world.CreateObject("AudioManager");
        // The manager is filled in while its object is inactive, so its start-up runs at
        // SetActive(true), when the table and slider are already in place.
        holder.SetActive(false);
        manager = holder.AddComponent<AudioManager>();
        manager->soundDataList = std::move(table);
        volume = world.CreateObject("Volume").AddComponent<engine::Slider>();
        manager->volumeSlider = volume;
        holder.SetActive(true);
    }

    static std::vector<SoundData> DefaultTable() {
        // One shared pointer goes to both keys, so a clip alone does not tell which key a voice
        // belongs to.
        const auto clear = OneSecondClip("clear");
        return {{"히트", OneSecondClip("hit")}, {"공격", OneSecondClip("attack")}, {"클리어", clear}, {"클리어2", clear}};
    }

    /// The voice that took up this play (a stolen voice comes straight back), or null when dropped.
    AudioObject* Play(const std::string& key, float volume = 1.0f, int priority = 128, engine::Vector3 at = {}) {
        // Relies on play ids growing with each start: if the highest id in use is 7, a voice that
        // shows 8 after the call was started by it. Comparing voice pointers would miss a stolen
        // voice, which is the same object with a new sound. With no voice out the bound stays 0,
        // so any real play has to have a higher id.
        engine::PlayId latest = 0;
        for (AudioObject* voice : Voices()) {
            latest = std::max(latest, voice->GetComponent<engine::AudioSource>()->CurrentPlay());
        }
        manager->PlaySound(at, key, 1.0f, volume, nullptr, priority);
        for (AudioObject* voice : Voices()) {
            if (voice->GetComponent<engine::AudioSource>()->CurrentPlay() > latest) {
                return voice;
            }
        }
        return nullptr;
    }

    /// Voices out of the pool.
    std::vector<AudioObject*> Voices() const { return world.FindObjectsOfType<AudioObject>(); }
    // Counts by the stored key and not by the clip, which keeps two keys on one clip apart.
    int VoicesOf(const std::string& key) const {
        int count = 0;
        for (const AudioObject* voice : Voices()) {
            count += voice->soundName == key ? 1 : 0;
        }
        return count;
    }
    // Reads the volume the source really plays at, which is the play's own volume times the
    // slider's.
    static float VolumeOf(const AudioObject& voice) { return voice.GetComponent<engine::AudioSource>()->volume; }
    // Waits until the voices are back in the pool, which is more than their sources having fallen
    // silent.
    void RunUntilSilent() {
        world.RunUntil([&] { return Voices().empty(); }, 1000);
    }

    engine::World world;
    // Borrowed from the world, which owns the component. Tests keep using it after LoadSceneNow,
    // so the manager has to outlive the scene that was loaded when it was made.
    AudioManager* manager = nullptr;
    engine::Slider* volume = nullptr;
};


TEST(AudioManagerLimits, EachLimitAndRule) {
    struct Case {
        const char* name;
        std::function<void(AudioManagerTest&)> run;
    };
    const Case cases[] = {
        {"the cooldown counts real time, so it also runs out while time stands still",
         [](AudioManagerTest& t) {
             engine::Time::SetTimeScale(0.0f);
             t.Play("히트");
             t.world.Frame();
             // One frame is about 0.0156 s, still under the cooldown. This dropped play must not
             // restart the cooldown either, or the play one frame later would again come too soon.
             EXPECT_EQ(t.Play("히트"), nullptr);
             EXPECT_EQ(t.Voices().size(), 1u);
             t.world.Frame();
             EXPECT_NE(t.Play("히트"), nullptr) << "two frames of 1/64 s are past the 0.03 s cooldown";
         }},
        {"a play exactly one cooldown after the last accepted one plays",
         [](AudioManagerTest& t) {
             // Exactly two frames, so the last play below tests the equal case: a cooldown that
             // had to be exceeded would drop it.
             t.manager->sameClipCooldown = 1.0f / 32.0f;
             t.Play("히트");
             t.world.Frame();
             EXPECT_EQ(t.Play("히트"), nullptr);
             t.world.Frame();
             EXPECT_NE(t.Play("히트"), nullptr);
         }},
        {"a fifth voice of a key is dropped and steals nothing",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             for (int i = 0; i < 3; ++i) {
                 t.Play("공격");
             }
             for (int i = 0; i < 4; ++i) {
                 ASSERT_NE(t.Play("히트"), nullptr);
             }
             // Only seven voices are out, far below the total limit of 32, so the key's own limit
             // of four is what drops this play.
             EXPECT_EQ(t.Play("히트"), nullptr);
             EXPECT_EQ(t.VoicesOf("히트"), 4);
             EXPECT_EQ(t.VoicesOf("공격"), 3);
         }},
        {"a 33rd voice stops and returns the quietest playing one",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             // Zero lifts the limit per key, which would otherwise stop this loop at the fifth
             // voice.
             t.manager->maxVoicesPerClip = 0;
             AudioObject* quiet = nullptr;
             for (int i = 0; i < 32; ++i) {
                 // The quiet voice is the eleventh of 32, so a rule that took the oldest or the
                 // newest would pick a different one.
                 AudioObject* voice = t.Play("히트", i == 10 ? 0.3f : 1.0f);
                 quiet = i == 10 ? voice : quiet;
             }
             // The stopped voice is the pool's only idle one, so it carries the new sound.
             EXPECT_EQ(t.Play("공격"), quiet);
             EXPECT_EQ(t.VoicesOf("히트"), 31);
             EXPECT_EQ(t.Voices().size(), 32u);
         }},
        {"a voice stolen from the same key leaves its place in the key's count",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             t.manager->maxRealVoices = 2;
             // From the third play on, each one has to steal. If a stolen voice stayed in its
             // key's count, the count would reach four after four plays and the fifth would be
             // dropped.
             for (int i = 0; i < 6; ++i) {
                 EXPECT_NE(t.Play("히트"), nullptr) << "play " << i;
             }
             EXPECT_EQ(t.VoicesOf("히트"), 2);
             t.RunUntilSilent();
             // With room for 32 again only the limit per key can refuse a play, so four accepted
             // plays show that the steals left no stale count behind.
             t.manager->maxRealVoices = 32;
             for (int i = 0; i < 4; ++i) {
                 EXPECT_NE(t.Play("히트"), nullptr) << "after the steals, voice " << i;
             }
         }},
        {"among equally quiet voices the most recently started one is stolen",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             t.manager->maxVoicesPerClip = 0;
             std::vector<AudioObject*> started;
             for (int i = 0; i < 32; ++i) {
                 started.push_back(t.Play("히트"));
             }
             // All 32 have volume 1, so start order decides: the voice at index 31 gives way and
             // the one at index 30 keeps its sound.
             EXPECT_EQ(t.Play("공격"), started.back());
             EXPECT_EQ(started[30]->soundName, "히트");
         }},
        {"with every voice stopped but not yet returned nothing can be stolen",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             t.manager->maxVoicesPerClip = 0;
             for (int i = 0; i < 32; ++i) {
                 // No frame runs after the stops, so the voices are still out and fill the total
                 // limit while none of them is playing.
                 t.Play("히트")->GetComponent<engine::AudioSource>()->Stop();
             }
             EXPECT_EQ(t.Play("히트"), nullptr);
             EXPECT_EQ(t.Voices().size(), 32u);
         }},
        {"the priority is clamped to 0..256",
         [](AudioManagerTest& t) {
             EXPECT_EQ(t.Play("히트", 1.0f, -5)->GetComponent<engine::AudioSource>()->priority, 0);
             // Uses another key because a second play of the first one in this frame would fall to
             // the cooldown.
             EXPECT_EQ(t.Play("공격", 1.0f, 300)->GetComponent<engine::AudioSource>()->priority, 256);
         }},
        {"every voice sits at depth -5 whatever z it was given",
         [](AudioManagerTest& t) {
             EXPECT_EQ(t.Play("히트", 1.0f, 128, {1, 2, 9})->GetTransform().Position(), (engine::Vector3{1, 2, -5}));
         }},
        {"the volume slider starts at 1 and scales the playing voices at once",
         [](AudioManagerTest& t) {
             EXPECT_EQ(t.volume->Value(), 1.0f);
             AudioObject* early = t.Play("히트");
             t.volume->SetValue(0.5f);
             EXPECT_FLOAT_EQ(AudioManagerTest::VolumeOf(*early), 0.5f);
             AudioObject* late = t.Play("공격");
             // The play's own 0.5 times the slider's 0.5 gives the 0.25 expected below.
             AudioObject* soft = t.Play("클리어", 0.5f);
             EXPECT_FLOAT_EQ(AudioManagerTest::VolumeOf(*late), 0.5f);
             EXPECT_FLOAT_EQ(AudioManagerTest::VolumeOf(*soft), 0.25f);
             // Each voice has to keep its unscaled volume. If the slider multiplied the current
             // one in place, the late voice would stay at 0.5 * 1 = 0.5 and not rise to 1.
             t.volume->SetValue(1.0f);
             EXPECT_FLOAT_EQ(AudioManagerTest::VolumeOf(*early), 1.0f);
             EXPECT_FLOAT_EQ(AudioManagerTest::VolumeOf(*late), 1.0f);
         }},
        {"voices that end go back to the pool and free their key",
         [](AudioManagerTest& t) {
             t.manager->sameClipCooldown = 0.0f;
             for (int i = 0; i < 4; ++i) {
                 t.Play("히트");
             }
             // After 63 frames the clips are one frame short of their second; the next frame must
             // both end them and return their voices.
             t.world.RunFrames(63);
             EXPECT_EQ(t.Voices().size(), 4u);
             t.world.Frame();
             EXPECT_TRUE(t.Voices().empty());
             for (int i = 0; i < 4; ++i) {
                 EXPECT_NE(t.Play("히트"), nullptr);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench for each case keeps changed limits, running cooldowns and voice counts
        // from leaking into the next one.
        AudioManagerTest bench;
        c.run(bench);
    }
}

TEST(AudioManagerVoices, VoicesDestroyedWithTheirSceneReportBackSoEveryKeyStillPlays) {
    AudioManagerTest t;
    t.manager->sameClipCooldown = 0.0f;
    for (int reload = 0; reload < 3; ++reload) {
        for (const char* key : {"히트", "공격", "클리어", "클리어2"}) {
            for (int i = 0; i < 4; ++i) {
                t.Play(key);
            }
        }
        // Ten of 64 frames, so all 16 voices are still playing when the scene is replaced. They
        // cannot end normally, and a key whose count stayed at four would refuse every later play.
        t.world.RunFrames(10);
        t.world.LoadSceneNow("Stage");
        EXPECT_TRUE(t.Voices().empty());
    }
    for (const char* key : {"히트", "공격", "클리어", "클리어2"}) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NE(t.Play(key), nullptr) << key << " voice " << i;
        }
    }
}

TEST(AudioManagerVoices, TwoKeysOnOneClipEachFreeTheirOwnCount) {
    AudioManagerTest t;
    t.manager->sameClipCooldown = 0.0f;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            // Uses the second key of the shared clip. If an ending voice looked up its key by
            // clip, it could free the first key instead, and this one would still be full in the
            // second round.
            EXPECT_NE(t.Play("클리어2"), nullptr) << "round " << round;
        }
        t.RunUntilSilent();
    }
}

TEST(AudioManagerVoices, AFollowingVoiceTracksItsTargetAndReturnsWhenItIsGone) {
    AudioManagerTest t;
    engine::SceneObject& target = t.world.CreateObject("Target");
    t.manager->PlaySound({}, "히트", 1.0f, 1.0f, &target, 128);
    AudioObject* voice = t.Voices().front();
    target.GetTransform().SetPosition({3, 4, 1});
    t.world.Frame();
    EXPECT_EQ(voice->GetTransform().Position(), (engine::Vector3{3, 4, -5}));

    t.world.Destroy(target);
    // The sound has most of its second left, so the return comes from losing the target and not
    // from the clip's end.
    t.world.RunFrames(2);
    EXPECT_TRUE(t.Voices().empty());
    for (int i = 0; i < 4; ++i) {
        // Two frames get past the cooldown. The whole loop takes eight frames, so earlier voices
        // are still playing and all four places of the key must have been free.
        t.world.RunFrames(2);
        EXPECT_NE(t.Play("히트"), nullptr);
    }
}

TEST(AudioManagerWarnings, MissingSoundsDuplicateKeysAndAnEmptyPoolAreReported) {
    // Must exist before the bench, because the duplicate key is reported while the manager starts
    // up in the bench's constructor.
    engine::LogCapture log;
    AudioManagerTest t({{"히트", OneSecondClip("first")}, {"히트", OneSecondClip("second")}, {"빈", nullptr}});
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "중복된 사운드 이름: 히트"));
    // The first entry of a duplicated key wins.
    EXPECT_EQ(t.Play("히트")->clip->Name(), "first");

    EXPECT_EQ(t.Play("없는키"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "사운드 '없는키' 없음!"));
    EXPECT_EQ(t.Play("빈"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "사운드 '빈' 없음!"));

    t.world.RegisterScene("NoVoices", [](engine::World& w) {
        Pool voices;
        voices.poolName = "AudioObject";
        // No template has this name, so the pool has nothing to build a voice from.
        voices.poolObject = "MissingTemplate";
        w.CreateObject("ObjectPool").AddComponent<ObjectPool>()->poolList.push_back(voices);
    });
    t.world.LoadSceneNow("NoVoices");
    // Drops the earlier warnings, so the check below can only match what this last play logs.
    log.Clear();
    // The key was already played above, and its cooldown could refuse the call before the pool is
    // asked for a voice.
    t.manager->sameClipCooldown = 0.0f;
    t.manager->PlaySound({}, "히트", 1.0f, 1.0f, nullptr, 128);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AudioObject 풀에서 오브젝트를 꺼내지 못했어요. 풀 등록 확인!"));
}

}  // namespace
}  // namespace game
