#pragma once

#include <functional>

#include "platform/player_settings.h"

struct Game;
class SoundPlayer;

// Carries the sounds of play out of the game after each handler: the cues the handler left go to
// the sound player while sound is on and are dropped while it is off. A change of the player's
// settings is saved at once, and switching sound off lets go of the audio device.
class SoundRelay {
  public:
    using Save = std::function<void(const PlayerSettings&)>;

    // Without a player the cues are only dropped.
    SoundRelay() = default;
    SoundRelay(SoundPlayer& player, Save save, PlayerSettings saved)
        : player_(&player), save_(std::move(save)), saved_(saved) {}

    void afterHandler(Game& g);

  private:
    SoundPlayer* player_ = nullptr;
    Save save_;
    PlayerSettings saved_;
};
