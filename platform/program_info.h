#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The game's version, as the package and every program's --version give it.
std::string_view gameVersion();

// "<program> <version>", the copyright and the licence, one line each, as --version and an
// About box give them.
std::string versionText(std::string_view program);

// --help or --version, given alone, as every program of the game answers them: the help text or
// "<program> <version>" with the licence on `out`, exit status 0. Anything else is the program's
// own to read: nullopt.
std::optional<int> answerInfoOption(const std::vector<std::string>& args, std::string_view program,
                                    std::string_view help, std::ostream& out);
