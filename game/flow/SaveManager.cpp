/*
 * Keeps the player's record in a single JSON file and sets damaged versions aside before they can
 * be overwritten. `OnCreate` must have claimed the instance and set `filePath` before the other
 * methods are of use. `Load` sorts the file into missing, readable, partly flawed or unusable, and
 * returns a usable record in each case. `SaveCurrentPlayerData` loads the old record first, merges
 * live state over it and passes the result to `Save`.
 */
#include "game/flow/SaveManager.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileServices.h"
#include "engine/io/JsonError.h"
#include "engine/io/RegularFile.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveDataRanges.h"
#include "game/flow/StageManager.h"
#include "game/menu/StatsUpgrade.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<SaveManager> SaveManager::instance;

namespace {

// A save is well under a kilobyte; anything this large is not one.
constexpr std::size_t MaxSaveBytes = std::size_t{1} << 20;

// `symlink_status` does not follow links, so a link whose target is gone still counts as taken. A
// path whose status cannot be found out counts as absent, without throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

void SaveManager::OnCreate() {
    // A manager that loses the claim stops here, so it neither gets a path nor touches the file.
    if (!Singleton::ClaimPersistent(instance, *this)) {
        return;
    }
    filePath = engine::FileServices::In(GetWorld()).Data().FilePath("playerData.json");
    engine::AtomicFile(filePath).RemoveLeftovers();
    // Recorded once; later saves and deletes do not change what `hasSaveFile` reports.
    hadSaveFile = Exists(filePath);
}

// The ranges are applied to a copy, so the caller's record keeps its values even where the file
// gets others. A failed write is logged and not passed on, so callers cannot tell it from a
// success.
void SaveManager::Save(const SaveData& data) {
    try {
        engine::AtomicFile(filePath).Write(engine::Json::WritePretty(SaveDataRanges::Clamped(data)));
    } catch (const std::system_error& error) {
        engine::Log::Error("❌ 데이터 저장 실패: " + filePath.string() + " (" + error.what() + ")");
        return;
    }
    engine::Log::Info("✅ 데이터 저장 완료: " + filePath.string());
}

SaveData SaveManager::Load() {
    const engine::RegularFile::Contents file = engine::RegularFile::Read(filePath, MaxSaveBytes);
    // A missing file is the normal first start: it gets a warning and defaults, with nothing to
    // move aside.
    if (file.status == engine::RegularFile::Status::Missing) {
        engine::Log::Warning("⚠️ 저장된 데이터가 없습니다. 새 데이터 생성");
        return SaveData{};
    }
    // Holds the reader's explanation for a file that was found but not read; a parse error below
    // replaces it, so both cases share the error path at the end.
    std::string reason = file.reason;
    if (file.status == engine::RegularFile::Status::Read) {
        try {
            std::vector<std::string> problems;
            // Flaws in single members are collected in `problems`, and the range check adds to the
            // same list. A `JsonError` instead gives up the whole file.
            SaveData data = engine::Json::ReadEachMember<SaveData>(file.bytes, problems);
            SaveDataRanges::ResetOutOfRange(data, problems);
            // The copy is made before the record is returned, because the next save replaces the
            // file and the flawed values would be lost.
            if (!problems.empty()) {
                KeepCopyAside(file.bytes);
            }
            for (const std::string& problem : problems) {
                engine::Log::Warning("⚠️ 저장 데이터 항목을 기본값으로 읽었습니다: " + filePath.string() + " (" + problem + ")");
            }
            engine::Log::Info("✅ 데이터 불러오기 완료");
            return data;
        } catch (const engine::JsonError& error) {
            reason = error.what();
        }
    }
    engine::Log::Error("❌ 저장 데이터를 읽을 수 없습니다: " + filePath.string() + " (" + reason + ")");
    // After a successful move the next `Load` finds no file and takes the missing path, so the
    // same damage is not reported again.
    MoveAside();
    return SaveData{};
}

// Counts up from 1 until a name is unused: with copies 1 and 2 present it returns
// "playerData.corrupt-3.json". The name is not reserved, so it is used right away by both callers.
std::filesystem::path SaveManager::FreeAsideName() const {
    const std::filesystem::path folder = filePath.parent_path();
    for (int n = 1;; ++n) {
        std::filesystem::path aside = folder / ("playerData.corrupt-" + std::to_string(n) + ".json");
        if (!Exists(aside)) {
            return aside;
        }
    }
}

void SaveManager::MoveAside() const {
    const std::filesystem::path aside = FreeAsideName();
    std::error_code failed;
    // A rename can silently replace an existing target on some platforms, which is why the name is
    // chosen as a free one. If it fails, the damaged file stays in place.
    std::filesystem::rename(filePath, aside, failed);
    if (failed) {
        engine::Log::Error("❌ 손상된 저장 데이터를 옮기지 못했습니다: " + filePath.string() + " (" + failed.message() + ")");
        return;
    }
    engine::Log::Warning("⚠️ 손상된 저장 데이터를 보관했습니다: " + aside.string());
}

void SaveManager::KeepCopyAside(const std::string& contents) {
    // The profile is saved again soon after a load; one copy of each flawed file is enough.
    if (contents == keptAsideContents) {
        return;
    }
    const std::filesystem::path aside = FreeAsideName();
    try {
        engine::AtomicFile(aside).Write(contents);
    } catch (const std::system_error& error) {
        engine::Log::Error("❌ 손상된 저장 데이터를 복사하지 못했습니다: " + filePath.string() + " (" + error.what() + ")");
        return;
    }
    // Remembered only after the write succeeded, so a failed copy is tried again at the next load
    // of the same contents. Just the latest contents are remembered, and only for this manager's
    // lifetime.
    keptAsideContents = contents;
    engine::Log::Warning("⚠️ 손상된 저장 데이터를 보관했습니다: " + aside.string());
}

void SaveManager::Delete() {
    std::error_code error;
    // The result is true only if a file was really removed, so the log line below does not appear
    // when there was none.
    if (!std::filesystem::remove(filePath, error)) {
        return;
    }
    engine::Log::Info("🗑️ 저장 데이터 삭제 완료");
}

void SaveManager::SaveCurrentPlayerData() {
    // Loaded before anything is written, since the members without a live source come from here.
    // It also sets a damaged file aside before `Save` replaces it; with no usable file, `old`
    // holds the defaults, such as level 1 and cost 50 for attack power.
    const SaveData old = Load();
    // The profile must exist: unlike the page and the stage below, it has no stored fallback.
    const CurrencyManager& profile = *CurrencyManager::instance;
    SaveData record;
    record.gold = profile.heldGold;
    record.attackPower = profile.attackPower;
    record.criticalPlusDamage = profile.criticalPlusDamage;
    record.swipeCount = profile.swipeCount;
    record.isTutorialClear = profile.tutorialClear;
    record.chaper1Clear = profile.chaper1Clear;
    record.chaper2Clear = profile.chaper2Clear;
    record.chaper3Clear = profile.chaper3Clear;
    record.chapter1BestStage = profile.chapter1BestStage;
    record.chapter2BestStage = profile.chapter2BestStage;
    record.chapter3BestStage = profile.chapter3BestStage;
    record.userName = profile.userName;
    record.isNameSetting = profile.isNameSetting;

    // The page is optional. Levels and costs are taken together from one source, so a price always
    // matches the level it was stored or shown with.
    const StatsUpgrade* page = StatsUpgrade::instance.Get();
    record.attackPowerLevel = page != nullptr ? page->attackPowerLevel : old.attackPowerLevel;
    record.criticalDamageLevel = page != nullptr ? page->criticalDamageLevel : old.criticalDamageLevel;
    record.swipeCountLevel = page != nullptr ? page->swipeCountLevel : old.swipeCountLevel;
    record.attackPowerCost = page != nullptr ? page->attackPowerCost : old.attackPowerCost;
    record.criticalDamageCost = page != nullptr ? page->criticalDamageCost : old.criticalDamageCost;
    record.swipeCountCost = page != nullptr ? page->swipeCountCost : old.swipeCountCost;

    // A story run's stage, or the menu merely showing Infinity Mode, must not count as its record.
    const StageManager* stage = StageManager::instance.Get();
    const bool infinityRun = stage != nullptr && stage->ranInfinityMode &&
                             ChapterManager::instance->currentChapter == Chapter::InfinityMode;
    // The maximum keeps a shorter run from lowering the record: with 12 stored, a run at stage 9
    // leaves 12 and one at stage 15 stores 15.
    record.infinityModeTopStage = infinityRun ? std::max(old.infinityModeTopStage, stage->currentStage) : old.infinityModeTopStage;
    Save(record);
}

}  // namespace game
