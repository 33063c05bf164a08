/*
 * Parses the score text line by line and then lays the result out as a Song. Reader::read
 * dispatches on the first word of a line; pattern, drums and section blocks are handed the same
 * stream and consume it up to their own "end" line. Parsing only fills tables keyed by name, and
 * arrange resolves the names once the whole text is read, so a song line may come before the
 * sections it plays. The time signature is the exception: it has to precede the patterns, whose
 * ticks depend on it. The shared line_ follows the parser and is later set back to stored line
 * numbers so errors point into the text.
 */
#include "music/score/score_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace {

// A note of a pattern before it is given to a part: the part decides its loudness and gate.
struct PatternNote {
    int start = 0;
    // The written length in ticks, before the part's gate shortens it.
    int length = 0;
    int key = 0;
    int accent = 0;  // added to the part's velocity
};

struct Pattern {
    bool drums = false;
    // Ticks from start to end, rests included, so it can reach past the last note; arrange
    // advances by this and not by the notes.
    int length = 0;
    std::vector<PatternNote> notes;
};

struct PartSettings {
    Part part;
    int velocity = 90;
    int gate = 90;  // percent of a note's written length that sounds
};

struct Placement {
    std::string pattern;
    int transpose = 0;
    // Kept so that arrange, which runs after parsing, can report the line where the pattern was
    // named.
    int line = 0;
};

struct Section {
    // When empty, the section goes on at whatever tempo is already in force.
    std::optional<int> tempo;
    std::vector<std::pair<std::string, std::vector<Placement>>> lines;  // part name, patterns
    int line = 0;
};

const std::map<std::string, int, std::less<>> kDrumKeys = {
    {"kick", 36},    {"kick2", 35},  {"snare", 38},  {"snare2", 40},   {"rim", 37},
    {"clap", 39},    {"hat", 42},    {"pedal", 44},  {"open", 46},     {"crash", 49},
    {"crash2", 57},  {"ride", 51},   {"bell", 53},   {"splash", 55},   {"china", 52},
    {"tom1", 50},    {"tom2", 48},   {"tom3", 45},   {"tom4", 43},     {"tamb", 54},
    {"cowbell", 56}, {"shaker", 82}, {"cabasa", 69}, {"triangle", 81}, {"chime", 84},
    {"conga", 63},   {"conga2", 64}, {"bongo", 60},  {"timpani", 41},  {"clave", 75}};

// Comments start with a # that stands at the start of a word (c#4 is a note).
std::vector<std::string> wordsOf(const std::string& line) {
    // Works on a copy, because read still needs the uncut line for titles. "c#4 # riff" gives the
    // single word "c#4".
    std::string text = line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
            text.resize(i);
            break;
        }
    }
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class Reader {
  public:
    explicit Reader(std::string_view name) : name_(name) {}

    Song read(std::string_view text);

  private:
    // Reports whatever line_ holds, so line_ has to be set to the offending line before a check
    // that may fail.
    [[noreturn]] void fail(const std::string& what) const {
        throw ScoreError(std::string(name_) + ":" + std::to_string(line_) + ": " + what);
    }
    int number(const std::string& word, int low, int high) const;
    int takeRepeat(std::string& item) const;
    void readPart(const std::vector<std::string>& words);
    void readPattern(const std::vector<std::string>& header, std::istream& in);
    void readDrums(const std::vector<std::string>& header, std::istream& in);
    void readSection(const std::vector<std::string>& header, std::istream& in);
    int duration(std::string_view text) const;
    int key(std::string_view text) const;
    std::string definedName(const std::vector<std::string>& header, std::string_view kind) const;
    // Ticks in one bar: 4/4 gives 4 * 480 * 4 / 4 = 1920, and 6/8 gives 6 * 480 * 4 / 8 = 1440.
    // Multiplying first keeps the division exact.
    int barTicks() const { return song_.beats_per_bar * kTicksPerQuarter * 4 / song_.beat_unit; }
    Song arrange();

    // A view, not a copy: the caller's string has to outlive the Reader.
    std::string_view name_;
    int line_ = 0;
    Song song_;
    // The tempo at tick 0. If the score has several top-level tempo lines, the last one read wins.
    std::optional<int> tempo_;
    bool time_locked_ = false;  // once a pattern is read, bar lines depend on the time signature
    // Same order as song_.parts after arrange has copied them; arrange uses an index into one for
    // the other.
    std::vector<PartSettings> parts_;
    // Melodic and drum patterns share this table, so a name can be used by only one of them.
    std::map<std::string, Pattern> patterns_;
    std::map<std::string, Section> sections_;
    std::vector<std::pair<std::string, int>> order_;  // the song: section names and their lines
};

