/*
 * Feeds hand-made MIDI bytes to parseMidi and paths to loadMidiFile, then checks event times,
 * total length and error texts. The valid inputs bring delta times, tempo changes and running
 * status together, and their results are compared in seconds. The broken inputs share one
 * parameterized test, which expects a GameError that names both the file and the reason. The last
 * two tests cover a path with nothing there and a path that is a folder.
 */
#include "music/midi_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/error.h"
#include "tests/music/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace midi_bytes;

TEST(MidiFile, TempoChangesMoveEveryLaterEventOnTheClock) {
    // Conductor: 120 bpm, then 60 bpm from tick 960 (one second in).
    const auto conductor =
        track(variable(0) + bytes({0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + variable(960) +
              bytes({0xFF, 0x51, 3, 0x0F, 0x42, 0x40}) + variable(0) + kEndOfTrack);
    // Notes under running status: the second and third messages omit their status byte.
    const auto notes =
        track(variable(480) + bytes({0x91, 64, 90}) + variable(960) + bytes({64, 0}) +
              variable(480) + bytes({67, 80}) + variable(0) + kEndOfTrack);
    // The file has 480 ticks to a beat, so tick 960 is at 1.0 s and each later beat lasts a full
    // second. The notes fall at ticks 480, 1440 and 1920, which gives 0.5, 2.0 and 3.0 s. The
    // tempo track must apply to the notes although they are in another track.
    const auto sequence = parseMidi(file({conductor, notes}), "t.mid");

    // Tempo and end marks shape the clock but are not counted among the events.
    ASSERT_EQ(sequence.events.size(), 3u);
    EXPECT_DOUBLE_EQ(sequence.events[0].seconds, 0.5);
    EXPECT_DOUBLE_EQ(sequence.events[1].seconds, 1.0 + 0.5 * 2);  // 480 ticks at the slow tempo
    EXPECT_DOUBLE_EQ(sequence.events[2].seconds, 2.0 + 0.5 * 2);
    EXPECT_EQ(sequence.events[1].status, 0x91);
    EXPECT_EQ(sequence.events[1].data1, 64);
    EXPECT_EQ(sequence.events[2].data1, 67);
    EXPECT_EQ(sequence.events[2].data2, 80);
    EXPECT_DOUBLE_EQ(sequence.length_seconds, 3.0);
}

TEST(MidiFile, LengthRunsToTheLastEndMarkEvenPastTheLastNote) {
    const auto notes = track(variable(0) + bytes({0x90, 60, 100}) + variable(480) +
                             bytes({0x80, 60, 0}) + variable(1440) + kEndOfTrack);
    // With no tempo event the default of 960 ticks a second holds: 480 + 1440 = 1920 ticks make
    // 2.0 s, though the note is released at 0.5 s.
    EXPECT_DOUBLE_EQ(parseMidi(file({notes}, 0), "t.mid").length_seconds, 2.0);
}

struct BadFile {
    const char* what;
    std::string bytes;
    // A fragment that must occur somewhere in the message, so the rest of the wording may change
    // freely.
    const char* message_part;
};

class MidiFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(MidiFileErrors, BrokenFilesAreClearErrorsNamingTheFile) {
    const auto& c = GetParam();
    try {
        parseMidi(c.bytes, "/game/mid/proje4.mid");
        FAIL() << c.what << " was accepted";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("/game/mid/proje4.mid"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
    }
}

const std::string kGood = oneNote(0.5);

// The header cut falls inside the 14-byte header chunk. The track cut drops the end mark, its
// delta time and the last byte of the note-off, while the track's stated size still counts them.
// 0xE728 has its top bit set, which marks a timecode division. The last case has a delta time that
// still continues after four bytes, the most the format allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidiFileErrors,
    ::testing::Values(
        BadFile{"empty", "", "empty"},
        BadFile{"text", "This is not music at all\r\n", "not a Standard MIDI File"},
        BadFile{"a WAV file", "RIFF\x24\x00\x00\x00WAVEfmt ", "not a Standard MIDI File"},
        BadFile{"cut in the header", kGood.substr(0, 10), "truncated"},
        BadFile{"cut in the track", kGood.substr(0, kGood.size() - 5), "truncated"},
        BadFile{"no tracks", file({}), "no track"},
        BadFile{"format 2", file({track(variable(0) + kEndOfTrack)}, 2), "formats"},
        BadFile{"timecode division", file({track(variable(0) + kEndOfTrack)}, 0, 0xE728),
                "metrical"},
        BadFile{"data without a status", file({track(variable(0) + bytes({60, 100}))}, 0),
                "no status"},
        BadFile{"track without an end", file({track(variable(0) + bytes({0x90, 60, 100}))}, 0),
                "no end"},
        BadFile{"endless length", file({track(bytes({0x81, 0x81, 0x81, 0x81, 0x01}))}, 0),
                "malformed"}));

TEST(MidiFile, MissingFileIsAnErrorNamingIt) {
    TempFolder folder;
    const auto path = folder.path() / "mid" / "proje9.mid";
    try {
        loadMidiFile(path);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }
}

TEST(MidiFile, AFolderInPlaceOfTheFileIsAnErrorNamingIt) {
    TempFolder folder;
    const auto path = folder.path() / "mid" / "proje2.mid";
    // The folder is made under the track's own name, so the path exists and a check for existence
    // alone would let it through.
    std::filesystem::create_directories(path);
    try {
        loadMidiFile(path);
        FAIL();
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find("this is a folder where a file should be"), std::string::npos)
            << message;
    }
}

}  // namespace
