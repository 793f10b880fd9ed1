/*
 * Picks the per-user folder from a ranked list of candidates and makes it usable the first time it
 * is needed. Choosing creates nothing: FromEnvironment gathers the inputs and ChooseFolder ranks
 * them. Folder then creates and checks the result, and FilePath goes through it, so asking for a
 * file's path can throw as well.
 */
#include "engine/io/PersistentData.h"

#include <cstdlib>
#include <cerrno>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// The view points into the environment itself, so it holds only until the variable is changed.
// Unset and empty variables look the same to the caller.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string_view HomeFolder() {
    const std::string_view home = Variable("HOME");
    if (!home.empty()) {
        return home;
    }
    // The entry sits in static storage that a later passwd lookup may overwrite, so the returned
    // view has to be used up soon.
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

PersistentData::PersistentData(std::filesystem::path folder_) : folder(std::move(folder_)) {}

PersistentData PersistentData::FromEnvironment(const std::filesystem::path& option) {
    return PersistentData(
        ChooseFolder(option, Variable("SLASHFALL_DATA_DIR"), Variable("XDG_DATA_HOME"), HomeFolder()));
}

std::filesystem::path PersistentData::ChooseFolder(const std::filesystem::path& option,
                                                   std::string_view dataDirVariable, std::string_view xdgDataHome,
                                                   std::string_view home) {
    if (!option.empty()) {
        return option;
    }
    if (!dataDirVariable.empty()) {
        return std::filesystem::path(dataDirVariable);
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return std::filesystem::path(xdgDataHome) / "slashfall";
    }
    return std::filesystem::path(home) / ".local" / "share" / "slashfall";
}

const std::filesystem::path& PersistentData::Folder() {
    if (created) {
        return folder;
    }
    const auto unusable = [this](const std::string& reason) {
        return std::runtime_error("the data folder " + folder.string() + " cannot be used: " + reason);
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw unusable(error.message());
    }
    if (!std::filesystem::is_directory(folder, error)) {
        throw unusable(error ? error.message() : "not a folder");
    }
    // The save and the preferences are written as new files beside the old ones.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw unusable(std::error_code(errno, std::generic_category()).message());
    }
    // Set only after every check has passed: a failed call is tried again in full next time, while
    // a success is not checked again.
    created = true;
    return folder;
}

std::filesystem::path PersistentData::FilePath(std::string_view fileName) { return Folder() / fileName; }

}  // namespace engine
