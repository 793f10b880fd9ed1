/*
 * Finds a template's children by name and fills them in. The two finders return null for a missing
 * child, and the text and icon setters rest on that, so a template may leave out parts it does not
 * need.
 */
#include "game/combat/PerkLook.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

engine::Text* PerkLook::Label(engine::SceneObject& root, std::string_view name) {
    engine::SceneObject* child = root.FindDescendant(name);
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

engine::Image* PerkLook::Picture(engine::SceneObject& root, std::string_view name) {
    engine::SceneObject* child = root.FindDescendant(name);
    return child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
}

void PerkLook::SetText(engine::SceneObject& root, std::string_view name, const std::string& text) {
    if (engine::Text* label = Label(root, name)) {
        label->text = text;
    }
}

engine::Image* PerkLook::PrepareIcon(engine::SceneObject& root, std::string_view name) {
    engine::Image* icon = Picture(root, name);
    if (icon != nullptr) {
        // Makes the picture visible without choosing its sprite, which stays the caller's task.
        icon->SetEnabled(true);
        icon->preserveAspect = true;
    }
    return icon;
}

void PerkLook::SetGradeSprite(engine::Image& image, Grade grade, const GradeSprites& sprites) {
    // There is no default branch: a value outside the four grades falls through with the old
    // sprite and still reaches the type change below.
    switch (grade) {
        case Grade::Normal:
            image.sprite = sprites.normal;
            break;
        case Grade::Rare:
            image.sprite = sprites.rare;
            break;
        case Grade::Legendary:
            image.sprite = sprites.legendary;
            break;
        case Grade::Mythic:
            image.sprite = sprites.mythic;
            break;
    }
    image.type = engine::ImageType::Sliced;
}

}  // namespace game
