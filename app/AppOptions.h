#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the command line asks of the game.
struct AppOptions {
    /// A headless run that writes a screenshot but names no limit stops after this many frames
    /// (or at its --screenshot-frame), once the scene has had time to settle.
    static constexpr long HeadlessScreenshotFrames = 120;

    bool headless = false;
    /// Stop after this many frames (0: run until the window closes or the process is stopped).
    long frames = 0;
    /// Stop after this many seconds of the game's clock, simulated in headless runs (0: no limit).
    double seconds = 0.0;
    std::string inputScript;
    std::string screenshotPath;
    /// The frame whose picture is written (0: the last frame of the run).
    long screenshotFrame = 0;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string scene;
    bool help = false;
    /// Headless: fill the pixels of every frame, not only of the pictures written (no option on
    /// the command line: for checking that skipping the others changes no picture).
    bool fillEveryFrame = false;
};

/// The result of reading the command line: the options, or a one-line error.
struct AppOptionsResult {
    std::optional<AppOptions> options;
    std::string error;
};

/// Reads the arguments after the program name.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& arguments);

/// The usage text printed by --help and after a bad option.
std::string AppUsage();
