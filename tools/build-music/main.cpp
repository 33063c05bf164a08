// build-music SCORE.txt OUT.mid: turns a score in the game's music text into a MIDI file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/build-music/midi_writer.h"
#include "tools/build-music/score_reader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-music SCORE.txt OUT.mid\n";
        return 2;
    }
    const std::filesystem::path score_path = argv[1];
    const std::filesystem::path out_path = argv[2];
    std::ifstream in(score_path, std::ios::binary);
    if (!in) {
        std::cerr << "build-music: cannot read " << score_path.string() << "\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        const std::string midi = writeMidi(readScore(text, score_path.filename().string()));
        // Written beside the target and renamed, so a failed build never leaves half a file.
        const auto temporary = std::filesystem::path(out_path.string() + ".part");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(midi.data(), static_cast<std::streamsize>(midi.size()));
            if (!out) throw ScoreError("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, out_path);
    } catch (const std::exception& e) {
        std::cerr << "build-music: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
