#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flow/SaveData.h"

namespace game {

/// Reads and writes the save file "playerData.json" in the persistent data folder. Every write
/// replaces the file atomically, so a crash mid-save leaves the old file, and holds each member
/// inside its range, so every file written reads back. Only a regular file up to 1 MiB is read.
/// A file that cannot be read or does not parse is logged at error level and moved aside under
/// a new name (an existing file is never overwritten), and the defaults are used. A file with
/// members of the wrong type or out of range is copied aside; those members take their
/// defaults with one warning each naming them, the others are kept. Leftovers of writes killed
/// before their rename are removed at creation. Kept across scene loads; the first one created
/// wins.
class SaveManager : public engine::Component {
public:
    static engine::StrongHandle<SaveManager> instance;

    /// Writes `data`, held inside the members' ranges, as the whole file, pretty-printed; a failed
    /// write is logged at error level.
    void Save(const SaveData& data);
    /// The stored record, or a new default record when there is no usable file.
    SaveData Load();
    /// Removes the file.
    void Delete();
    /// Writes the live profile with the stat page's levels and prices (the stored ones when no
    /// page has existed). The Infinity Mode top stage is raised to the last stage controller's
    /// stage only when that controller ran Infinity Mode and Infinity Mode is still chosen.
    void SaveCurrentPlayerData();
    /// Whether the file existed when this manager was created.
    bool hasSaveFile() const { return hadSaveFile; }

    void OnCreate() override;

private:
    /// The first free name "playerData.corrupt-N.json" beside the file.
    std::filesystem::path FreeAsideName() const;
    /// Moves an unusable file aside under a free name.
    void MoveAside() const;
    /// Writes a copy of a file whose flawed members took defaults under a free name, once per content.
    void KeepCopyAside(const std::string& contents);

    std::filesystem::path filePath;
    bool hadSaveFile = false;
    std::string keptAsideContents;
};

}  // namespace game
