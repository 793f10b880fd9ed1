/*
 * Turns a clip name into a shared clip, decoding the file on the first request and answering later
 * ones from a map. `Load` does the checking, reading and logging, while `Get` alone changes the
 * map. A failure is kept as a null entry, which is what stops a second attempt and a second log
 * line.
 */
#include "engine/audio/AudioClipCache.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/RegularFile.h"

namespace engine {

namespace {

// The longest clip of the game is a few seconds; this is minutes of CD-quality sound.
constexpr std::size_t MaxClipBytes = std::size_t{32} << 20;

// The name becomes part of a path, so both kinds of separator are refused, as is a zero byte, at
// which C path functions would end the string. "step" passes, "ui/step" does not.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

AudioClipCache::AudioClipCache(std::filesystem::path assetsRoot) : soundsFolder(std::move(assetsRoot) / "sounds") {}

std::shared_ptr<const AudioClip> AudioClipCache::Get(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    std::string key(name);
    auto clip = Load(key);
    // Stores a null `clip` as well, so a file that appears after a failed request is not picked up
    // by this cache.
    clips.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& name) const {
    if (!IsPlainName(name)) {
        Log::Error("Sound clip name is not a plain file name: \"" + name + "\"");
        return nullptr;
    }
    const std::filesystem::path path = soundsFolder / (name + ".wav");
    const RegularFile::Contents file = RegularFile::Read(path, MaxClipBytes);
    if (file.status == RegularFile::Status::Missing) {
        Log::Error("Sound clip not found: " + path.string());
        return nullptr;
    }
    if (file.status == RegularFile::Status::Unreadable) {
        Log::Error("Sound clip " + path.string() + " is unreadable: " + file.reason);
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    try {
        // The decoder reports bad channel counts, rates and partial frames as `std::runtime_error`
        // before it builds the clip; the `std::invalid_argument` of the clip's constructor would
        // not be caught here.
        return std::make_shared<const AudioClip>(WavDecoder::Decode(name, bytes));
    } catch (const std::runtime_error& error) {
        Log::Error("Sound clip " + path.string() + " is unreadable: " + error.what());
        return nullptr;
    }
}

}  // namespace engine
