#include "engine/io/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {
namespace {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

Resources::Resources(std::filesystem::path folder_) : folder(std::move(folder_)) {}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    const std::filesystem::path relative(path);
    const std::filesystem::path directory = folder / relative.parent_path();
    const std::filesystem::path stem = relative.filename();
    std::vector<std::filesystem::path> matches;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().stem() == stem) {
            matches.push_back(entry->path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    std::sort(matches.begin(), matches.end());
    if (matches.size() > 1) {
        Log::Warning("Several files match the resource " + std::string(path) + "; using " +
                     matches.front().filename().string());
    }
    return matches.front();
}

const std::vector<std::uint8_t>* Resources::Load(std::string_view path) {
    if (const auto cached = cache.find(path); cached != cache.end()) {
        return &cached->second;
    }
    const std::optional<std::filesystem::path> file = Find(path);
    if (!file) {
        return nullptr;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
    if (!bytes) {
        return nullptr;
    }
    return &cache.emplace(std::string(path), std::move(*bytes)).first->second;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const std::vector<std::uint8_t>* bytes = Load(path);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return *bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::vector<std::uint8_t>* bytes = Load(path);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

void Resources::Unload(std::string_view path) {
    if (const auto cached = cache.find(path); cached != cache.end()) {
        cache.erase(cached);
    }
}

}  // namespace engine
