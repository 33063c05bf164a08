#include "sound/sdl_sound_player.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/translation.h"
#include "sound/quiet_alsa.h"

namespace {

// Frames a callback fills: 256 at 48 kHz is 5.3 ms, the most a cue waits for its sound to leave
// the game; small enough to be heard at once, large enough for a busy machine.
constexpr Uint16 kBufferFrames = 256;

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    release();
}

void SdlSoundPlayer::open() {
    State closed = State::Closed;
    if (!state_.compare_exchange_strong(closed, State::Opening)) return;
    if (opener_.joinable()) opener_.join();
    opener_ = std::thread([this] { openInBackground(); });
}

void SdlSoundPlayer::play(const Cues& cues) {
    const State state = state_.load(std::memory_order_acquire);
    if (state == State::Closed) open();
    if (state != State::Open || cues.empty() || deviceGone()) return;
    for (const Cue& cue : cues) {
        if (const std::optional<EffectStart> start = effectFor(cue)) queue_.try_enqueue(*start);
    }
}

void SdlSoundPlayer::release() {
    if (opener_.joinable()) opener_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
    mixer_.reset();
    EffectStart stale;
    while (queue_.try_dequeue(stale)) {
    }
    state_ = State::Closed;
}

void SdlSoundPlayer::openInBackground() {
    // The game's window answers Ctrl+C and a TERM signal itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound effects");
    auto noDevice = [this] {
        tell(fillPlaces(translate("messages", "sound effects are off: no audio device (%1)"),
                        {SDL_GetError()}));
        state_ = State::Failed;
    };
    quietenAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice();
    audio_started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSoundRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = fill;
    wanted.userdata = this;
    // Any other format the device wants, SDL converts to.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        noDevice();
        // Without a device, SDL's audio would only go on looking for devices (ALSA's looks
        // every second on a thread of its own) for a player that stays silent.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_started_ = false;
        return;
    }
    // The device opens paused: its thread mixes nothing until the effects are loaded, and they
    // are loaded only for a device that plays them.
    mixer_ = std::make_unique<EffectMixer>(loadClips());
    SDL_PauseAudioDevice(device_, 0);
    state_.store(State::Open, std::memory_order_release);
}

SoundClips SdlSoundPlayer::loadClips() {
    SDL_AudioSpec mix{};
    mix.freq = kSoundRate;
    mix.format = AUDIO_F32SYS;
    mix.channels = 2;
    SoundClips clips;
    for (std::size_t i = 0; i < kEffectCount; ++i) {
        clips[i] = loadClip(folder_ / effectFile(static_cast<Effect>(i)), mix);
    }
    return clips;
}

std::shared_ptr<const SoundClip> SdlSoundPlayer::loadClip(const std::filesystem::path& file,
                                                          const SDL_AudioSpec& mix) {
    SDL_AudioSpec recorded{};  // the file's own rate, channels and sample format
    Uint8* data = nullptr;
    Uint32 length = 0;
    auto damaged = [&](const char* why) {
        tell(fillPlaces(translate("messages", "the sound effect %1 cannot be played (%2)"),
                        {file.string(), why}));
        return nullptr;
    };
    if (!SDL_LoadWAV(file.c_str(), &recorded, &data, &length)) return damaged(SDL_GetError());
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, recorded.format, recorded.channels, recorded.freq, mix.format,
                          mix.channels, mix.freq) < 0) {
        SDL_FreeWAV(data);
        return damaged(SDL_GetError());
    }
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return damaged(SDL_GetError());
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<SoundClip>();
    clip->samples.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * sizeof(float));
    if (clip->frames() == 0) return damaged("no sound in it");
    return clip;
}

bool SdlSoundPlayer::deviceGone() {
    if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return false;
    tell(translate("messages", "sound effects are off: the sound server went away"));
    state_ = State::Failed;
    return true;
}

void SdlSoundPlayer::tell(const std::string& message) {
    std::lock_guard lock(told_mutex_);
    if (told_.insert(message).second) std::fprintf(stderr, "zelvon-block: %s\n", message.c_str());
}

void SdlSoundPlayer::fill(void* self, Uint8* stream, int bytes) {
    auto& player = *static_cast<SdlSoundPlayer*>(self);
    EffectStart start;
    while (player.queue_.try_dequeue(start)) player.mixer_->start(start);
    player.mixer_->mix(reinterpret_cast<float*>(stream),
                       bytes / static_cast<int>(2 * sizeof(float)));
}
