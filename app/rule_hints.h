#pragma once

struct Form;

// What a newcomer trips over, told where it happens: the pointer resting on the how-to-play line,
// the SPEED and BAR gauges, the stage number and the rank brings up the rule, in the player's
// language. The window's own texts stay as they are.
void giveRuleHints(Form& f);
