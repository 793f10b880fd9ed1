/*
 * Turns resource names into files below one folder and keeps what was read in a cache. LoadBytes
 * and LoadText both go through Load, which tries the cache, lets Find check the path and pick a
 * file, then reads it under the kind's size limit. Only successful reads are cached, so a missing
 * or unreadable resource is looked for again on the next request. Callers get copies, which stay
 * valid after Unload.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/RegularFile.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t MaxTextBytes = std::size_t{4} << 20;
constexpr std::size_t MaxBytesBytes = std::size_t{16} << 20;

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // The `<=` catches a trailing slash: for "a/" the first part is "a" and start becomes 2, equal
    // to the size, so one more round sees an empty part and refuses it. For "a" start becomes 2,
    // past the size of 1, and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    // Hidden files are the editors' and the system's, never the game's.
    return path[path.rfind('/') + 1] != '.';
}

}  // namespace

Resources::Resources(std::filesystem::path folder_) : folder(std::move(folder_)) {}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, Kind kind) const {
    // Has to come before the join with `folder`: joining an absolute path would discard the
    // folder, and ".." parts could climb out of it.
    if (!IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    // Each kind's own extension first: a table blob is .bytes, every text the game ships is .json.
    static constexpr std::array<std::string_view, 3> TextOrder{".json", ".txt", ".bytes"};
    static constexpr std::array<std::string_view, 3> BytesOrder{".bytes", ".json", ".txt"};
    const std::filesystem::path base = folder / std::filesystem::path(path);
    std::vector<std::filesystem::path> matches;
    for (const std::string_view extension : kind == Kind::Text ? TextOrder : BytesOrder) {
        std::filesystem::path candidate = base;
        // Appends to the name as it stands, so a dot in it survives: "Boss.v2" becomes
        // "Boss.v2.json", where replace_extension would give "Boss.json".
        candidate += extension;
        // A link is a match even when it leads nowhere readable, so that the read can say why.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error)) &&
            !std::filesystem::is_directory(candidate, error)) {
            matches.push_back(std::move(candidate));
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    if (matches.size() > 1) {
        Log::Warning("Several files match the resource " + std::string(path) + "; using " +
                     matches.front().filename().string());
    }
    return matches.front();
}

const std::string* Resources::Load(std::string_view path, Kind kind) {
    if (const auto cached = cache.find(path); cached != cache.end()) {
        return &cached->second;
    }
    const std::optional<std::filesystem::path> file = Find(path, kind);
    if (!file) {
        return nullptr;
    }
    RegularFile::Contents contents = RegularFile::Read(*file, kind == Kind::Text ? MaxTextBytes : MaxBytesBytes);
    // Missing is an error here too: Find saw an entry, so this is a link leading nowhere or a file
    // removed since.
    if (contents.status != RegularFile::Status::Read) {
        Log::Error("Resource " + std::string(path) + " is unreadable: " + file->string() + " (" + contents.reason + ")");
        return nullptr;
    }
    // Map entries do not move when others are added, so the pointer holds until this path is
    // unloaded.
    return &cache.emplace(std::string(path), std::move(contents.bytes)).first->second;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const std::string* bytes = Load(path, Kind::Bytes);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string* text = Load(path, Kind::Text);
    if (text == nullptr) {
        return std::nullopt;
    }
    return *text;
}

void Resources::Unload(std::string_view path) {
    if (const auto cached = cache.find(path); cached != cache.end()) {
        cache.erase(cached);
    }
}

}  // namespace engine
