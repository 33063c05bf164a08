#pragma once

#include <SDL_audio.h>
#include <readerwriterqueue/readerwriterqueue.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "sound/effect_mixer.h"
#include "sound/sound_player.h"

// The sound effects through SDL2's audio: its own stream on the desktop's sound server (or
// ALSA), beside the music's, with a small buffer so an effect is heard within a few
// milliseconds of its cue.
//
// The effects load and the device opens on a thread of the player's own, so play() never waits:
// cues given while it opens are not heard. play() hands each effect to the audio thread through
// a lock-free queue; the audio thread mixes them. No audio device, a sound server that goes
// away, a missing or damaged sound file: the game plays on with that sound (or every sound)
// silent, and the failure is told once on standard error.
class SdlSoundPlayer : public SoundPlayer {
  public:
    // `folder` holds the effects' files (snd/ of the game's content).
    explicit SdlSoundPlayer(std::filesystem::path folder);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Starts loading and opening in the background, if it has not begun yet.
    void open() override;
    void play(const Cues& cues) override;
    void release() override;
    // Whether opening has finished, the device open or failed.
    bool settled() const { return state_ != State::Opening; }

  private:
    // Cues that can wait for the audio thread at once; more in one tick are not heard.
    static constexpr std::size_t kQueued = 64;
    enum class State { Closed, Opening, Open, Failed };

    void openInBackground();
    SoundClips loadClips();
    std::shared_ptr<const SoundClip> loadClip(const std::filesystem::path& file,
                                              const SDL_AudioSpec& mix);
    bool deviceGone();
    void tell(const std::string& message);
    static void fill(void* self, Uint8* stream, int bytes);

    const std::filesystem::path folder_;
    std::atomic<State> state_{State::Closed};
    std::thread opener_;
    moodycamel::ReaderWriterQueue<EffectStart> queue_{kQueued};
    std::unique_ptr<EffectMixer> mixer_;  // the audio thread's, while the device is open
    SDL_AudioDeviceID device_ = 0;
    bool audio_started_ = false;
    std::mutex told_mutex_;
    std::set<std::string> told_;
};