int Reader::number(const std::string& word, int low, int high) const {
    int value = 0;
    // The whole word has to be consumed, so "12x" is refused. An empty word or one too large for
    // an int comes back as an error and ends in the same message.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
        fail("\"" + word + "\" is not a number from " + std::to_string(low) + " to " +
             std::to_string(high));
    }
    return value;
}

// "name*count": cuts the count off the item and returns it (1 when there is none).
int Reader::takeRepeat(std::string& item) const {
    const auto star = item.find('*');
    if (star == std::string::npos) return 1;
    // "verse*2" returns 2 and leaves "verse" in item.
    const int count = number(item.substr(star + 1), 1, 64);
    item.resize(star);
    return count;
}

std::string Reader::definedName(const std::vector<std::string>& header,
                                std::string_view kind) const {
    if (header.size() < 2) fail(std::string(kind) + " needs a name");
    const auto& name = header[1];
    // Keeping *, + and - out of names is what lets takeRepeat and readSection split "riff+12*2"
    // without ambiguity.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
    if (!plain) fail("a name is made of letters, digits, _ and .: \"" + name + "\"");
    return name;
}

void Reader::readPart(const std::vector<std::string>& words) {
    PartSettings settings;
    settings.part.name = definedName(words, "part");
    // "part", the name and complete pairs add up to an even count, which also makes words[i + 1]
    // below valid for each i.
    if (words.size() % 2 != 0) fail("part settings come in pairs: name value");
    bool has_channel = false;
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const auto& key = words[i];
        const auto& value = words[i + 1];
        if (key == "channel") {
            // Scores count channels from 1 and MIDI bytes from 0, so channel 10 in the text
            // becomes 9, the drum channel.
            settings.part.channel = number(value, 1, 16) - 1;
            has_channel = true;
        } else if (key == "program") {
            settings.part.program = number(value, 1, 128) - 1;
        } else if (key == "volume") {
            settings.part.volume = number(value, 0, 127);
        } else if (key == "pan") {
            settings.part.pan = number(value, 0, 127);
        } else if (key == "reverb") {
            settings.part.reverb = number(value, 0, 127);
        } else if (key == "chorus") {
            settings.part.chorus = number(value, 0, 127);
        } else if (key == "velocity") {
            // Velocity and gate stay in PartSettings and not in Part: they are applied to each
            // note in arrange and are not written to the file as such.
            settings.velocity = number(value, 1, 127);
        } else if (key == "gate") {
            settings.gate = number(value, 1, 100);
        } else {
            fail("unknown part setting \"" + key + "\"");
        }
    }
    if (!has_channel) fail("part " + settings.part.name + " needs a channel");
    // Section lines find their part by name, so a second part of the same name could not be
    // reached.
    for (const auto& other : parts_) {
        if (other.part.name == settings.part.name) fail("part " + other.part.name + " twice");
    }
    parts_.push_back(settings);
}

