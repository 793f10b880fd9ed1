// A frame of 200 sprites, 10 lines and 20 labels at 540 × 960 with the software renderer: this
// layer (scene walk, sorting, camera mapping, caches) against the bare SDL calls that draw the same
// things, measured alternately in one run so both see the same machine.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// Builds one fixed scene and draws it in two ways: through World and RenderSystem, or as SDL calls
// prepared from a recording of the same scene. BenchContent fills a world, CapturingRenderer
// records one frame of it, and SdlFrame turns that recording into textures, rectangles and
// vertices that Draw replays. The recording must be complete before SdlFrame is built, and the
// content must outlive the frames of its world. The layer is timed with and without real drawing,
// the SDL calls alone, and finally both in alternation.
constexpr int SpriteCount = 200;
constexpr int LineCount = 10;
constexpr int LabelCount = 20;

// For size 96 the centre is 48 and the radius 46. Half of the 3 pixel stroke lies outside the
// radius, reaching 47.5, so the outline just fits the image. The small bar is 96 / 5 = 19 pixels
// high.
std::string FruitSvg(int size, const char* fill) {
    const std::string s = std::to_string(size);
    const std::string r = std::to_string(size / 2 - 2);
    const std::string c = std::to_string(size / 2);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s + "'><circle cx='" + c +
           "' cy='" + c + "' r='" + r + "' fill='" + fill + "' stroke='#202020' stroke-width='3'/><rect x='" + c +
           "' y='2' width='4' height='" + std::to_string(size / 5) + "' fill='#4a2'/></svg>";
}

// The sprites, lines and labels of the benchmark frame, the same in every world it is built in.
struct BenchContent {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::vector<std::string> labels;

    BenchContent() {
        const char* fills[] = {"#e33", "#fb2", "#7c3", "#a4e", "#3ae"};
        const int sizes[] = {96, 128, 80, 112, 64};
        for (int i = 0; i < 5; ++i) {
            sprites.push_back(Sprite::FromSvgText(FruitSvg(sizes[i], fills[i])));
        }
        for (int i = 0; i < LabelCount; ++i) {
            // Mixes Hangul and Latin text, so the font needs glyphs for both: label 0 reads "점수
            // 1000", label 1 "Combo x1", label 2 "점수 1074".
            labels.push_back(i % 2 == 0 ? "점수 " + std::to_string(1000 + i * 37) : "Combo x" + std::to_string(i));
        }
    }

    void Build(World& world, RenderSystem& system) const {
        // The fixed seed gives each world the same scene, which the comparison rests on. Values
        // are drawn in sequence, and braces evaluate left to right, so an added or moved draw
        // shifts all values after it.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        for (int i = 0; i < SpriteCount; ++i) {
            SceneObject& object = world.CreateObject("fruit");
            // Spreads the sprites over x from -2.8 to 2.8 and y from -5 to 5.
            object.GetTransform().SetPosition({unit(random) * 5.6f - 2.8f, unit(random) * 10.0f - 5.0f, 0});
            object.GetTransform().SetRotation(unit(random) * 360.0f);
            const float scale = 0.6f + unit(random) * 0.6f;
            object.GetTransform().SetLocalScale({scale, scale, 1});
            SpriteRenderer* sprite = object.AddComponent<SpriteRenderer>();
            sprite->sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
            sprite->color = {0.7f + unit(random) * 0.3f, 0.7f + unit(random) * 0.3f, 1, 0.6f + unit(random) * 0.4f};
            sprite->sortingOrder = static_cast<int>(unit(random) * 10);
        }
        for (int i = 0; i < LineCount; ++i) {
            LineRenderer* line = world.CreateObject("line").AddComponent<LineRenderer>();
            std::vector<Vector3> points;
            for (int p = 0; p < 8; ++p) {
                points.push_back({-2.5f + p * 0.7f, -4.5f + i * 1.0f + (p % 2) * 0.4f, 0});
            }
            line->SetPositions(points);
            line->startWidth = 0.08f;
            line->endWidth = 0.02f;
            line->startColor = {0.4f, 0.9f, 1, 1};
            line->endColor = {0.4f, 0.9f, 1, 0.2f};
            // Higher than the sprites' orders, which stay around 0 to 10. SdlFrame relies on this
            // when it draws all meshes after all quads.
            line->sortingOrder = 20;
        }
        // The overlay keeps a pointer to this content and reads its labels in each frame. Callers
        // therefore declare the content before the world, so that it is destroyed after it.
        system.AddOverlay([this](IRenderer& renderer) {
            for (int i = 0; i < LabelCount; ++i) {
                TextDraw text;
                text.text = labels[static_cast<std::size_t>(i)];
                text.pixelSize = 24 + (i % 3) * 8;
                text.color = i % 2 == 0 ? Color::White() : Color::Yellow();
                // Four columns 130 pixels apart and, by integer division, five rows 60 pixels
                // apart: label 7 lands at (410, 90) with size 32.
                text.position = {20.0f + (i % 4) * 130.0f, 30.0f + (i / 4) * 60.0f};
                renderer.DrawText(text);
            }
        });
    }
};

