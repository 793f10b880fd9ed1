#pragma once

namespace engine {
class World;
}

/// Registers every template and scene of the game with the world; the app calls it once at start.
void RegisterGameContent(engine::World& world);
