#include "music/fluid_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "tests/music/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Results = std::vector<PlaybackResult>;

// A generous bound: notices come within a fraction of a second, but a busy machine may be slow.
constexpr auto kNoticeBound = 60s;

// Collects the notices that arrive on the player's own thread.
class Notices {
  public:
    MediaPlayer::Notice sink() {
        return [this](PlaybackResult r, MediaPlayer::PlayTag tag) {
            std::lock_guard lock(mutex_);
            results_.push_back(r);
            tags_.push_back(tag);
            arrived_.notify_all();
        };
    }
    // The first `count` notices, or whatever came before the bound ran out.
    Results waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, kNoticeBound, [&] { return results_.size() >= count; });
        return results_;
    }

    // The play each notice came from, in order.
    std::vector<MediaPlayer::PlayTag> tags() {
        std::lock_guard lock(mutex_);
        return tags_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    Results results_;
    std::vector<MediaPlayer::PlayTag> tags_;
};

class FluidPlayerTest : public ::testing::Test {
  protected:
    FluidPlayerTest() {
        folder.write("mid/short.mid", midi_bytes::oneNote(kShortSeconds));
        folder.write("mid/long.mid", midi_bytes::oneNote(600));
        player.setNotice(notices.sink());
    }
    void openAndPlay(const char* name) {
        player.setFileName(GameFile::atPath(folder.path() / "mid" / name));
        player.open();
        player.play();
    }

    static constexpr double kShortSeconds = 0.5;
    TempFolder folder;
    Notices notices;
    FluidPlayer player{AudioOutput::Silent};
};

TEST_F(FluidPlayerTest, ShortTrackPlaysForItsLengthThenEndsNormally) {
    const auto start = std::chrono::steady_clock::now();
    openAndPlay("short.mid");
    EXPECT_EQ(notices.waitFor(1), Results{PlaybackResult::EndedNormally});
    // Without a device the clock paces the track: its end cannot come early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 0.9 * kShortSeconds * 1s);
}

// Held at start-up, the player loads nothing and its play waits; released, the play runs.
TEST_F(FluidPlayerTest, AHeldPlayerWaitsForTheReleaseThenPlays) {
    player.holdLoading();
    openAndPlay("short.mid");
    std::this_thread::sleep_for(3 * kShortSeconds * 1s);
    EXPECT_TRUE(notices.tags().empty()) << "the play ran while loading was held";
    player.releaseLoading();
    EXPECT_EQ(notices.waitFor(1), Results{PlaybackResult::EndedNormally});
}

// FluidSynth and ALSA would fill the console while looking for a device that is not there; the
// game says it in one line instead.
TEST(FluidPlayerDevice, WithOrWithoutADeviceTheTrackTakesItsRealLengthAndTheConsoleSaysOneLine) {
    TempFolder folder;
    folder.write("short.mid", midi_bytes::oneNote(0.5));
    Notices notices;
    testing::internal::CaptureStderr();
    {
        FluidPlayer player(AudioOutput::Device);  // the clock alone on a machine without one
        player.setNotice(notices.sink());
        player.setFileName(GameFile::atPath(folder.path() / "short.mid"));
        const auto start = std::chrono::steady_clock::now();
        player.open();
        player.play();
        EXPECT_EQ(notices.waitFor(1), Results{PlaybackResult::EndedNormally});
        EXPECT_GE(std::chrono::steady_clock::now() - start, 0.45s);
    }
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(console.empty() ||
                console == "zelvon-block: no sound device: the game plays silently\n")
        << console;
}

TEST_F(FluidPlayerTest, OpeningAnotherTrackSupersedesThePlayingOne) {
    openAndPlay("long.mid");
    const MediaPlayer::PlayTag first = player.latestPlay();
    openAndPlay("short.mid");
    EXPECT_EQ(notices.waitFor(2),
              (Results{PlaybackResult::Superseded, PlaybackResult::EndedNormally}));
    // Each notice names its own play, so the game can tell a late one from the current one.
    EXPECT_EQ(notices.tags(), (std::vector<MediaPlayer::PlayTag>{first, player.latestPlay()}));
    EXPECT_NE(first, player.latestPlay());
}

TEST_F(FluidPlayerTest, PlayingAgainSupersedesThePlayInProgress) {
    openAndPlay("short.mid");
    player.play();
    EXPECT_EQ(notices.waitFor(2),
              (Results{PlaybackResult::Superseded, PlaybackResult::EndedNormally}));
}