// "8", "4.", "8t", "2+8": whole-note fractions, dotted, triplet, tied together.
int Reader::duration(std::string_view text) const {
    // Adds up the tied terms: "4." is 480 * 3 / 2 = 720, "8t" is 240 * 2 / 3 = 160, and "2+8" is
    // 960 + 240 = 1200.
    int total = 0;
    while (!text.empty()) {
        const auto plus = text.find('+');
        std::string_view term = text.substr(0, plus);
        text = plus == std::string_view::npos ? std::string_view{} : text.substr(plus + 1);
        bool dotted = false, triplet = false;
        // The dot is taken off before the t, so "8t." is accepted while "8.t" leaves "8." behind
        // and fails as a number.
        if (!term.empty() && term.back() == '.') dotted = true, term.remove_suffix(1);
        if (!term.empty() && term.back() == 't') triplet = true, term.remove_suffix(1);
        int fraction = 0;
        const auto [end, error] = std::from_chars(term.data(), term.data() + term.size(), fraction);
        if (error != std::errc() || end != term.data() + term.size() ||
            (fraction != 1 && fraction != 2 && fraction != 4 && fraction != 8 && fraction != 16 &&
             fraction != 32)) {
            fail("\"" + std::string(term) + "\" is not a length (1, 2, 4, 8, 16 or 32)");
        }
        int ticks = kTicksPerQuarter * 4 / fraction;
        if (dotted) ticks = ticks * 3 / 2;
        if (triplet) ticks = ticks * 2 / 3;
        total += ticks;
    }
    return total;
}

// "c4" is middle C; "f#3", "bb5".
int Reader::key(std::string_view text) const {
    // Semitones above c. Octave numbers change at c, so a and b are the top of their octave and
    // not its bottom.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty() || text[0] < 'a' || text[0] > 'g')
        fail("\"" + std::string(text) + "\" is not a note");
    // "bb5" is read as b (11), flat (10), then octave 5 adds 6 * 12 = 72, giving key 82. An
    // accidental may cross the octave: "cb4" is 59, the same key as "b3".
    int key = kSteps[text[0] - 'a'];
    std::size_t i = 1;
    if (i < text.size() && text[i] == '#')
        ++key, ++i;
    else if (i < text.size() && text[i] == 'b')
        --key, ++i;
    int octave = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (i == text.size() || error != std::errc() || end != text.data() + text.size()) {
        fail("\"" + std::string(text) + "\" is not a note");
    }
    // Octaves -1..9 hold every MIDI key; anything further out is refused before it is
    // multiplied, so no octave number can overflow.
    if (octave >= -1 && octave <= 9) key += (octave + 1) * 12;
    // The octave test alone is not enough: g9 is key 127, the highest, and g#9 is already too far.
    if (octave < -1 || octave > 9 || key < 0 || key > 127)
        fail("\"" + std::string(text) + "\" is outside the MIDI range");
    return key;
}

