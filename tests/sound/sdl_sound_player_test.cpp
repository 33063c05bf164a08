/*
 * Plays cues through SdlSoundPlayer on a chosen SDL audio driver and counts what it reports on
 * standard error. Each test sets the driver first, copies the built sounds to a temporary folder,
 * then opens, plays, releases and reopens the player within one capture, so a repeated message
 * would show as an extra line.
 */
#include "sound/sdl_sound_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const Cues kSomePlay{{CueKind::Launch}, {CueKind::BlockBreak, 1, 2}, {CueKind::WallBounce}};

// SDL's audio driver for one test: "dummy" takes the sound and drops it, as a device would.
struct AudioDriver {
    // The environment belongs to the whole process. Declare this before the player, so that the
    // player is destroyed while the driver is still set.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Polls for about ten seconds at most. A failed ASSERT leaves only this helper, and the calling
// test runs on.
void waitUntilSettled(SdlSoundPlayer& player) {
    player.open();
    for (int i = 0; i < 1000 && !player.settled(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(player.settled());
}

// The lines the player told on standard error while `run` ran.
std::vector<std::string> toldWhile(const std::function<void()>& run) {
    testing::internal::CaptureStderr();
    run();
    const std::string text = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text ended by a newline counts: "a\nb" yields just "a".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// A copy of the built sounds, to spoil.
struct SoundFolder {
    TempFolder folder;
    // Must stay below folder, since members are initialised in declaration order.
    fs::path path = folder.path() / "snd";
    SoundFolder() { fs::copy(ZB_SOUND_FOLDER, path); }
};

}  // namespace

TEST(SdlSoundPlayer, WithoutAudioTheGamePlaysOnAndSaysSoOnce) {
    AudioDriver none("no-such-driver");
    SoundFolder sounds;
    SdlSoundPlayer player(sounds.path);
    const auto told = toldWhile([&] {
        waitUntilSettled(player);
        for (int i = 0; i < 3; ++i) player.play(kSomePlay);
        player.release();
        waitUntilSettled(player);
        player.play(kSomePlay);
    });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("sound effects are off"), std::string::npos) << told[0];
}

TEST(SdlSoundPlayer, AMissingOrDamagedSoundIsNamedOnceAndTheRestPlay) {
    AudioDriver dummy("dummy");
    SoundFolder sounds;
    fs::remove(sounds.path / "wall.wav");
    // This file exists but cannot be decoded, the other way for a sound to fail besides being
    // absent.
    sounds.folder.write("snd/break.wav", "RIFF but not a sound");
    SdlSoundPlayer player(sounds.path);
    const auto told = toldWhile([&] {
        waitUntilSettled(player);
        player.play(kSomePlay);
        // Switched off and on: the same files fail again, unsaid.
        player.release();
        waitUntilSettled(player);
        player.play(kSomePlay);
        // Leaves time for a late message to fall inside the capture.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("wall.wav"), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("break.wav"), std::string::npos) << told[1];
}
