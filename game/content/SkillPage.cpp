/*
 * Lays out the skill page and wires it to one SkillPanel component on the root. Build adds that
 * component first, because the pictures, texts and buttons made afterwards are stored in its
 * fields. Each skill button carries a SkillButton that holds its record and a pointer to the
 * panel. The info panel starts hidden, and its select button and the page's settings button call
 * the panel through handles.
 */
#include "game/content/SkillPage.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/SkillButton.h"
#include "game/combat/SkillManager.h"
#include "game/combat/SkillPanel.h"
#include "game/content/MenuWidgets.h"
#include "game/content/SkillCatalogue.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kButtonSize = 170.0f;
// Distance from one button to the next, so buttons 170 wide leave 30 units between them.
constexpr float kButtonGap = 200.0f;

const Color kPanel = Color(0.05f, 0.07f, 0.12f, 0.85f);
const Color kSelect = Color::FromBytes(67, 160, 71);
const Color kSettings = Color::FromBytes(96, 125, 139);

// A square picture that keeps its sprite's proportions and lets presses through to what lies
// beneath it.
engine::Image& Picture(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, float size) {
    auto* image = MenuWidgets::Rect(parent, name, anchor, position, {size, size}).AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return *image;
}

// Starts empty; the text is filled in later through the returned reference.
engine::Text& Paragraph(SceneObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    engine::Text& text = MenuWidgets::Label(parent, name, "", kTop, position, size, fontSize);
    text.alignment = engine::TextAnchor::UpperLeft;
    return text;
}

// The info panel that a click on a skill fills, hidden until then.
void BuildInfoPanel(SceneObject& root, SkillPanel& panel) {
    SceneObject& info = MenuWidgets::Box(root, "SkillInfoPanel", kTop, {0.0f, -560.0f}, {960.0f, 720.0f}, kPanel);
    panel.skillInfoPanel = &info;
    panel.clickSkillicon = &Picture(info, "ClickSkillIcon", {0.0f, 1.0f}, {40.0f, -40.0f}, 160.0f);
    panel.skillName = &Paragraph(info, "SkillName", {120.0f, -50.0f}, {640.0f, 80.0f}, 60);
    panel.needAttackCountText = &Paragraph(info, "NeedAttackCountText", {120.0f, -130.0f}, {640.0f, 60.0f}, 40);
    // A fixed caption beside the number, so the panel needs no pointer to it.
    Paragraph(info, "NeedAttackCountCaption", {200.0f, -136.0f}, {640.0f, 60.0f}, 32).text = "hits to fill the gauge";
    panel.skillDescription = &Paragraph(info, "SkillDescription", {0.0f, -240.0f}, {880.0f, 80.0f}, 44);
    panel.detailedExplanation = &Paragraph(info, "DetailedExplanation", {0.0f, -330.0f}, {880.0f, 250.0f}, 36);
    const engine::Handle<SkillPanel> self = &panel;
    MenuWidgets::Button(info, "SelectButton", "SELECT", {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 110.0f}, kSelect,
                        [self] { self->SelectSkill(); });
    // Hidden after its children are made and linked, so the panel's fields already point at them
    // when it is first shown.
    info.SetActive(false);
}

}  // namespace

SkillPanel& SkillPage::Build(SceneObject& root, engine::SpriteCache& sprites) {
    auto* panel = root.AddComponent<SkillPanel>();
    MenuWidgets::Label(root, "CurrentSkillCaption", "CURRENT SKILL", kTop, {0.0f, -30.0f}, {600.0f, 60.0f}, 40);
    panel->icon = &Picture(root, "CurrentSkillIcon", kTop, {0.0f, -100.0f}, 190.0f);
    const std::vector<std::shared_ptr<const SkillData>> skills = SkillCatalogue::Build(sprites);
    // A menu built together with the services (started on its own) finds the skill service not
    // yet created; it starts with the first skill, as the service does.
    const bool chosen = SkillManager::instance.IsAlive() && SkillManager::instance->currentSkilldata;
    // front() here and size() - 1 below need at least one record; the catalogue returns five.
    // Without a chosen skill this shows the Multislash icon.
    panel->icon->sprite = chosen ? SkillManager::instance->currentSkilldata->icon : skills.front()->icon;

    // Centres the row: five skills give -200 * 4 / 2 = -400, so the buttons stand at x = -400,
    // -200, 0, 200 and 400.
    const float first = -kButtonGap * static_cast<float>(skills.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float x = first + kButtonGap * static_cast<float>(i);
        SceneObject& box = MenuWidgets::Box(root, ("SkillButton" + std::to_string(i)).c_str(), kTop, {x, -340.0f},
                                            {kButtonSize, kButtonSize}, Color::White());
        box.GetComponent<engine::Image>()->sprite = skills[i]->icon;
        panel->skillButtons.push_back(box.AddComponent<engine::Button>());
        auto* skill = box.AddComponent<SkillButton>();
        skill->skilldata = skills[i];
        skill->skillPanel = panel;
    }
    BuildInfoPanel(root, *panel);
    // The callback captures this handle by value, so it does not depend on the function's locals.
    const engine::Handle<SkillPanel> self = panel;
    MenuWidgets::Button(root, "SettingButton", "SETTINGS", kTop, {0.0f, -1320.0f}, {420.0f, 110.0f}, kSettings,
                        [self] { self->SettingPanel(true); });
    return *panel;
}

}  // namespace game
