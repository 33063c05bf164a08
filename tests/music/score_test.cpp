/*
 * Checks the text format for scores by taking it through the whole chain: readScore parses the
 * text, writeMidi turns the result into MIDI bytes, and parseMidi reads those back as timed
 * events. Checking the final events avoids tying the tests to the byte layout in between. Faulty
 * scores stop at readScore, whose ScoreError must give the line or the name at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/midi_file.h"
#include "music/score/midi_writer.h"
#include "music/score/score_reader.h"

namespace {

const std::string kHeader = R"(title test
tempo 120
part lead  channel 1 program 81 gate 50
part drums channel 10
)";

MidiSequence build(const std::string& body) {
    return parseMidi(writeMidi(readScore(kHeader + body, "test.txt")), "test.mid");
}

std::vector<MidiEvent> noteOns(const MidiSequence& s, int status) {
    std::vector<MidiEvent> found;
    for (const auto& e : s.events) {
        // A note-on with velocity 0 means a release in MIDI, so it must not be counted as a note.
        if (e.status == status && e.data2 > 0) found.push_back(e);
    }
    return found;
}

TEST(Score, SectionsRepeatTransposeAndFillWithShorterLines) {
    const auto song = build(R"(
pattern rise
  c4/4 e4 g4 c5! | [c4 e4]/1
end
drums beat
  kick x... x... x... x...
end
section a
  lead  rise rise+2
  drums beat
end
song a*2
)");
    // Two sections of four bars at 120 a minute: 16 seconds.
    EXPECT_DOUBLE_EQ(song.length_seconds, 16.0);

    const auto lead = noteOns(song, 0x90);
    // The pattern has six notes, counting both in the chord, and is played twice in each of two
    // sections: 6 * 2 * 2 = 24.
    ASSERT_EQ(lead.size(), 24u);
    // The second half is the pattern raised by two semitones, so 60 becomes 62 and 72 becomes 74.
    // The chord's two keys share one start time.
    const int keys[] = {60, 64, 67, 72, 60, 64, 62, 66, 69, 74, 62, 66};
    const double times[] = {0, 0.5, 1, 1.5, 2, 2, 4, 4.5, 5, 5.5, 6, 6};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(lead[i].data1, keys[i]) << i;
        EXPECT_DOUBLE_EQ(lead[i].seconds, times[i]) << i;
    }
    EXPECT_EQ(lead[3].data2, lead[0].data2 + 20) << "an accented note";
    EXPECT_DOUBLE_EQ(lead[12].seconds, 8.0) << "the second time through";

    // The one-bar drum line repeats under all four bars of each section.
    EXPECT_EQ(noteOns(song, 0x99).size(), 32u);

    bool program_set = false;
    for (const auto& e : song.events) program_set |= e.status == 0xC0 && e.data1 == 80;
    EXPECT_TRUE(program_set);

    // The gate of 50 ends the first quarter note after an eighth.
    for (const auto& e : song.events) {
        // Both ways of writing a release are accepted. The loop stops at the first one for key 60,
        // since later releases belong to other notes: half of a 0.5 s quarter note is 0.25 s.
        if ((e.status == 0x80 || (e.status == 0x90 && e.data2 == 0)) && e.data1 == 60) {
            EXPECT_DOUBLE_EQ(e.seconds, 0.25);
            break;
        }
    }
}

TEST(Score, ASectionTempoHoldsFromItsStartOn) {
    const auto song = build(R"(
pattern bar
  c4/1
end
section fast
  lead bar
end
section slow
  tempo 60
  lead bar
end
song fast slow fast
)");
    // 2 s, then 4 s, and the last section keeps the slower tempo.
    EXPECT_DOUBLE_EQ(song.length_seconds, 10.0);
    // The start times show where the tempo changes: 2 s for the first bar, then 4 s more for the
    // slow one.
    const auto lead = noteOns(song, 0x90);
    ASSERT_EQ(lead.size(), 3u);
    EXPECT_DOUBLE_EQ(lead[1].seconds, 2.0);
    EXPECT_DOUBLE_EQ(lead[2].seconds, 6.0);
}

TEST(Score, TheSameScoreGivesTheSameBytes) {
    const std::string body =
        "pattern p\n  c4/8 d4 e4/4 f4/2\nend\nsection s\n  lead p\nend\nsong s\n";
    // The two source names differ on purpose, so a name that found its way into the bytes would
    // show up here.
    EXPECT_EQ(writeMidi(readScore(kHeader + body, "a.txt")),
              writeMidi(readScore(kHeader + body, "b.txt")));
}

struct Mistake {
    const char* body;
    // A fragment to look for in the error. A few cases leave out the line number and check the
    // wording alone.
    const char* where_and_what;  // the header takes lines 1 to 4
};

class ScoreMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(ScoreMistakes, AreReportedWithTheirLine) {
    try {
        readScore(kHeader + GetParam().body, "test.txt");
        FAIL() << "accepted";
    } catch (const ScoreError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().where_and_what), std::string::npos)
            << e.what();
    }
}

// The key is (octave + 1) * 12 plus the note, so c4 is 60, c10 would be 132 and c-2 would be -12,
// both outside 0 to 127. For c357913945 the product is 4294967352, which wraps to 56 in 32 bits
// and would pass a check made after multiplying. In the p*3 case three quarter notes cannot fill
// the four-beat drum bar by whole repeats.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreMistakes,
    ::testing::Values(
        Mistake{"pattern p\n  c4/4 | d4\nend\n", "test.txt:6: bar line in the middle of a bar"},
        Mistake{"pattern p\n  c4/3\nend\n", "test.txt:6: \"3\" is not a length"},
        Mistake{"pattern p\n  h4/4\nend\n", "test.txt:6: \"h4\" is not a note"},
        Mistake{"pattern p\n  c10/4\nend\n", "test.txt:6: \"c10\" is outside the MIDI range"},
        // Octaves so large that multiplying them by twelve overflows, one of them wrapping to
        // a key inside the range.
        Mistake{"pattern p\n  c262679136/4\nend\n",
                "test.txt:6: \"c262679136\" is outside the MIDI range"},
        Mistake{"pattern p\n  c357913945/4\nend\n",
                "test.txt:6: \"c357913945\" is outside the MIDI range"},
        Mistake{"pattern p\n  c-2/4\nend\n", "test.txt:6: \"c-2\" is outside the MIDI range"},
        Mistake{"pattern p\n  c4/4\n", "pattern p has no end"},
        Mistake{"drums d\n  bongo2 x...\nend\n", "test.txt:6: unknown drum \"bongo2\""},
        Mistake{"drums d\n  kick x...\n  snare x.\nend\n", "test.txt:7: every row"},
        Mistake{"part keys channel 2 loudness 9\n", "test.txt:5: unknown part setting"},
        Mistake{"pattern p\n  c4/4\nend\nsection s\n  lead q\nend\nsong s\n",
                "test.txt:9: no pattern called q"},
        Mistake{"pattern p\n  c4/4\nend\ndrums d\n  kick x... x... x... x...\nend\n"
                "section s\n  lead p*3\n  drums d\nend\nsong s\n",
                "test.txt:12: part lead does not fit a whole number of times"},
        Mistake{"drums d\n  kick x... x... x... x...\nend\nsection s\n  lead d\nend\nsong s\n",
                "d is a drum pattern for part lead"},
        Mistake{"pattern p\n  c4/4\nend\nsection s\n  lead p\nend\nsong s t\n",
                "test.txt:11: no section called t"},
        Mistake{"pattern p\n  c4/4\nend\ntime 3/4\n", "test.txt:8: the time signature comes"}));

}  // namespace