// Reads lines up to "end" and keeps a running position in pattern.length, which is both the start
// of the next note and the final length. The pattern is stored only when "end" is reached.
void Reader::readPattern(const std::vector<std::string>& header, std::istream& in) {
    const auto name = definedName(header, "pattern");
    if (header.size() != 2) fail("a pattern line holds only its name");
    if (patterns_.count(name)) fail("pattern " + name + " twice");
    time_locked_ = true;
    Pattern pattern;
    int length = kTicksPerQuarter;  // a note without a length takes the one before it
    for (std::string text; std::getline(in, text);) {
        ++line_;
        const auto words = wordsOf(text);
        if (words.size() == 1 && words[0] == "end") {
            patterns_[name] = pattern;
            return;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::string token = words[i];
            if (token == "|") {
                // A bar line adds no time. It only checks that the notes so far fill whole bars,
                // so a wrong length is caught near where it was written.
                if (pattern.length % barTicks() != 0) fail("bar line in the middle of a bar");
                continue;
            }
            // A chord is written [c4 e4 g4]/2 and may span several words.
            std::vector<std::string> pitches;
            if (token[0] == '[') {
                std::string chord = token.substr(1);
                while (chord.find(']') == std::string::npos) {
                    // The closing bracket has to be on the same line. Moving i here also makes the
                    // outer loop skip the words joined into the chord.
                    if (++i == words.size()) fail("a chord needs its closing ]");
                    chord += " " + words[i];
                }
                const auto close = chord.find(']');
                std::istringstream notes(chord.substr(0, close));
                for (std::string p; notes >> p;) pitches.push_back(p);
                if (pitches.empty()) fail("an empty chord");
                // What follows the bracket, such as "/2!", goes through the same length and accent
                // code as that of a single note.
                token = chord.substr(close + 1);
            } else {
                // Splits "c4/8!" into the pitch "c4" and the rest "/8!".
                const auto body = token.find_first_of("/!?");
                pitches.push_back(token.substr(0, body));
                token = body == std::string::npos ? "" : token.substr(body);
            }
            int accent = 0;
            // Marks are taken from the end and add up: "!!" gives 40 and "?" gives -25. They must
            // be gone before the length is parsed.
            while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
                accent += token.back() == '!' ? 20 : -25;
                token.pop_back();
            }
            if (!token.empty()) {
                if (token[0] != '/') fail("\"" + token + "\" should be a length like /8");
                // Length is declared outside both loops, so it carries over to later notes, rests
                // and lines until another is given.
                length = duration(std::string_view(token).substr(1));
            }
            for (const auto& p : pitches) {
                // A rest adds no note, but the time below still passes.
                if (p == "r") continue;
                pattern.notes.push_back({pattern.length, length, key(p), accent});
            }
            // Advanced once per token, after the pitches, so the notes of a chord share one start.
            pattern.length += length;
        }
    }
    fail("pattern " + name + " has no end");
}

void Reader::readDrums(const std::vector<std::string>& header, std::istream& in) {
    const auto name = definedName(header, "drums");
    if (patterns_.count(name)) fail("pattern " + name + " twice");
    int steps = 16;
    if (header.size() == 4 && header[2] == "steps") {
        steps = number(header[3], 1, 96);
    } else if (header.size() != 2) {
        fail("a drum pattern line is: drums NAME [steps N]");
    }
    time_locked_ = true;
    // Steps have to be whole ticks. In 4/4, 16 steps give 1920 / 16 = 120 ticks each.
    if (barTicks() % steps != 0)
        fail("a bar cannot be cut into " + std::to_string(steps) + " steps");
    const int step = barTicks() / steps;
    Pattern pattern;
    pattern.drums = true;
    // -1 means no row has been read yet; the first row sets the width that later rows have to
    // match.
    int columns = -1;
    for (std::string text; std::getline(in, text);) {
        ++line_;
        auto words = wordsOf(text);
        if (words.empty()) continue;
        if (words.size() == 1 && words[0] == "end") {
            // Covers both a block without rows and rows that name a drum but hold no steps.
            if (columns <= 0) fail("drum pattern " + name + " is empty");
            if (columns % steps != 0) fail("drum pattern " + name + " does not fill whole bars");
            pattern.length = columns * step;
            patterns_[name] = pattern;
            return;
        }
        const auto drum = kDrumKeys.find(words[0]);
        if (drum == kDrumKeys.end()) fail("unknown drum \"" + words[0] + "\"");
        std::string grid;
        for (std::size_t i = 1; i < words.size(); ++i) grid += words[i];
        // Bars in a grid are there for the eye only; unlike in readPattern, their position is not
        // checked.
        std::erase(grid, '|');
        if (columns >= 0 && static_cast<int>(grid.size()) != columns) {
            fail("every row of a drum pattern has the same number of steps");
        }
        columns = static_cast<int>(grid.size());
        for (int c = 0; c < columns; ++c) {
            int accent = 0;
            switch (grid[c]) {
                case '.':
                case '-':
                    // Continues the column loop, not the switch, so a silent step adds no note.
                    continue;
                case 'x':
                    accent = 0;
                    break;
                case 'X':
                    accent = 25;
                    break;
                case 'o':
                    accent = -35;
                    break;
                default:
                    fail(std::string("a drum step is . x X or o, not ") + grid[c]);
            }
            // A hit lasts one step but at most a sixteenth, 120 ticks: with 8 steps to a 4/4 bar
            // the step is 240 and the hit 120.
            pattern.notes.push_back(
                {c * step, std::min(step, kTicksPerQuarter / 4), drum->second, accent});
        }
    }
    fail("drum pattern " + name + " has no end");
}

