#pragma once

// Where SDL falls back to ALSA and finds no device, libasound prints a line of its own for every
// name it tries before SDL can report; the game says so once, in its own words. Silences those
// lines when libasound is there; does nothing otherwise.
void quietenAlsaMessages();