TEST_F(FluidPlayerTest, StopAbortsAndTheTrackStaysOpenToPlayAgain) {
    openAndPlay("long.mid");
    player.stop();
    player.play();  // the long track again, from its start
    player.stop();
    EXPECT_EQ(notices.waitFor(2), (Results{PlaybackResult::Aborted, PlaybackResult::Aborted}));
}

TEST_F(FluidPlayerTest, StoppingAnEndedTrackSendsNoSecondNotice) {
    openAndPlay("short.mid");
    ASSERT_EQ(notices.waitFor(1), Results{PlaybackResult::EndedNormally});
    player.stop();
    openAndPlay("short.mid");
    EXPECT_EQ(notices.waitFor(2),
              (Results{PlaybackResult::EndedNormally, PlaybackResult::EndedNormally}));
}

TEST_F(FluidPlayerTest, StopOrPlayWithNothingOpenIsAnError) {
    EXPECT_THROW(player.stop(), GameError);
    EXPECT_THROW(player.play(), GameError);
}

struct BadTrack {
    const char* what;
    bool write;
    std::string bytes;
};

class FluidPlayerBadFiles : public FluidPlayerTest,
                            public ::testing::WithParamInterface<BadTrack> {};

TEST_P(FluidPlayerBadFiles, FailToOpenClosingThePlayingTrackAndThePlayerGoesOn) {
    const auto& c = GetParam();
    if (c.write) folder.write("mid/bad.mid", c.bytes);
    openAndPlay("long.mid");

    player.setFileName(GameFile::atPath(folder.path() / "mid" / "bad.mid"));
    try {
        player.open();
        FAIL() << c.what << " opened";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.mid"), std::string::npos) << e.what();
    }
    EXPECT_THROW(player.stop(), GameError) << "nothing is open after a failed open";

    openAndPlay("short.mid");
    EXPECT_EQ(notices.waitFor(2),
              (Results{PlaybackResult::Superseded, PlaybackResult::EndedNormally}));
}

const std::string kGood = midi_bytes::oneNote(0.5);

INSTANTIATE_TEST_SUITE_P(Cases, FluidPlayerBadFiles,
                         ::testing::Values(BadTrack{"missing", false, ""},
                                           BadTrack{"empty", true, ""},
                                           BadTrack{"truncated", true, kGood.substr(0, 30)},
                                           BadTrack{"not MIDI", true, "RIFF....WAVEfmt data"}));

TEST(FluidPlayerSoundFont, NoSoundFontIsAnErrorThatSaysWhatToInstall) {
    TempFolder folder;
    folder.write("mid/short.mid", midi_bytes::oneNote(0.5));
    FluidPlayer player(AudioOutput::Silent, {folder.path() / "none.sf2"});
    player.setFileName(GameFile::atPath(folder.path() / "mid" / "short.mid"));
    try {
        player.open();
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "no General MIDI SoundFont found: install timgm6mb-soundfont");
    }
}

TEST(FluidPlayerSoundFont, AnUnloadableSoundFontFailsThePlay) {
    TempFolder folder;
    folder.write("broken.sf2", "RIFF, but no SoundFont");
    folder.write("mid/short.mid", midi_bytes::oneNote(0.5));
    Notices notices;
    FluidPlayer player(AudioOutput::Silent, {folder.path() / "broken.sf2"});
    player.setNotice(notices.sink());
    player.setFileName(GameFile::atPath(folder.path() / "mid" / "short.mid"));
    // Loading runs in the background: the play either fails there, or the next open reports it.
    try {
        player.open();
        player.play();
        EXPECT_EQ(notices.waitFor(1), Results{PlaybackResult::Failed});
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.sf2"), std::string::npos) << e.what();
    }
}

// Also while its loading is still held at start-up: the player's thread must not wait on.
TEST(FluidPlayerLifetime, DestroyingAPlayingPlayerReturnsWithoutANotice) {
    TempFolder folder;
    folder.write("long.mid", midi_bytes::oneNote(600));
    for (bool held : {false, true}) {
        Notices notices;
        {
            FluidPlayer player(AudioOutput::Silent);
            player.setNotice(notices.sink());
            if (held) player.holdLoading();
            player.setFileName(GameFile::atPath(folder.path() / "long.mid"));
            player.open();
            player.play();
        }
        EXPECT_TRUE(notices.waitFor(0).empty()) << (held ? "held" : "loaded");
    }
}

}  // namespace