// Keeps what the layer asked for, so the bare-SDL frame can draw exactly the same.
class CapturingRenderer : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    // The recording is only appended to, never cleared. A second world frame would add the whole
    // scene again and double the work of the SDL side, so callers run exactly one.
    void DrawQuad(const QuadDraw& quad) override { quads.push_back(quad); }
    void DrawGeometry(const GeometryDraw& geometry) override {
        meshes.push_back({{geometry.vertices.begin(), geometry.vertices.end()}, {geometry.indices.begin(), geometry.indices.end()}});
    }
    void DrawText(const TextDraw& text) override {
        texts.push_back(text);
        strings.emplace_back(text.text);
    }

    // Owns copies of the vertices and indices, so the recording does not depend on the buffers of
    // the draw call.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<QuadDraw> quads;
    std::vector<Mesh> meshes;
    std::vector<TextDraw> texts;
    std::vector<std::string> strings;
};

SDL_Color ToSdl(const Color& color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

// The captured frame as ready-made SDL calls: device textures, rectangles, vertices, label textures.
class SdlFrame {
public:
    // Does the one-time work here, so that Draw has only SDL calls left. The quad textures come
    // from the owner's texture store and are not released by this class, while the label textures
    // are its own. The owner must outlive this object.
    SdlFrame(SdlRenderer& owner, const CapturingRenderer& capture) : renderer(owner.Native()) {
        for (const QuadDraw& quad : capture.quads) {
            Copy copy;
            copy.texture = owner.Textures().Get(*quad.texture, false);
            copy.source = {quad.source.x, quad.source.y, quad.source.width, quad.source.height};
            // A quad's position is its pivot, but SDL wants the top left corner, and the rotation
            // centre relative to that corner. Position (100, 200), size (80, 80) and pivot (0.5,
            // 0.5) give a target at (60, 160) and a centre of (40, 40).
            copy.target = {quad.position.x - quad.pivot.x * quad.size.x, quad.position.y - quad.pivot.y * quad.size.y,
                           quad.size.x, quad.size.y};
            copy.center = {quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
            copy.angle = quad.rotation;
            copy.flip = static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0));
            copy.color = ToSdl(quad.color);
            copies.push_back(copy);
        }
        for (const auto& mesh : capture.meshes) {
            std::vector<SDL_Vertex> vertices;
            for (const Vertex& v : mesh.vertices) {
                vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
            }
            meshes.push_back({vertices, mesh.indices});
        }
        Font font(Font::DefaultPath());
        for (std::size_t i = 0; i < capture.texts.size(); ++i) {
            const TextDraw& text = capture.texts[i];
            const SDL_Color color = ToSdl(text.color.WithAlpha(1.0f));
            // A wrap width of 0 breaks lines only at newlines. The text comes from the recording's
            // own strings, and the surface is needed only until its texture exists.
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font.AtSize(text.pixelSize), capture.strings[i].c_str(), color, 0);
            labels.push_back({SDL_CreateTextureFromSurface(renderer, surface),
                              {text.position.x, text.position.y, static_cast<float>(surface->w), static_cast<float>(surface->h)}});
            SDL_FreeSurface(surface);
        }
    }
    ~SdlFrame() {
        for (const Label& label : labels) {
            SDL_DestroyTexture(label.texture);
        }
    }

    void Draw() const {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (const Copy& copy : copies) {
            // Colour, alpha and blend mode belong to the texture, not to the copy. Quads that
            // share a texture would inherit the tint of the one before if these were not set each
            // time.
            SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
            SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(renderer, copy.texture, &copy.source, &copy.target, copy.angle, &copy.center, copy.flip);
        }
        // Geometry without a texture takes its blend mode from the renderer, so the fading line
        // ends need this.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const auto& [vertices, indices] : meshes) {
            SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        for (const Label& label : labels) {
            SDL_RenderCopyF(renderer, label.texture, nullptr, &label.target);
        }
        // SDL may queue the calls above; presenting flushes them, so their cost falls inside the
        // measured time.
        SDL_RenderPresent(renderer);
    }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_FPoint center{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
    };
    struct Label {
        SDL_Texture* texture;
        SDL_FRect target;
    };

    SDL_Renderer* renderer;
    std::vector<Copy> copies;
    std::vector<std::pair<std::vector<SDL_Vertex>, std::vector<int>>> meshes;
    std::vector<Label> labels;
};

