/*
 * Tests the player that passes plays on to a separate output and queues notices until
 * deliverNotices is called. A recording output logs the requests sent outwards, and the notice
 * callback logs what comes back to the game, so each test compares two lists of words. Plays are
 * numbered from 1, and the test reports the end of a play through trackEnded with its number.
 * Everything runs on one thread, so the order of calls fully decides the result.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "music/relayed_player.h"
#include "platform/error.h"
#include "tests/music/midi_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using Log = std::vector<std::string>;

// What the output was asked to do, and the notices the game was sent, in words.
class RecordingOutput : public RelayedPlayer::Output {
  public:
    void play(const GameFile& track, MediaPlayer::PlayTag tag) override {
        // An entry reads "play mid/proje1.mid 1": the track's name, then the tag of the play.
        log.push_back("play " + track.name + " " + std::to_string(tag));
    }
    void stop() override { log.push_back("stop"); }
    Log log;
};

std::string word(PlaybackResult result) {
    switch (result) {
        case PlaybackResult::EndedNormally:
            return "ended";
        case PlaybackResult::Superseded:
            return "superseded";
        case PlaybackResult::Aborted:
            return "aborted";
        case PlaybackResult::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new result is left out.
    return "?";
}

// Connects the player to the recording output and provides two playable tracks and a broken one.
// The output is declared before the player because the player is constructed with it.
class RelayedPlayerTest : public ::testing::Test {
  protected:
    RelayedPlayerTest() {
        folder.write("mid/proje1.mid", midi_bytes::oneNote(0.5));
        folder.write("mid/proje2.mid", midi_bytes::oneNote(0.5));
        // The four bytes start like a MIDI header and then stop: the file exists, yet opening it
        // must fail.
        folder.write("mid/broken.mid", "MThd");
        player.setNotice([this](PlaybackResult result, MediaPlayer::PlayTag tag) {
            notices.push_back(word(result) + " " + std::to_string(tag));
        });
    }
    GameFile track(const std::string& name) const {
        // The second value is a name without the temporary folder, so the expected logs can be
        // written as fixed text.
        return {folder.path() / "mid" / name, "mid/" + name};
    }
    void open(const std::string& name) {
        player.setFileName(track(name));
        player.open();
    }

    TempFolder folder;
    RecordingOutput output;
    RelayedPlayer player{output};
    Log notices;
};

// A script of calls, one word each: "open N" (mid/projeN.mid), "play", "stop", "end T" and
// "fail T" (the output's word on the play tagged T), "deliver".
struct Script {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> steps;
    Log output;
    Log notices;
};
// GoogleTest finds this by argument lookup and prints the short name for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name;
}

class RelayedPlayerScript : public RelayedPlayerTest,
                            public ::testing::WithParamInterface<Script> {};

TEST_P(RelayedPlayerScript, GivesEachPlayOneNoticeBetweenCalls) {
    for (const std::string& step : GetParam().steps) {
        std::istringstream words(step);
        std::string verb;
        int n = 0;
        // Steps without a number, such as "play", leave n at 0, and their branches do not use it.
        words >> verb >> n;
        if (verb == "open") open("proje" + std::to_string(n) + ".mid");
        if (verb == "play") player.play();
        if (verb == "stop") player.stop();
        if (verb == "end") player.trackEnded(n, PlaybackResult::EndedNormally);
        if (verb == "fail") player.trackEnded(n, PlaybackResult::Failed);
        if (verb == "deliver") player.deliverNotices();
    }
    EXPECT_EQ(output.log, GetParam().output);
    EXPECT_EQ(notices, GetParam().notices);
}

// Playing again sends the output just the new play, which replaces the old one, while opening
// another track sends "stop" at once. In PlayAgainSupersedes the second play takes tag 2 and
// settles play 1 as superseded, so the later "end 1" adds nothing and "end 2" gives the second
// notice. The first word on a play wins: after "fail 1", "end 1" is ignored. A stop after the end
// does not reach the output, as nothing is sounding any more.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelayedPlayerScript,
    ::testing::Values(
        Script{"PlayedToItsEnd",
               {"open 1", "play", "end 1", "deliver"},
               {"play mid/proje1.mid 1"},
               {"ended 1"}},
        Script{
            "NoticesWaitForDelivery", {"open 1", "play", "end 1"}, {"play mid/proje1.mid 1"}, {}},
        Script{"PlayAgainSupersedes",
               {"open 1", "play", "play", "end 1", "end 2", "deliver"},
               {"play mid/proje1.mid 1", "play mid/proje1.mid 2"},
               {"superseded 1", "ended 2"}},
        Script{"OpenAnotherSilencesAndSupersedes",
               {"open 1", "play", "open 2", "play", "deliver"},
               {"play mid/proje1.mid 1", "stop", "play mid/proje2.mid 2"},
               {"superseded 1"}},
        Script{"StopAborts",
               {"open 1", "play", "stop", "end 1", "deliver"},
               {"play mid/proje1.mid 1", "stop"},
               {"aborted 1"}},
        Script{"StopAfterTheEndSendsNothingMore",
               {"open 1", "play", "end 1", "stop", "deliver"},
               {"play mid/proje1.mid 1"},
               {"ended 1"}},
        Script{"StopWithNothingPlayingSendsNothing", {"open 1", "stop", "deliver"}, {}, {}},
        Script{"AFailedPlayIsToldOnce",
               {"open 1", "play", "fail 1", "end 1", "deliver"},
               {"play mid/proje1.mid 1"},
               {"failed 1"}},
        Script{"LateWordOfAnOldPlayIsDropped",
               {"open 1", "play", "play", "deliver", "end 1", "deliver"},
               {"play mid/proje1.mid 1", "play mid/proje1.mid 2"},
               {"superseded 1"}},
        Script{"TheSameTrackPlaysAgainFromTheStartAfterItsEnd",
               {"open 1", "play", "end 1", "play", "end 2", "deliver"},
               {"play mid/proje1.mid 1", "play mid/proje1.mid 2"},
               {"ended 1", "ended 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    const char* file;  // opened first; empty for none
    bool play;         // then play, else stop
};
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class RelayedPlayerRefusal : public RelayedPlayerTest,
                             public ::testing::WithParamInterface<Refusal> {};

TEST_P(RelayedPlayerRefusal, ThrowsWithNothingOpenAndAsksTheOutputNothing) {
    const Refusal& c = GetParam();
    // An empty name skips the open. Otherwise the open itself must throw and leave nothing open
    // for the call that follows.
    if (*c.file) {
        EXPECT_THROW(open(c.file), GameError);
    }
    if (c.play) {
        EXPECT_THROW(player.play(), GameError);
    } else {
        EXPECT_THROW(player.stop(), GameError);
    }
    EXPECT_TRUE(output.log.empty());
    // The tag is still 0, so a refused play uses up no number and the first successful one gets 1.
    EXPECT_EQ(player.latestPlay(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RelayedPlayerRefusal,
                         ::testing::Values(Refusal{"PlayBeforeOpen", "", true},
                                           Refusal{"StopBeforeOpen", "", false},
                                           Refusal{"PlayAfterAMissingFile", "proje9.mid", true},
                                           Refusal{"PlayAfterABrokenFile", "broken.mid", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelayedPlayerTest, AFileThatCannotBeOpenedIsNamedAndSilencesTheTrackBeforeIt) {
    open("proje1.mid");
    player.play();
    try {
        open("proje9.mid");
        FAIL() << "a missing file opened";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("proje9.mid"), std::string::npos) << e.what();
    }
    // The failed open has already settled play 1 and silenced the output, but its notice still
    // waits for this call.
    player.deliverNotices();
    EXPECT_EQ(output.log, (Log{"play mid/proje1.mid 1", "stop"}));
    EXPECT_EQ(notices, Log{"superseded 1"});
}

// The end-of-track rule answers a notice by playing the next track: that play's own notice
// comes in the same delivery once it ends, and a delivery asked for meanwhile does not nest.
TEST_F(RelayedPlayerTest, ANoticeThatPlaysOnIsFollowedByThatPlaysNotice) {
    Log seen;
    player.setNotice([&](PlaybackResult result, MediaPlayer::PlayTag tag) {
        seen.push_back(word(result) + " " + std::to_string(tag));
        // A delivery is already running, so this call must return without sending anything; the
        // outer one carries on with the queue.
        player.deliverNotices();
        // Only the first notice plays on. Without this condition the notice of play 2 would start
        // another play.
        if (tag == 1) {
            open("proje2.mid");
            player.play();
            // The end is reported from inside the callback, so it joins the queue while the
            // delivery is running and must be picked up before that delivery returns.
            player.trackEnded(2, PlaybackResult::EndedNormally);
        }
    });
    open("proje1.mid");
    player.play();
    player.trackEnded(1, PlaybackResult::EndedNormally);
    player.deliverNotices();
    EXPECT_EQ(seen, (Log{"ended 1", "ended 2"}));
    // No "stop" comes between the plays, because play 1 had already ended when the second track
    // was opened.
    EXPECT_EQ(output.log, (Log{"play mid/proje1.mid 1", "play mid/proje2.mid 2"}));
}

}  // namespace
