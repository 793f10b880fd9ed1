/*
 * Gives tests real files in a folder of their own. Write takes a path relative to that folder and
 * returns the full path, ready to be passed to the code under test or back to Read. The folder
 * lives exactly as long as the object, so paths taken from it must not be used afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "slashfall-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
        // null character.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path = name.data();
    }
    ~TempFolder() {
        // With an error_code a failed cleanup is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view contents) const {
        // An absolute argument would replace the folder in this join, so callers pass relative
        // paths.
        const std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    // Lists direct children only, in no particular order; sort the result before comparing it with
    // a list.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path;
};
