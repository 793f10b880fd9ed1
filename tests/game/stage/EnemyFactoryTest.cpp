/*
 * Builds a small world with a pool and an enemy factory on one object, then asks the factory for
 * enemies. Each template carries a probe that records its placement at enable time, so the tests
 * can tell a placement made before enabling from one made after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/services/ObjectPool.h"

namespace game {
namespace {

// Remembers where its object stood when it was enabled.
class PlacementProbe : public engine::Component {
public:
    void OnEnable() override {
        position = GetTransform().Position();
        rotation = GetTransform().Rotation();
    }
    engine::Vector3 position;
    // Starts at a value that differs from the 30 degrees the test asks for, so a probe that was
    // never enabled fails the check.
    float rotation = -1.0f;
};

struct FactoryFixture {
    explicit FactoryFixture(std::vector<EnemyFactory::EnemyPrefabData> list) {
        for (const char* name : {"RedApple", "GreenApple", "Banana"}) {
            world.RegisterTemplate(name, [](engine::SceneObject& root) {
                root.AddComponent<PlacementProbe>();
                root.AddComponent<Enemy>();
            });
        }
        engine::SceneObject& holder = world.CreateObject("Services");
        // The holder stays off until the pool records and the prefab list are filled in, so
        // whatever its components do on activation finds both complete.
        holder.SetActive(false);
        auto* pool = holder.AddComponent<ObjectPool>();
        for (const char* tag : {"RedApple", "GreenApple", "Banana"}) {
            Pool record;
            record.poolCount = 1;
            record.poolName = tag;
            record.poolObject = tag;
            pool->poolList.push_back(record);
        }
        factory = holder.AddComponent<EnemyFactory>();
        factory->enemyPrefabs = std::move(list);
        holder.SetActive(true);
    }

    engine::World world;
    EnemyFactory* factory = nullptr;
};

TEST(EnemyFactory, FirstEntryOfAKindWinsAndTheEnemyIsPlacedBeforeItIsEnabled) {
    // Apple is listed twice; RedApple must win on all three rounds, so a last-entry or alternating
    // choice would show up as GreenApple.
    FactoryFixture f({{EnemyType::Apple, "RedApple"}, {EnemyType::Apple, "GreenApple"}, {EnemyType::Banana, "Banana"}});
    for (int i = 0; i < 3; ++i) {
        Enemy* apple = f.factory->CreateEnemy(EnemyType::Apple, {1.5f, 7.0f, 0.0f}, 30.0f);
        ASSERT_NE(apple, nullptr);
        EXPECT_EQ(apple->GetObject().Name(), "RedApple(Clone)");
        // The probe is read instead of the enemy's transform, which would also match if the
        // placement came after enabling.
        const auto* probe = apple->GetObject().GetComponent<PlacementProbe>();
        EXPECT_FLOAT_EQ(probe->position.x, 1.5f);
        EXPECT_FLOAT_EQ(probe->position.y, 7.0f);
        EXPECT_FLOAT_EQ(probe->rotation, 30.0f);
    }
}

TEST(EnemyFactory, KindWithoutATemplateLogsItsNameAndGivesNone) {
    FactoryFixture f({{EnemyType::Apple, "RedApple"}});
    engine::LogCapture log;
    EXPECT_EQ(f.factory->CreateEnemy(EnemyType::Coconut, {}, 0.0f), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[EnemyFactory] 해당 타입의 프리팹이 없습니다: Coconut"));
}

}  // namespace
}  // namespace game
