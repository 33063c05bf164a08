#pragma once

#include <stdexcept>
#include <string>

// The one error type of the game. Handlers never catch it: it leaves the handler and the
// window's dispatcher shows its message in the error box, after which the program goes on.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
