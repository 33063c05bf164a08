#pragma once

struct Form;

// What a newcomer trips over, told where it happens: the pointer resting on the how-to-play line,
// the SPEED and BAR gauges, MY, COMBO, the course's best score, the stage number, the rank and
// the music switch brings up the rule, in the player's language. The window's own texts stay as they are.
void giveRuleHints(Form& f);
