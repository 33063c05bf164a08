#pragma once

#include "platform/media_player.h"

struct Game;

void music_bClick(Game& g);
void midNotify(Game& g, PlaybackResult result, MediaPlayer::PlayTag play);
void Button10Click(Game& g);  // the library's PLAY
void m_bClick(Game& g);       // opens the music library
void Button3Click(Game& g);   // closes it
