/*
 * Forwards the game's cues to the page's sound player. The constructor hands over the file list
 * and the mixing limits, and play() afterwards names an effect only by its number, so the list has
 * to be in the order of the Effect values. The page settings functions carry the sound switch to
 * and from what the page keeps.
 */
#include "web/browser_sounds.h"

#include <emscripten.h>

#include <string>

#include "sound/effect_mixer.h"
#include "sound/effects.h"

EM_JS(void, zbSoundsConfigure,
      (const char* files, int voices, int voices_per_effect, double retrigger_seconds, double gain,
       double ceiling),
      {
          Module.audio.sounds.configure(UTF8ToString(files).split(','), voices, voices_per_effect,
                                        retrigger_seconds, gain, ceiling);
      });
EM_JS(void, zbSoundStart, (int effect, double pitch),
      { Module.audio.sounds.start(effect, pitch); });
EM_JS(void, zbSoundsOn, (int on), { Module.audio.sounds.switchOn(!!on); });
EM_JS(int, zbKeptSound, (), { return Module.audio.keptSound(); });
EM_JS(void, zbKeepSound, (int on), { Module.audio.keepSound(on); });

BrowserSounds::BrowserSounds() {
    std::string files;
    // The page splits the list at its commas, so a file name must not contain one.
    for (std::size_t e = 0; e < kEffectCount; ++e) {
        if (e > 0) files += ',';
        files += effectFile(static_cast<Effect>(e));
    }
    zbSoundsConfigure(files.c_str(), EffectMixer::kVoices, EffectMixer::kVoicesPerEffect,
                      EffectMixer::kRetriggerFrames / kSoundRate, EffectMixer::kGain,
                      EffectMixer::kCeiling);
}

void BrowserSounds::play(const Cues& cues) {
    for (const Cue& cue : cues) {
        // A cue without an effect is passed over silently.
        if (const auto start = effectFor(cue)) {
            zbSoundStart(static_cast<int>(start->effect), start->pitch);
        }
    }
}

void BrowserSounds::open() {
    zbSoundsOn(1);
}

void BrowserSounds::release() {
    zbSoundsOn(0);
}

PlayerSettings readPageSettings() {
    PlayerSettings settings;
    // A negative answer leaves the default standing; otherwise 1 means on and any other number
    // off.
    if (const int sound = zbKeptSound(); sound >= 0) settings.sound = sound == 1;
    return settings;
}

void writePageSettings(const PlayerSettings& settings) {
    zbKeepSound(settings.sound ? 1 : 0);
}
