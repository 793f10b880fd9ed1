/*
 * Checks that property values kept between draws never go stale. Each case builds two equal
 * scenes, one with the world's caches on and one with them off, makes the same change in both and
 * compares what their recording renderers received. The scene without caches serves as the
 * reference, so no expected colours or points are written down. Only the cached scene draws before
 * the change, since it needs old values to hold on to.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// A sprite and a cut piece sharing one tinted material, drawn by a world whose caches are on or
// off: with them off every draw reads the property values afresh, which is what a kept read must
// match after any change.
struct TwoRenderers {
    // Runs after the member initialisers, so the render system is already in the world when the
    // objects are created.
    explicit TwoRenderers(bool caches) {
        world.SetCachesEnabled(caches);
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        tinted->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
        sprite = world.CreateObject("sprite").AddComponent<SpriteRenderer>();
        sprite->sprite = square;
        sprite->material = tinted;
        piece = world.CreateObject("piece").AddComponent<SpriteRenderer>();
        piece->sprite = square;
        // Both renderers sit at the same place, so the higher order fixes which is drawn second.
        // The recorded calls are compared in sequence and need that order to be stable.
        piece->sortingOrder = 1;
        piece->material = cut;
        // The block gives the cut's count and direction but not its point. _CutPoint0 therefore
        // comes from the material, which the case that sets it on `cut` depends on.
        MaterialPropertyBlock block;
        block.SetInt("_CutCount", 1);
        block.SetVector("_CutDir0", {1, 0, 0, 0});
        piece->SetPropertyBlock(block);
    }

    std::shared_ptr<const Sprite> square = Sprite::FromSvgText(test::RectSvg(100, 100));
    std::shared_ptr<Material> tinted = std::make_shared<Material>("Tinted", MaterialPreset::Sprite);
    std::shared_ptr<Material> cut = std::make_shared<Material>("MultiCut", MaterialPreset::SpriteCut);
    World world;
    test::RecordingRenderer renderer{540, 960};
    // Takes references to `world` and `renderer`, so it has to be declared after both: members are
    // initialised in the order of declaration.
    RenderSystem& system = world.AddSystem<RenderSystem>(world, renderer);
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* piece = nullptr;
};

// Sets one value in a renderer's own block, keeping the others, as game code does.
void SetOwn(SpriteRenderer& renderer, const std::function<void(MaterialPropertyBlock&)>& change) {
    // SetPropertyBlock replaces the whole block. Starting from the current values keeps the
    // piece's _CutCount, for example, when only _CutDir0 changes.
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    change(block);
    renderer.SetPropertyBlock(block);
}

// What was drawn, one line a call: kind, colour, blend and points.
std::vector<std::string> Drawn(const test::RecordingRenderer& renderer) {
    std::vector<std::string> lines;
    for (const auto& call : renderer.calls) {
        // std::to_string writes six decimals, so two scenes match when their values agree to that
        // precision.
        std::string line = call.kind + " " + std::to_string(call.color.r) + " " + std::to_string(call.color.g) + " " +
                           std::to_string(call.color.a) + " blend " + std::to_string(static_cast<int>(call.blend));
        for (const Vector2& point : call.points) {
            line += " (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
        }
        lines.push_back(line);
    }
    return lines;
}

// A new case needs only a change that alters the picture. It must touch nothing outside the scene
// it is given, as it runs once on each of the two.
TEST(SpriteRenderer, KeptPropertyValuesFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void(TwoRenderers&)> change;
    };
    const std::vector<Case> cases = {
        {"own tint over the material's", [](TwoRenderers& s) { SetOwn(*s.sprite, [](auto& b) { b.SetColor("_Color", Color::Green()); }); }},
        {"the shared material's tint set in place", [](TwoRenderers& s) { s.tinted->SetColor("_Color", Color::Blue()); }},
        {"the material's values reached through its block",
         [](TwoRenderers& s) { s.tinted->Properties().SetColor("_Color", Color::Red()); }},
        {"another material", [](TwoRenderers& s) {
             // The clone keeps the new tint off `tinted`, so what changes here is which material
             // the sprite uses and not the values of the old one.
             auto other = s.tinted->Clone();
             other->SetColor("_Color", {1, 1, 0, 1});
             s.sprite->material = other;
         }},
        {"a flash material", [](TwoRenderers& s) {
             s.sprite->material = std::make_shared<Material>("HitFlash", MaterialPreset::HitFlash);
             SetOwn(*s.sprite, [](auto& b) { b.SetFloat("_FlashAmount", 0.25f); });
         }},
        {"the piece's block cleared", [](TwoRenderers& s) { s.piece->SetPropertyBlock(MaterialPropertyBlock{}); }},
        {"the piece's cut turned", [](TwoRenderers& s) { SetOwn(*s.piece, [](auto& b) { b.SetVector("_CutDir0", {0, 1, 0, 0}); }); }},
        {"a second cut", [](TwoRenderers& s) {
             SetOwn(*s.piece, [](auto& b) {
                 b.SetInt("_CutCount", 2);
                 b.SetVector("_CutDir1", {0, -1, 0, 0});
             });
         }},
        {"the piece's other side", [](TwoRenderers& s) { SetOwn(*s.piece, [](auto& b) { b.SetFloat("_Side", -1.0f); }); }},
        {"the piece glowing", [](TwoRenderers& s) { SetOwn(*s.piece, [](auto& b) { b.SetFloat("_GlowFade", 0.5f); }); }},
        {"the cut's default from the material", [](TwoRenderers& s) { s.cut->SetVector("_CutPoint0", {0.2f, 0, 0, 0}); }},
        {"the sprite's block copied onto the piece", [](TwoRenderers& s) {
             // Copying the block also drops the piece's own _CutCount and _CutDir0, so the piece
             // changes in tint and in shape.
             SetOwn(*s.sprite, [](auto& b) { b.SetColor("_Color", Color::Green()); });
             MaterialPropertyBlock block;
             s.sprite->GetPropertyBlock(block);
             s.piece->SetPropertyBlock(block);
         }},
        // A pooled piece is drawn again with what was set on it while it was switched off.
        {"the piece glowing once spawned again", [](TwoRenderers& s) {
             s.piece->GetObject().SetActive(false);
             // Drawing while the piece is off lets the cached scene pass over it once. The new
             // glow then has to be picked up on its return, although no draw saw it being set.
             s.system.Draw();
             SetOwn(*s.piece, [](auto& b) { b.SetFloat("_GlowFade", 0.5f); });
             s.piece->GetObject().SetActive(true);
         }},
        {"the sprite given another material while switched off", [](TwoRenderers& s) {
             // The same path as the case above, but through the component's own switch instead of
             // its object's.
             s.sprite->SetEnabled(false);
             s.system.Draw();
             s.sprite->material = s.cut;
             s.sprite->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRenderers kept(true);
        TwoRenderers fresh(false);
        // Fills the caches with the values from before the change; without this frame the first
        // comparison would test nothing.
        kept.world.Frame();
        const std::vector<std::string> before = Drawn(kept.renderer);
        for (TwoRenderers* scene : {&kept, &fresh}) {
            c.change(*scene);
            // Cleared after the change and not before it, because the cases that switch something
            // off draw in the middle of their change.
            scene->renderer.calls.clear();
        }
        // Drawn again within the frame the change came in, then at the next frame.
        kept.system.Draw();
        fresh.system.Draw();
        EXPECT_EQ(Drawn(kept.renderer), Drawn(fresh.renderer));
        // Guards against a change that draws nothing new, where both scenes would agree even if
        // the cache ignored it.
        EXPECT_NE(Drawn(kept.renderer), before) << "the change shows";
        for (TwoRenderers* scene : {&kept, &fresh}) {
            scene->renderer.calls.clear();
            scene->world.Frame();
        }
        // The second comparison catches a value that was right on the first draw but was kept
        // wrongly for the following frame.
        EXPECT_EQ(Drawn(kept.renderer), Drawn(fresh.renderer));
    }
}

}  // namespace
}  // namespace engine
