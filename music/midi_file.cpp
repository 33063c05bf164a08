/*
 * Turns the bytes of a Standard MIDI File into one timeline in seconds. parseMidi checks the
 * header and passes each track chunk to readTrack, which gathers channel messages at absolute
 * ticks and puts tempo changes into a map shared by all tracks. Only when every track is read can
 * ticks become seconds, because a tempo set in one track governs the others too. Any fault ends
 * the parse with a GameError thrown through ByteReader.
 */
#include "music/midi_file.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/translation.h"

namespace {

// A music file larger than this is not one of ours.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// Reads big-endian fields and variable-length numbers, and names the file in every complaint.
class ByteReader {
  public:
    // Only views are kept, so the bytes and the name must outlive the reader.
    ByteReader(std::string_view bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }

    std::uint8_t byte() {
        if (atEnd()) fail(TRANSLATABLE("messages", "it is truncated"));
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    // The width may be at most 4, or the leading bytes are shifted out. The bytes 01 E0 give 480.
    std::uint32_t number(int width) {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) value = (value << 8) | byte();
        return value;
    }
    // At most four bytes, as the file format allows.
    std::uint32_t variable() {
        // Each byte gives seven bits, highest first, and a set top bit means another follows: 83
        // 60 gives 3 * 128 + 96 = 480.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        fail(TRANSLATABLE("messages", "it holds a malformed length"));
    }
    std::string_view take(std::size_t count) {
        // pos_ never passes the end, so this subtraction cannot wrap, whereas pos_ + count might
        // overflow.
        if (count > bytes_.size() - pos_) fail(TRANSLATABLE("messages", "it is truncated"));
        const auto part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

    [[noreturn]] void fail(std::string_view what) const {
        throw GameError(fillPlaces(translate("messages", "%1: the music file cannot be played: %2"),
                                   {name_, translate("messages", what)}));
    }

  private:
    std::string_view bytes_;
    std::string_view name_;
    std::size_t pos_ = 0;
};

struct TickedEvent {
    std::uint64_t tick;
    int order;  // file order, so that equal ticks keep it
    MidiEvent event;
};

// Program change (0xC) and channel pressure (0xD) carry one data byte, the other channel messages
// two. Meant for channel statuses only, 0x80 to 0xEF.
int dataBytesOf(std::uint8_t status) {
    const int kind = status >> 4;
    return (kind == 0xC || kind == 0xD) ? 1 : 2;
}

// One track chunk: channel messages into `events`, tempo changes into `tempos`.
std::uint64_t readTrack(ByteReader& chunk, std::vector<TickedEvent>& events,
                        std::map<std::uint64_t, std::uint32_t>& tempos) {
    std::uint64_t tick = 0;
    // Zero means no status yet: each track starts afresh, so its first channel message must bring
    // its own.
    std::uint8_t running = 0;
    while (!chunk.atEnd()) {
        tick += chunk.variable();
        std::uint8_t status = chunk.byte();
        int pending_data = -1;  // under running status the byte just read is the first data byte
        // Status bytes have the top bit set. After 90 3C 40, a delta time followed by 3E 40 is
        // another 0x90 message whose first data byte is 3E.
        if (status < 0x80) {
            if (!running) chunk.fail(TRANSLATABLE("messages", "a message has no status byte"));
            pending_data = status;
            status = running;
        }
        if (status == 0xFF) {
            const std::uint8_t type = chunk.byte();
            const auto data = chunk.take(chunk.variable());
            // The end mark is the only way out without an error; whatever follows it in the chunk
            // is ignored.
            if (type == 0x2F) return tick;
            if (type == 0x51 && data.size() == 3) {
                const auto* d = reinterpret_cast<const std::uint8_t*>(data.data());
                // Microseconds per quarter note: 07 A1 20 is 500000, or 120 beats a minute.
                const std::uint32_t micros = (d[0] << 16) | (d[1] << 8) | d[2];
                if (micros == 0) chunk.fail(TRANSLATABLE("messages", "it sets a tempo of zero"));
                tempos[tick] = micros;
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            // The contents are not used, but they must be stepped over to reach the next delta
            // time.
            chunk.take(chunk.variable());
            continue;
        }
        if (status > 0xF0)
            chunk.fail(TRANSLATABLE("messages", "it holds a system message where none may stand"));
        // Only channel statuses get here, so a meta event or system exclusive message leaves the
        // running status as it was.
        running = status;
        MidiEvent e;
        e.status = status;
        e.data1 = pending_data >= 0 ? static_cast<std::uint8_t>(pending_data) : chunk.byte() & 0x7F;
        if (dataBytesOf(status) == 2) e.data2 = chunk.byte() & 0x7F;
        events.push_back({tick, static_cast<int>(events.size()), e});
    }
    chunk.fail(TRANSLATABLE("messages", "a track has no end mark"));
}

}  // namespace

MidiSequence parseMidi(std::string_view bytes, std::string_view name) {
    ByteReader file(bytes, name);
    if (bytes.empty()) file.fail(TRANSLATABLE("messages", "the file is empty"));
    if (bytes.substr(0, 4) != "MThd")
        file.fail(TRANSLATABLE("messages", "it is not a Standard MIDI File"));
    file.take(4);
    const std::uint32_t header_size = file.number(4);
    if (header_size < 6) file.fail(TRANSLATABLE("messages", "its header is too short"));
    // The whole declared header is taken, though only six bytes are read, so that a longer one
    // still leaves the reader at the first chunk.
    const auto header = file.take(header_size);
    ByteReader head(header, name);
    const std::uint32_t format = head.number(2);
    const std::uint32_t track_count = head.number(2);
    const std::uint32_t division = head.number(2);
    if (format > 1) file.fail(TRANSLATABLE("messages", "only formats 0 and 1 are played"));
    if (track_count == 0) file.fail(TRANSLATABLE("messages", "it holds no track"));
    // A set top bit marks time-code division rather than ticks per quarter note; zero would be a
    // divisor in secondsAt.
    if (division == 0 || (division & 0x8000))
        file.fail(TRANSLATABLE("messages", "only metrical time is played"));

    std::vector<TickedEvent> events;
    // The format's default tempo holds until a track sets another; one set at tick 0 replaces it.
    // The entry also keeps the map from being empty, which secondsAt relies on.
    std::map<std::uint64_t, std::uint32_t> tempos{{0, 500000}};
    std::uint64_t last_tick = 0;
    for (std::uint32_t t = 0; t < track_count; ++t) {
        const auto type = file.take(4);
        const std::uint32_t size = file.number(4);
        const auto body = file.take(size);
        if (type != "MTrk") continue;  // unknown chunks are skipped, as the format asks
        ByteReader chunk(body, name);
        last_tick = std::max(last_tick, readTrack(chunk, events, tempos));
    }

    // Stability matters: a program change written before a note at the same tick must stay before
    // it.
    std::stable_sort(events.begin(), events.end(),
                     [](const TickedEvent& a, const TickedEvent& b) { return a.tick < b.tick; });

    // Ticks to seconds through the tempo map.
    auto secondsAt = [&, tempo = tempos.begin(), base_seconds = 0.0](std::uint64_t tick) mutable {
        // The position in the map is kept between calls, so ticks must not decrease. With division
        // 480, tick 960 at 500000 is 1.0 s; if the tempo becomes 250000 there, tick 1440 is 1.0 +
        // 0.25 = 1.25 s.
        while (std::next(tempo) != tempos.end() && std::next(tempo)->first <= tick) {
            const auto next = std::next(tempo);
            base_seconds += double(next->first - tempo->first) * tempo->second / 1e6 / division;
            tempo = next;
        }
        return base_seconds + double(tick - tempo->first) * tempo->second / 1e6 / division;
    };

    MidiSequence sequence;
    sequence.events.reserve(events.size());
    for (auto& e : events) {
        e.event.seconds = secondsAt(e.tick);
        sequence.events.push_back(e.event);
    }
    if (!events.empty()) last_tick = std::max(last_tick, events.back().tick);
    // This comes after the events because its tick is the greatest, and secondsAt cannot go back.
    sequence.length_seconds = secondsAt(last_tick);
    return sequence;
}

MidiSequence loadMidiFile(const GameFile& file) {
    return parseMidi(readFileBytes(file, FileKind::Music, kMaxFileBytes), file.name);
}
