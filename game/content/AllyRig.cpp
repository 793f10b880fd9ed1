/*
 * Builds the shadow clone and the three pets as inactive scene objects, stores them in the
 * PerkManager, and registers the templates of two pet bullets. Build reaches the player through
 * the swipe, because each pet is placed relative to it and keeps a pointer to it. Pets and bullets
 * are tied together by name alone: a pet's bulletName has to equal the tag its bullet template is
 * registered under. Objects are deactivated as the last step of their setup, so the perks receive
 * them fully wired.
 */
#include "game/content/AllyRig.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Animator.h"
#include "game/combat/IcePetBullet.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Pet.h"
#include "game/combat/PetBullet.h"
#include "game/combat/Player.h"
#include "game/combat/ShadowNinja.h"
#include "game/combat/Swipe.h"
#include "game/content/TemplateParts.h"
#include "game/services/Returntopool.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The clone draws just under the player, the pets and their shots over the fruit.
constexpr int kCloneOrder = 19;
constexpr int kPetOrder = 22;
constexpr int kBulletOrder = 21;
constexpr Vector3 kCloneStart{-1.5f, -3.2f, 0.0f};
// A bullet that meets nothing has left the field by then.
constexpr float kBulletSeconds = 2.0f;

struct PetRow {
    const char* name;
    const char* sprite;
    Vector3 followOffset;
    const char* bulletName;
    float attackPower;
};

// The dagger pet shoots the homing dagger, which aims and hits by itself.
constexpr PetRow kPets[] = {
    {"Pet", "Fairy.svg", {-0.9f, 1.0f, 0.0f}, "PetBullet", 10.0f},
    {"IcePet", "IceFairy.svg", {0.9f, 1.0f, 0.0f}, "IcePetBullet", 5.0f},
    {"DaggerPet", "DaggerFairy.svg", {0.0f, 1.6f, 0.0f}, "Dagger", 0.0f},
};

using Parts = TemplateParts;

SceneObject& BuildClone(engine::World& world, engine::SpriteCache& sprites) {
    SceneObject& clone = world.CreateObject("ShadowNinja");
    clone.GetTransform().SetPosition(kCloneStart);
    Parts::Look(clone, sprites, "Ninja.svg", kCloneOrder)->color = engine::Color(0.25f, 0.1f, 0.4f, 0.75f);
    auto* anim = clone.AddComponent<Animator>();
    anim->poses = {{Player::HashAttack, sprites.Load("NinjaAttack.svg"), 0.25f},
                   {Player::HashWall, sprites.Load("NinjaWall.svg"), 0.4f}};
    // The clone carries a Player of its own, so the scene holds two of them; code that wants the
    // real avatar has to reach it as Build does, through the swipe.
    auto* avatar = clone.AddComponent<Player>();
    avatar->wallLayer = Parts::Mask(world, "Wall");
    avatar->groundLayer = Parts::Mask(world, "Ground");
    avatar->topLayer = Parts::Mask(world, "Top");
    // The clone only slashes; the daggers stay the player's.
    avatar->autoSpawnDaggers = false;
    auto* shadow = clone.AddComponent<ShadowNinja>();
    shadow->SetStretchPrefab("Sheath");
    // Its cut is critical only while a swipe shows the critical marks.
    shadow->SetRequireMidpointActive(true);
    clone.SetActive(false);
    return clone;
}

// The same followOffset places the pet now and is handed to Pet for later, so the two agree from
// the start. With the player at (0, -3), IcePet starts at (0.9, -2).
SceneObject& BuildPet(engine::World& world, engine::SpriteCache& sprites, const PetRow& row, SceneObject& player) {
    SceneObject& pet = world.CreateObject(row.name);
    pet.GetTransform().SetPosition(player.GetTransform().Position() + row.followOffset);
    pet.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    Parts::Look(pet, sprites, row.sprite, kPetOrder);
    auto* shooter = pet.AddComponent<Pet>();
    shooter->player = &player;
    shooter->followOffset = row.followOffset;
    shooter->firePoint = &pet;
    shooter->bulletName = row.bulletName;
    shooter->attackPower = row.attackPower;
    pet.SetActive(false);
    return pet;
}

// The cache is captured by shared_ptr and so lives as long as the template, but tag and file are
// captured as bare pointers: pass string literals or other text that outlives the template. The
// tag serves twice, as the template's name and as the pool tag given to Returntopool, which keeps
// the two equal.
template <class Bullet>
void RegisterBullet(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites, const char* tag,
                    const char* file) {
    world.RegisterTemplate(tag, [sprites, tag, file](SceneObject& root) {
        Parts::Look(root, *sprites, file, kBulletOrder);
        root.GetTransform().SetLocalScale({0.6f, 0.6f, 1.0f});
        root.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
        auto* touch = root.AddComponent<engine::CircleCollider>();
        touch->SetRadius(0.2f);
        touch->SetTrigger(true);
        root.AddComponent<Bullet>();
        root.AddComponent<Returntopool>(tag)->time = kBulletSeconds;
    });
}

}  // namespace

void AllyRig::Build(engine::World& world, engine::SpriteCache& sprites, PerkManager& perks) {
    SceneObject& player = perks.swipe->player->GetObject();
    perks.shadowNinja = &BuildClone(world, sprites);
    // These indexes follow the row order of kPets, so moving a row there would hand a perk the
    // wrong pet.
    perks.pet = &BuildPet(world, sprites, kPets[0], player);
    perks.icePet = &BuildPet(world, sprites, kPets[1], player);
    perks.daggerPet = &BuildPet(world, sprites, kPets[2], player);
}

void AllyRig::RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites) {
    RegisterBullet<PetBullet>(world, sprites, "PetBullet", "PetBullet.svg");
    RegisterBullet<IcePetBullet>(world, sprites, "IcePetBullet", "IcePetBullet.svg");
}

}  // namespace game
