/*
 * Serialises a laid-out Song into the bytes of a MIDI file. writeMidi puts down the header, then
 * the conductor track, then the parts in song order. Both track builders collect Message values
 * with absolute ticks in whatever order suits them, and trackChunk sorts these, turns ticks into
 * deltas and prefixes the byte count, so builders need not care about time order.
 */
#include "music/score/midi_writer.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

struct Message {
    int tick;
    // Ends go before starts so that a key struck again on the tick where its last note ends is not
    // cut off at once.
    int order;  // at one tick: settings, then note ends, then note starts
    std::string bytes;
};

void putNumber(std::string& out, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Seven bits per byte, high group first, with the top bit set on all but the last: 480 becomes
// 0x83 0x60. The loop runs at least once, so 0 still gives one byte.
void putVariable(std::string& out, std::uint32_t value) {
    char buffer[4];
    int count = 0;
    do {
        buffer[count++] = static_cast<char>(value & 0x7F);
        value >>= 7;
    } while (value);
    while (count > 1) out += static_cast<char>(buffer[--count] | 0x80);
    out += buffer[0];
}

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

std::string metaText(int type, const std::string& text) {
    std::string out = bytesOf({0xFF, type});
    putVariable(out, static_cast<std::uint32_t>(text.size()));
    return out + text;
}

// Messages sorted into time order, delta-timed, closed with an end-of-track mark at `end`.
std::string trackChunk(std::vector<Message> messages, int end) {
    // The sort is stable, so settings on one tick keep the order in which they were pushed.
    std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::string body;
    int now = 0;
    for (const auto& m : messages) {
        putVariable(body, static_cast<std::uint32_t>(m.tick - now));
        body += m.bytes;
        now = m.tick;
    }
    putVariable(body, static_cast<std::uint32_t>(std::max(0, end - now)));
    body += bytesOf({0xFF, 0x2F, 0x00});
    std::string chunk = "MTrk";
    putNumber(chunk, static_cast<std::uint32_t>(body.size()), 4);
    return chunk + body;
}

std::string conductorTrack(const Song& song) {
    std::vector<Message> messages;
    messages.push_back({0, 0, metaText(0x03, song.title)});
    // The format stores the beat unit as a power of two: 8 is written as 3.
    int log2_unit = 0;
    while ((1 << log2_unit) < song.beat_unit) ++log2_unit;
    messages.push_back({0, 0, bytesOf({0xFF, 0x58, 4, song.beats_per_bar, log2_unit, 24, 8})});
    for (const auto& t : song.tempos) {
        // Tempo is stored as microseconds per quarter note: 120 bpm gives 500000, split into three
        // bytes.
        const int micros = 60'000'000 / t.bpm;
        messages.push_back(
            {t.tick, 0,
             bytesOf({0xFF, 0x51, 3, (micros >> 16) & 0xFF, (micros >> 8) & 0xFF, micros & 0xFF})});
    }
    return trackChunk(messages, song.end_tick);
}

std::string partTrack(const Part& part, int end) {
    const int ch = part.channel;
    std::vector<Message> messages;
    messages.push_back({0, 0, metaText(0x03, part.name)});
    if (ch != 9) messages.push_back({0, 0, bytesOf({0xC0 | ch, part.program})});
    messages.push_back({0, 0, bytesOf({0xB0 | ch, 7, part.volume})});
    messages.push_back({0, 0, bytesOf({0xB0 | ch, 10, part.pan})});
    messages.push_back({0, 0, bytesOf({0xB0 | ch, 91, part.reverb})});
    messages.push_back({0, 0, bytesOf({0xB0 | ch, 93, part.chorus})});
    for (const auto& n : part.notes) {
        messages.push_back({n.start, 2, bytesOf({0x90 | ch, n.key, n.velocity})});
        // Capped at the end of the song so no note end falls behind the end-of-track mark.
        messages.push_back({std::min(n.start + n.length, end), 1, bytesOf({0x80 | ch, n.key, 0})});
    }
    return trackChunk(messages, end);
}

}  // namespace

std::string writeMidi(const Song& song) {
    std::string out = "MThd";
    putNumber(out, 6, 4);
    putNumber(out, 1, 2);
    // One more than the parts, for the conductor track.
    putNumber(out, static_cast<std::uint32_t>(song.parts.size() + 1), 2);
    putNumber(out, kTicksPerQuarter, 2);
    out += conductorTrack(song);
    for (const auto& part : song.parts) out += partTrack(part, song.end_tick);
    return out;
}