// Collects one line per entry without checking that the parts or patterns exist; arrange does
// that, so they may be defined further down. A part may have several lines, which then sound
// together from the start of the section.
void Reader::readSection(const std::vector<std::string>& header, std::istream& in) {
    const auto name = definedName(header, "section");
    if (header.size() != 2) fail("a section line holds only its name");
    if (sections_.count(name)) fail("section " + name + " twice");
    Section section;
    section.line = line_;
    for (std::string text; std::getline(in, text);) {
        ++line_;
        const auto words = wordsOf(text);
        if (words.empty()) continue;
        if (words.size() == 1 && words[0] == "end") {
            sections_[name] = section;
            return;
        }
        if (words[0] == "tempo" && words.size() == 2) {
            section.tempo = number(words[1], 20, 300);
            continue;
        }
        std::vector<Placement> placements;
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string item = words[i];
            // The repeat goes first, because it stands after the transposition: "riff-12*2" leaves
            // "riff-12", then gives -12 semitones and the name "riff", placed twice.
            const int count = takeRepeat(item);
            int transpose = 0;
            if (const auto sign = item.find_first_of("+-"); sign != std::string::npos) {
                transpose = number(item.substr(sign + 1), 0, 48);
                if (item[sign] == '-') transpose = -transpose;
                item.resize(sign);
            }
            for (int k = 0; k < count; ++k) placements.push_back({item, transpose, line_});
        }
        if (placements.empty()) fail("part " + words[0] + " plays nothing");
        section.lines.emplace_back(words[0], placements);
    }
    fail("section " + name + " has no end");
}

