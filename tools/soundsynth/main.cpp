// Writes the game's synthesised sound clips: soundsynth <output folder>
#include <exception>
#include <iostream>

#include "tools/soundsynth/SoundSynth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth <output folder>\n";
        return 2;
    }
    try {
        soundsynth::SoundSynth::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "soundsynth: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
