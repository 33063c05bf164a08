/*
 * Drives the game's music handlers directly and checks what they ask of the player, what they
 * leave in the caption and the flag, and how many random numbers they draw. A test first sets the
 * form and state and scripts the draws it expects, then calls a handler, then compares the
 * player's log. No sound is played: the end of a track is simulated by calling midNotify with a
 * result and the tag of a play. The tag decides whether a notice still concerns the current track.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/music_track.h"
#include "music/music.h"
#include "tests/support/test_game.h"

namespace {

using Log = std::vector<std::string>;

// Gives each test a fresh TestGame, so logs, draws and form settings do not carry over from one
// test to the next.
class MusicLogic : public ::testing::Test {
  protected:
    // What the player is asked to do when track `n` plays.
    Log plays(int n) const {
        // The order matters as much as the entries: the file name must be set before the open, and
        // the open must come before the play.
        return {
            "file " + (t.folder.path() / "mid" / ("proje" + std::to_string(n) + ".mid")).string(),
            "open", "play"};
    }
    TestGame t;
};

TEST_F(MusicLogic, PlayTrackNamesTheFileInTheMidFolderThenOpensAndPlays) {
    playTrack(t.game, 11);
    EXPECT_EQ(t.player.log, plays(11));
}

// A starting situation for the music button and the track expected from it. The field n is the raw
// number drawn, which becomes a track from 1 to 13 as n % 13 + 1 when the selection screen is
// hidden.
struct SwitchOn {
    const char* caption_before;
    const char* flag_before;
    bool selection_showing;
    std::int32_t n;
    int expect_track;
};

class MusicSwitchOn : public MusicLogic, public ::testing::WithParamInterface<SwitchOn> {};

TEST_P(MusicSwitchOn, TurnsMusicOnAndPlaysTheTitleOrARandomTrack) {
    const auto& c = GetParam();
    t.form().music_b.caption = c.caption_before;
    t.state().music_flag = c.flag_before;
    t.form().select_box.visible = c.selection_showing;
    // The draw must be scripted before the click, because the click consumes it even when the
    // title track is chosen.
    t.script({c.n});

    music_bClick(t.game);

    EXPECT_EQ(t.form().music_b.caption, "MUSIC ON");
    EXPECT_EQ(t.state().music_flag, "1");
    EXPECT_EQ(t.random.drawn(), 1) << "a number is drawn whichever track is chosen";
    EXPECT_EQ(t.player.log, plays(c.expect_track));
}

// The numbers are picked to tell the two rules apart and to reach the ends of the range. With the
// selection showing, 7 would give track 8 if the draw were used, yet track 2 is expected.
// Otherwise 0 gives 1, 25 gives 25 % 13 + 1 = 13, 13 wraps round to 1, and the largest 32-bit
// value gives 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicSwitchOn,
    ::testing::Values(SwitchOn{"MUSIC OFF", "0", true, 7, 2},   // selection screen: title track
                      SwitchOn{"MUSIC OFF", "0", false, 0, 1},  // during a course: random
                      SwitchOn{"MUSIC OFF", "0", false, 25, 13},
                      SwitchOn{"MUSIC OFF", "0", false, 2147483647, 2147483647 % 13 + 1},
                      SwitchOn{"MUSIC OFF", "2", true, 3, 2},     // an odd flag from the file
                      SwitchOn{"music on", "1", false, 13, 1}));  // only the exact caption is "on"

TEST_F(MusicLogic, SwitchingOffStopsTheTrackWithoutADraw) {
    t.form().music_b.caption = "MUSIC ON";
    t.state().music_flag = "1";
    // Stopping with nothing open is an error, so the player has to count as open for the click to
    // succeed.
    t.player.is_open = true;

    music_bClick(t.game);

    EXPECT_EQ(t.form().music_b.caption, "MUSIC OFF");
    EXPECT_EQ(t.state().music_flag, "0");
    EXPECT_EQ(t.player.log, Log{"stop"});
    EXPECT_EQ(t.random.drawn(), 0);
}

TEST_F(MusicLogic, SwitchingOffWithNothingOpenFailsAfterCaptionAndFlagChanged) {
    t.form().music_b.caption = "MUSIC ON";
    t.state().music_flag = "1";

    // The stop throws only after the caption and flag have been changed, and nothing rolls them
    // back. Moving the stop ahead of those changes would leave the music marked as on.
    EXPECT_THROW(music_bClick(t.game), GameError);

    EXPECT_EQ(t.form().music_b.caption, "MUSIC OFF");
    EXPECT_EQ(t.state().music_flag, "0");
}

TEST_F(MusicLogic, SwitchingOnWithAMissingTrackFailsButMusicCountsAsOn) {
    t.form().music_b.caption = "MUSIC OFF";
    t.form().select_box.visible = true;
    // Track 2 is the one the selection screen asks for, so this makes the open fail whatever
    // number is drawn.
    t.player.unplayable = {t.folder.path() / "mid" / "proje2.mid"};
    t.script({4});

    EXPECT_THROW(music_bClick(t.game), GameError);

    EXPECT_EQ(t.form().music_b.caption, "MUSIC ON");
    EXPECT_EQ(t.state().music_flag, "1");
    // The first entry of plays(2) is the file line, so the log must end at the failed open.
    EXPECT_EQ(t.player.log, (Log{plays(2)[0], "open"})) << "nothing plays after a failed open";
}

// A notice from the player, the music flag at that moment, and whether a new track should follow.
struct Notice {
    PlaybackResult result;
    const char* flag;
    bool starts_a_track;
};

class MusicNotice : public MusicLogic, public ::testing::WithParamInterface<Notice> {};

TEST_P(MusicNotice, OnlyANaturalEndWithMusicOnStartsARandomTrack) {
    const auto& c = GetParam();
    t.state().music_flag = c.flag;
    t.form().music_b.caption = "MUSIC ON";
    if (c.starts_a_track) t.script({38});  // any other draw would fail the test

    // The tag is that of the latest play, so the notice counts as current and the result and the
    // flag alone decide the outcome.
    midNotify(t.game, c.result, t.player.latestPlay());

    EXPECT_EQ(t.player.log, c.starts_a_track ? plays(38 % 13 + 1) : Log{});
    EXPECT_EQ(t.state().music_flag, c.flag);
}

// Of the flags, just the exact text "1" lets music go on: "2" and the empty text count as off
// here. A superseded, aborted or failed play starts nothing even with the flag on, so a track that
// cannot play does not set off a chain of further attempts.
INSTANTIATE_TEST_SUITE_P(Cases, MusicNotice,
                         ::testing::Values(Notice{PlaybackResult::EndedNormally, "1", true},
                                           Notice{PlaybackResult::EndedNormally, "0", false},
                                           Notice{PlaybackResult::EndedNormally, "2", false},
                                           Notice{PlaybackResult::EndedNormally, "", false},
                                           Notice{PlaybackResult::Superseded, "1", false},
                                           Notice{PlaybackResult::Aborted, "1", false},
                                           Notice{PlaybackResult::Failed, "1", false}));

TEST_F(MusicLogic, LibraryPlayWithNothingSelectedDoesNothing) {
    // An index of -1 means that no row is selected; without a check it would lead to track 0,
    // which plays here do not use.
    t.form().m_list.item_index = -1;
    Button10Click(t.game);
    EXPECT_TRUE(t.player.log.empty());
}

TEST_F(MusicLogic, LibraryPlaysTheChosenTrackWhateverTheSwitchSays) {
    for (const char* flag : {"0", "1"}) {
        for (int item : {0, 5, 12}) {
            // A new game for each combination keeps its log down to one play. List rows count from
            // 0 and tracks from 1, so row 12 is proje13.mid.
            TestGame game;
            game.state().music_flag = flag;
            game.form().music_b.caption = std::string(flag) == "1" ? "MUSIC ON" : "MUSIC OFF";
            game.form().m_list.item_index = item;

            Button10Click(game.game);

            const auto expected = "file " + (game.folder.path() / "mid" /
                                             ("proje" + std::to_string(item + 1) + ".mid"))
                                                .string();
            EXPECT_EQ(game.player.log, (Log{expected, "open", "play"})) << flag << " " << item;
            EXPECT_EQ(game.state().music_flag, flag);
            EXPECT_EQ(game.form().music_b.caption,
                      std::string(flag) == "1" ? "MUSIC ON" : "MUSIC OFF");
            EXPECT_EQ(game.random.drawn(), 0);
        }
    }
}

TEST_F(MusicLogic, LibraryTrackWithMusicOffIsFollowedBySilence) {
    t.form().music_b.caption = "MUSIC OFF";
    t.state().music_flag = "0";
    t.form().m_list.item_index = 12;

    Button10Click(t.game);
    // The notice is current and the end is natural, so the flag "0" is what keeps the next track
    // from starting.
    midNotify(t.game, PlaybackResult::EndedNormally, t.player.latestPlay());

    EXPECT_EQ(t.player.log, plays(13));
    EXPECT_EQ(t.form().music_b.caption, "MUSIC OFF");
}

TEST_F(MusicLogic, MusicNeverStopsWhileOn) {
    t.state().music_flag = "1";
    t.form().music_b.caption = "MUSIC ON";
    // The draws give 12 % 13 + 1 = 13 and then 13 % 13 + 1 = 1, one track for each of the two
    // notices.
    t.script({12, 13});

    midNotify(t.game, PlaybackResult::EndedNormally, t.player.latestPlay());
    midNotify(t.game, PlaybackResult::EndedNormally, t.player.latestPlay());

    Log expected = plays(13);
    for (auto& line : plays(1)) expected.push_back(line);
    EXPECT_EQ(t.player.log, expected);
}

// A track that ends as the player picks another: its notice arrives after the new play started
// and must not replace the player's choice.
TEST_F(MusicLogic, ALateNoticeOfAnEarlierPlayLeavesTheChosenTrackPlaying) {
    t.state().music_flag = "1";
    t.form().music_b.caption = "MUSIC ON";
    t.form().m_list.item_index = 4;
    Button10Click(t.game);
    // The tag must be saved before the second click, since that click starts a play that becomes
    // the latest one.
    const MediaPlayer::PlayTag ended = t.player.latestPlay();
    t.form().m_list.item_index = 12;
    Button10Click(t.game);  // the player's choice, just after track 5 ended by itself

    midNotify(t.game, PlaybackResult::EndedNormally, ended);  // no draw is scripted: none is made

    Log expected = plays(5);
    for (auto& line : plays(13)) expected.push_back(line);
    EXPECT_EQ(t.player.log, expected);

    // The same result with the current tag does bring a draw: 7 % 13 + 1 = 8.
    t.script({7});
    midNotify(t.game, PlaybackResult::EndedNormally, t.player.latestPlay());
    for (auto& line : plays(7 % 13 + 1)) expected.push_back(line);
    EXPECT_EQ(t.player.log, expected) << "the chosen track's own end still brings the next";
}

TEST_F(MusicLogic, LibraryPanelRunsTheLevelLineWhileOpen) {
    t.form().m_box.visible = false;
    // Starts are compared with this count, so any made while the game was set up do not matter.
    const int starts = t.form().Timer4.starts;

    m_bClick(t.game);
    EXPECT_TRUE(t.form().m_box.visible);
    EXPECT_TRUE(t.form().Timer4.enabled);
    EXPECT_EQ(t.form().Timer4.starts, starts + 1);

    Button3Click(t.game);
    EXPECT_FALSE(t.form().m_box.visible);
    EXPECT_FALSE(t.form().Timer4.enabled);
}

}  // namespace
