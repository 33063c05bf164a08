#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/media_player.h"

// A media player that plays nothing and writes down what it was asked: "file <path>", "open",
// "play", "stop", and tags each play with the count of plays so far. Files listed in `unplayable`
// fail to open, like a missing track.
class RecordingPlayer : public MediaPlayer {
  public:
    void setFileName(const GameFile& f) override {
        file = f.path;
        name = f.name;
        log.push_back("file " + f.path.string());
    }
    void open() override {
        log.push_back("open");
        for (const auto& bad : unplayable) {
            if (file == bad) throw GameError(name + ": the music file is missing");
        }
        is_open = true;
    }
    PlayTag play() override {
        log.push_back("play");
        return ++plays;
    }
    PlayTag latestPlay() const override { return plays; }
    void stop() override {
        log.push_back("stop");
        if (!is_open) throw GameError("there is no music playing to stop");
    }
    void setNotice(Notice n) override { notice = std::move(n); }

    std::filesystem::path file;
    std::string name;
    std::vector<std::string> log;
    std::vector<std::filesystem::path> unplayable;
    bool is_open = false;
    PlayTag plays = 0;  // the tag of the latest play
    Notice notice;
};
