/* sound-probe SECONDS [SOURCE]: records a PulseAudio source (default: the monitor of the sink
 * "measure") for SECONDS and prints, on the steady clock (CLOCK_MONOTONIC, as the game's frame
 * log), when each sound began:
 *   onset NS          the first sample above -40 dBFS after at least 30 ms below it
 *   summary frames=N onsets=N peak=P clipped=N
 * A sample's time is the time it was read less the stream's latency (what the source and the
 * stream still held) and less the samples read after it, so the times are those at which the
 * sound server played each sample into the sink. clipped counts samples at full scale. */
#include <pulse/error.h>
#include <pulse/simple.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define RATE 48000
#define CHUNK 48 /* 1 ms */

static int64_t now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: sound-probe SECONDS [SOURCE]\n");
        return 2;
    }
    const double seconds = atof(argv[1]);
    const char* source = argc > 2 ? argv[2] : "measure.monitor";
    const pa_sample_spec format = {PA_SAMPLE_S16LE, RATE, 1};
    const pa_buffer_attr attr = {(uint32_t)-1, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1,
                                 CHUNK * 2};
    int error = 0;
    pa_simple* in = pa_simple_new(NULL, "sound-probe", PA_STREAM_RECORD, source, "probe", &format,
                                  NULL, &attr, &error);
    if (!in) {
        fprintf(stderr, "sound-probe: %s\n", pa_strerror(error));
        return 1;
    }
    const int threshold = 328; /* -40 dBFS */
    const int quiet_needed = RATE * 30 / 1000;
    int quiet = quiet_needed, peak = 0;
    long long frames = 0, onsets = 0, clipped = 0;
    const long long wanted = (long long)(seconds * RATE);
    int16_t chunk[CHUNK];
    while (frames < wanted) {
        if (pa_simple_read(in, chunk, sizeof chunk, &error) < 0) {
            fprintf(stderr, "sound-probe: %s\n", pa_strerror(error));
            break;
        }
        const int64_t read_at = now_ns();
        const pa_usec_t latency = pa_simple_get_latency(in, &error);
        const int64_t last_at = read_at - (int64_t)latency * 1000;
        for (int i = 0; i < CHUNK; ++i) {
            const int level = abs(chunk[i]);
            if (level > peak) peak = level;
            if (level >= 32767) ++clipped;
            if (level > threshold) {
                if (quiet >= quiet_needed) {
                    printf("onset %lld\n",
                           (long long)(last_at - (int64_t)(CHUNK - 1 - i) * 1000000000 / RATE));
                    ++onsets;
                }
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        frames += CHUNK;
        fflush(stdout);
    }
    printf("summary frames=%lld onsets=%lld peak=%d clipped=%lld\n", frames, onsets, peak, clipped);
    pa_simple_free(in);
    return 0;
}
