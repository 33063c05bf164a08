// build-music SCORE.txt OUT.mid: turns a score in the game's music text into a MIDI file.
#include <filesystem>
#include <iostream>
#include <string>

#include "music/score/midi_writer.h"
#include "music/score/score_reader.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-music SCORE.txt OUT.mid\n";
        return 2;
    }
    const std::filesystem::path score_path = argv[1];
    try {
        const std::string text = readFileBytes(GameFile::atPath(score_path));
        const std::string midi = writeMidi(readScore(text, score_path.filename().string()));
        // Saved whole or not at all, so a failed build never leaves half a file.
        saveFileSafely(GameFile::atPath(argv[2]), midi, MissingFolders::Refuse);
    } catch (const std::exception& e) {
        std::cerr << "build-music: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
