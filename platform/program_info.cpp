#include "platform/program_info.h"

#include "platform/translation.h"

std::string_view gameVersion() {
    return ZB_VERSION;
}

std::optional<int> answerInfoOption(const std::vector<std::string>& args, std::string_view program,
                                    std::string_view help, std::ostream& out) {
    // Two arguments, such as --version --help, give nullopt with nothing written, just as none do.
    if (args.size() != 1) return std::nullopt;
    if (args[0] == "--help" || args[0] == "-h") {
        out << help;
        // Empty help also gets a newline, since ends_with is false for it.
        if (!help.ends_with('\n')) out << '\n';
        return 0;
    }
    if (args[0] == "--version") {
        out << versionText(program);
        return 0;
    }
    return std::nullopt;
}

std::string versionText(std::string_view program) {
    // Both views become strings first, as operator+ may not accept a string_view.
    return std::string(program) + ' ' + std::string(gameVersion()) + "\n" +
           "Copyright 2026 ZELVON TEAM\n" +
           translate(
               "program",
               "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>; the game's "
               "stages,\n"
               "music and pictures CC-BY-SA-4.0. This is free software: you are free to "
               "change\n"
               "and redistribute it. There is NO WARRANTY, to the extent permitted by law.\n");
}