// Walks the song order, laying each section at the running position. For each section, a first
// pass measures the lines and a second one emits notes, since a short line can be repeated only
// once the longest is known.
Song Reader::arrange() {
    if (!tempo_) fail("the score needs a tempo");
    if (order_.empty()) fail("the score needs a song line");
    song_.tempos.push_back({0, *tempo_});
    for (const auto& settings : parts_) song_.parts.push_back(settings.part);

    int position = 0;
    for (const auto& [section_name, song_line] : order_) {
        line_ = song_line;
        const auto found = sections_.find(section_name);
        if (found == sections_.end()) fail("no section called " + section_name);
        const Section& section = found->second;
        if (section.tempo) {
            // A section that starts on the tick of the last tempo change replaces it, so one tick
            // does not carry two tempos. For the first section this drops the score's own tempo at
            // tick 0.
            if (song_.tempos.back().tick == position) song_.tempos.pop_back();
            song_.tempos.push_back({position, *section.tempo});
        }
        // The longest line sets the section's length; shorter ones repeat to fill it.
        std::vector<int> lengths;
        for (const auto& [part_name, placements] : section.lines) {
            int length = 0;
            for (const auto& p : placements) {
                line_ = p.line;
                const auto pattern = patterns_.find(p.pattern);
                // Checking here is what allows the second pass to use patterns_.at without a test.
                if (pattern == patterns_.end()) fail("no pattern called " + p.pattern);
                length += pattern->second.length;
            }
            lengths.push_back(length);
        }
        const int section_length =
            lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
        for (std::size_t l = 0; l < section.lines.size(); ++l) {
            const auto& [part_name, placements] = section.lines[l];
            line_ = placements.front().line;
            // A line of 1920 ticks fits a section of 7680 four times, but one of 1440 does not fit
            // 1920. The zero test comes first: it prevents a division by zero, and a line without
            // length would keep the loop below from advancing.
            if (lengths[l] == 0 || section_length % lengths[l] != 0) {
                fail("part " + part_name + " does not fit a whole number of times into section " +
                     section_name);
            }
            const auto settings = std::find_if(parts_.begin(), parts_.end(), [&](const auto& s) {
                return s.part.name == part_name;
            });
            if (settings == parts_.end()) fail("no part called " + part_name);
            Part& part = song_.parts[settings - parts_.begin()];
            const bool drum_part = part.channel == 9;
            // The step is made inside, after each placement. As the line's length divides the
            // section's, the last repeat ends exactly at the section's end.
            for (int at = position; at < position + section_length;) {
                for (const auto& p : placements) {
                    const Pattern& pattern = patterns_.at(p.pattern);
                    if (pattern.drums != drum_part) {
                        fail(p.pattern +
                             (drum_part ? " is not a drum pattern" : " is a drum pattern") +
                             " for part " + part_name);
                    }
                    if (pattern.drums && p.transpose != 0) fail("drums cannot be transposed");
                    for (const auto& n : pattern.notes) {
                        Note note;
                        note.start = at + n.start;
                        // A gate of 90 turns 480 ticks into 432. At least one tick is kept, so a
                        // very short note does not vanish; drum hits ignore the gate.
                        note.length =
                            pattern.drums ? n.length : std::max(1, n.length * settings->gate / 100);
                        note.key = n.key + p.transpose;
                        // The lower bound is 1 because a MIDI note start with velocity 0 counts as
                        // a note end.
                        note.velocity = std::clamp(settings->velocity + n.accent, 1, 127);
                        if (note.key < 0 || note.key > 127)
                            fail("transposed outside the MIDI range");
                        part.notes.push_back(note);
                    }
                    at += pattern.length;
                }
            }
        }
        position += section_length;
    }
    song_.end_tick = position;
    return song_;
}

Song Reader::read(std::string_view text) {
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++line_;
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        const auto& command = words[0];
        if (command == "title") {
            // Taken from the raw line, so inner spacing and any # stay in the title. Only blanks
            // around it and a trailing carriage return are cut.
            const auto start = line.find("title") + 5;
            const auto first = line.find_first_not_of(" \t", start);
            const auto last = line.find_last_not_of(" \t\r");
            song_.title = first == std::string::npos ? "" : line.substr(first, last - first + 1);
        } else if (command == "tempo" && words.size() == 2) {
            tempo_ = number(words[1], 20, 300);
        } else if (command == "time" && words.size() == 2) {
            if (time_locked_) fail("the time signature comes before every pattern");
            const auto slash = words[1].find('/');
            if (slash == std::string::npos) fail("a time signature looks like 3/4");
            song_.beats_per_bar = number(words[1].substr(0, slash), 1, 16);
            song_.beat_unit = number(words[1].substr(slash + 1), 1, 16);
            if (song_.beat_unit != 2 && song_.beat_unit != 4 && song_.beat_unit != 8) {
                fail("the beat of a time signature is 2, 4 or 8");
            }
        } else if (command == "part") {
            readPart(words);
        } else if (command == "pattern") {
            // The block reader takes its lines from the same stream, so this loop resumes after
            // the block's "end".
            readPattern(words, in);
        } else if (command == "drums") {
            readDrums(words, in);
        } else if (command == "section") {
            readSection(words, in);
        } else if (command == "song") {
            for (std::size_t i = 1; i < words.size(); ++i) {
                std::string item = words[i];
                const int count = takeRepeat(item);
                // A repeated section is simply listed again: "verse*2" adds two entries.
                for (int k = 0; k < count; ++k) order_.emplace_back(item, line_);
            }
        } else {
            fail("unknown line \"" + command + "\"");
        }
    }
    return arrange();
}

}  // namespace

Song readScore(std::string_view text, std::string_view name) {
    return Reader(name).read(text);
}
