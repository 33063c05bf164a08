#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/media_player.h"

// A media player that plays nothing and writes down what it was asked: "file <path>", "open",
// "play", "stop". Files listed in `unplayable` fail to open, like a missing track.
class RecordingPlayer : public MediaPlayer {
public:
    void setFileName(const std::filesystem::path& path) override {
        file = path;
        log.push_back("file " + path.string());
    }
    void open() override {
        log.push_back("open");
        for (const auto& bad : unplayable) {
            if (file == bad) throw GameError("Cannot open \"" + file.string() + "\"");
        }
        is_open = true;
    }
    void play() override { log.push_back("play"); }
    void stop() override {
        log.push_back("stop");
        if (!is_open) throw GameError("No track is open");
    }
    void setNotice(Notice n) override { notice = std::move(n); }

    std::filesystem::path file;
    std::vector<std::string> log;
    std::vector<std::filesystem::path> unplayable;
    bool is_open = false;
    Notice notice;
};
