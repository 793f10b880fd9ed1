/*
 * Gives tests a world and builds object pools in it from records written by hand.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/services/ObjectPool.h"

/// A world with an object pool built from the given records.
class PoolFixture {
public:
    game::ObjectPool& AddPool(std::vector<game::Pool> pools, const std::string& objectName = "ObjectPool") {
        engine::SceneObject& object = world.CreateObject(objectName);
        // Inactive while the list is filled in, so the pool starts up with its records complete.
        object.SetActive(false);
        auto* pool = object.AddComponent<game::ObjectPool>();
        pool->poolList = std::move(pools);
        object.SetActive(true);
        return *pool;
    }

    static game::Pool Record(const std::string& tag, int count, const std::string& templateName = {}) {
        game::Pool record;
        record.poolName = tag;
        record.poolCount = count;
        // Without a template name the tag serves as both; Record("Crate", 1, "Barrel") builds a
        // barrel under the tag Crate.
        record.poolObject = templateName.empty() ? tag : templateName;
        return record;
    }

    engine::World world;
};