// Sorts its own copy, leaving the caller's samples in order. An even count gives the upper middle
// value: 1, 2, 3, 4 yields 3. There must be at least one sample.
double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void RunLayerFrames(benchmark::State& state, IRenderer& renderer) {
    const BenchContent content;
    World world;
    content.Build(world, world.AddSystem<RenderSystem>(world, renderer));
    // An untimed first frame keeps first-use costs, such as filling caches, out of the loop.
    world.Frame();
    for (auto _ : state) {
        world.Frame();
    }
}

void BM_LayerFrame(benchmark::State& state) {
    auto renderer = SdlRenderer::CreateHeadless(540, 960);
    RunLayerFrames(state, *renderer);
}
BENCHMARK(BM_LayerFrame)->Unit(benchmark::kMillisecond);

// The layer's own share: the same frame with a backend that draws nothing.
void BM_LayerFrameWithoutPixels(benchmark::State& state) {
    NullRenderer renderer(540, 960);
    RunLayerFrames(state, renderer);
}
BENCHMARK(BM_LayerFrameWithoutPixels)->Unit(benchmark::kMicrosecond);

void BM_SdlFrame(benchmark::State& state) {
    const BenchContent content;
    auto renderer = SdlRenderer::CreateHeadless(540, 960);
    CapturingRenderer capture(540, 960);
    World world;
    content.Build(world, world.AddSystem<RenderSystem>(world, capture));
    world.Frame();
    // Built after the single captured frame and declared after the renderer, so its label textures
    // are destroyed while the renderer still exists.
    const SdlFrame frame(*renderer, capture);
    for (auto _ : state) {
        frame.Draw();
    }
}
BENCHMARK(BM_SdlFrame)->Unit(benchmark::kMillisecond);

// Both frames in turn on one renderer; reports the median of each and their ratio.
void BM_LayerOverSdl(benchmark::State& state) {
    const BenchContent content;
    auto renderer = SdlRenderer::CreateHeadless(540, 960);
    CapturingRenderer capture(540, 960);
    World captureWorld;
    content.Build(captureWorld, captureWorld.AddSystem<RenderSystem>(captureWorld, capture));
    captureWorld.Frame();

    // A second world with the same content, since the first one draws into the recording. It
    // shares its renderer with the SDL frame below.
    World world;
    RenderSystem& system = world.AddSystem<RenderSystem>(world, *renderer);
    content.Build(world, system);
    world.Frame();
    const SdlFrame frame(*renderer, capture);

    std::vector<double> layer;
    std::vector<double> sdl;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        world.Frame();
        // One time stamp ends the layer's sample and starts SDL's, so nothing falls between them.
        // The benchmark's own time covers both frames; the split is only in the counters.
        const auto middle = Clock::now();
        frame.Draw();
        const auto end = Clock::now();
        layer.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        sdl.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
    }
    state.counters["layer_median_ms"] = Median(layer);
    state.counters["sdl_median_ms"] = Median(sdl);
    // Divides the two medians, so a few slow frames on either side hardly move it: 6 ms over 5 ms
    // reports 1.2.
    state.counters["ratio"] = Median(layer) / Median(sdl);
    // The counts come from the recording and show how much the SDL side really replays.
    state.counters["quads"] = static_cast<double>(capture.quads.size());
    state.counters["meshes"] = static_cast<double>(capture.meshes.size());
    state.counters["labels"] = static_cast<double>(capture.texts.size());
}
BENCHMARK(BM_LayerOverSdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
