#pragma once

#include <string_view>
#include <vector>

// Our own words on the window: who made the game, when, and with whom.
namespace credits {

extern const std::string_view kWindowCaption;
extern const std::string_view kHighScoreLine;  // hi_l until the first course
extern const std::string_view kMessageLine;    // score_l2 until the first message
extern const std::string_view kSelectionLine;  // the foot of the selection panel
extern const std::string_view kMakersNote;     // WHO ARE YOU ??

// The about panel, one entry a line.
const std::vector<std::string_view>& aboutLines();

}  // namespace credits
