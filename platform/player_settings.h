#pragma once

// A player's own choices that the records do not hold. The window keeps them in a settings file
// of their own; a new player starts with these.
struct PlayerSettings {
    bool sound = true;  // the sound effects of play
    bool operator==(const PlayerSettings&) const = default;
};
