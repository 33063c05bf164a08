/*
 * Translates a Qt key code into the key table's name for it and looks up the game key under that
 * name.
 */
#include "app/game_keys.h"

#include <Qt>
#include <string>

#include "app/key_names.h"

std::string keyNameOf(int qt_key) {
    // Qt's letter codes equal the ASCII capitals, so Key_A, 0x41, becomes "A".
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return std::string(1, static_cast<char>(qt_key));
    switch (qt_key) {
        case Qt::Key_Left:
            return "Left";
        case Qt::Key_Right:
            return "Right";
        case Qt::Key_Up:
            return "Up";
        case Qt::Key_Down:
            return "Down";
        default:
            return {};
    }
}

std::optional<GameKey> gameKeyOf(int qt_key) {
    return gameKeyNamed(keyNameOf(qt_key));
}
