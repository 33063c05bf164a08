/*
 * Turns the words of a command line into a PlayerChoice. The caller walks the arguments with an
 * index; readPlayerOption takes one option with its value, checks that value's own range and
 * stores it. Which options may stand together cannot be judged until the last one is read, because
 * they come in either order, so checkPlayerChoice belongs after the loop. Refusals leave as
 * PlayerOptionError with translated text.
 */
#include "sim/player_options.h"

#include <charconv>
#include <optional>

#include "platform/translation.h"
#include "sim/population.h"

namespace {

// A whole number from low to high, and nothing else.
int wholeNumber(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no white space and takes no plus sign, so " 5" and "+5" fail. For "12x" it
    // succeeds but stops at the x, which only the comparison with end catches; a number too big
    // for int comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
        throw PlayerOptionError(
            fillPlaces(translate("stage-tool", "%1 wants a whole number from %2 to %3, not '%4'"),
                       {option, std::to_string(low), std::to_string(high), text}));
    }
    return value;
}

// Digits with at most one decimal point ("14", "7.5", ".5"), at most 15 of them: the digits as
// a whole number and the power of ten are then exact, so their quotient is the nearest double,
// as any correct reading of the text gives.
std::optional<double> plainDecimal(const std::string& text) {
    constexpr int kMostDigits = 15;
    double digits = 0;
    double scale = 1;
    int count = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            // A second point fails this test and the digit test, so it ends in the refusal below.
            // Leading zeros count towards the 15 digits. "7.5" gives digits 75 and scale 10, hence
            // 7.5.
            point = true;
        } else if (c >= '0' && c <= '9' && ++count <= kMostDigits) {
            digits = digits * 10 + (c - '0');
            if (point) scale *= 10;
        } else {
            return std::nullopt;
        }
    }
    // Catches the empty text and a lone ".", which pass the loop without a digit.
    if (count == 0) return std::nullopt;
    return digits / scale;
}

// A plain decimal number from 0 to high ("14", "7.5").
double pixels(const std::string& option, const std::string& text, double high) {
    const std::optional<double> value = plainDecimal(text);
    // No test against 0 is needed: plainDecimal refuses a minus sign, so the value cannot be
    // negative.
    if (!value || *value > high) {
        throw PlayerOptionError(fillPlaces(
            translate("stage-tool", "%1 wants a number of pixels from 0 to %2, not '%3'"),
            {option, std::to_string(static_cast<int>(high)), text}));
    }
    return *value;
}

}  // namespace

bool readPlayerOption(const std::vector<std::string>& args, std::size_t& i, PlayerChoice& choice) {
    const std::string& option = args[i];
    const bool known = option == "--player" || option == "--reaction-ticks" ||
                       option == "--aim-error" || option == "--hand-speed" ||
                       option == "--foresee" || option == "--member";
    if (!known) return false;
    if (i + 1 >= args.size())
        throw PlayerOptionError(fillPlaces(translate("stage-tool", "%1 needs a value"), {option}));
    // Leaves i on the value, so the caller's own step forward reaches the next option.
    const std::string& value = args[++i];
    HumanOptions& human = choice.human;
    // Once set it stays set, even when the value given equals the default: "--reaction-ticks" with
    // the usual figure still asks for one person, not the population.
    choice.human_options_given =
        choice.human_options_given || (option != "--player" && option != "--member");
    if (option == "--player") {
        if (value == "autopilot") {
            choice.kind = PlayerChoice::Kind::Autopilot;
        } else if (value == "human") {
            choice.kind = PlayerChoice::Kind::Human;
        } else {
            throw PlayerOptionError(fillPlaces(
                translate("stage-tool", "--player is autopilot or human, not '%1'"), {value}));
        }
    } else if (option == "--member") {
        choice.member =
            value == "usual" ? kUsualMember : wholeNumber(option, value, 1, kPopulationSize);
        // Members count from 1, the vector from 0. This replaces the whole person, habits set by
        // earlier options included; checkPlayerChoice refuses such a mix. The default size and
        // seed make this the same person that playPopulation plays under that number.
        choice.human = drawPopulation()[static_cast<size_t>(choice.member - 1)];
    } else if (option == "--reaction-ticks") {
        human.reaction_ticks = wholeNumber(option, value, 0, 640);
    } else if (option == "--aim-error") {
        human.aim_error = pixels(option, value, 400);
    } else if (option == "--hand-speed") {
        human.hand_speed = wholeNumber(option, value, 1, 400);
    } else {
        // Only --foresee is left here, thanks to the test of known names at the top. A name added
        // there needs its own branch, or it would land in this one.
        human.bounces_foreseen = wholeNumber(option, value, 0, 100);
    }
    return true;
}

void checkPlayerChoice(const PlayerChoice& choice) {
    if ((choice.human_options_given || choice.member != 0) &&
        choice.kind != PlayerChoice::Kind::Human) {
        throw PlayerOptionError(translate("stage-tool",
                                          "the person's options (--member, --reaction-ticks, "
                                          "--aim-error, --hand-speed, --foresee) go with "
                                          "--player human"));
    }
    // The check above has already passed, so the player is human here; what remains is a drawn
    // member whose habits were also set by hand.
    if (choice.human_options_given && choice.member != 0) {
        throw PlayerOptionError(translate(
            "stage-tool", "--member plays the member as drawn, without the person's options"));
    }
}

bool playsPopulation(const PlayerChoice& choice) {
    return choice.kind == PlayerChoice::Kind::Human && choice.member == 0 &&
           !choice.human_options_given;
}
