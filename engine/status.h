#pragma once

struct Game;

// The 50 ms status step: status column texts, TIME blinking, the banner.
void Timer2Timer(Game& g);
// The one-second TIME step.
void Timer3Timer(Game& g);
// The music library's level-line animation.
void Timer4Timer(Game& g);
