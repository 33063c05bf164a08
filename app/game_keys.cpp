#include "app/game_keys.h"

#include <Qt>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, GameKey>, 8> kKeys{{
    {Qt::Key_Left, GameKey::Left},
    {Qt::Key_A, GameKey::Left},
    {Qt::Key_Right, GameKey::Right},
    {Qt::Key_D, GameKey::Right},
    {Qt::Key_Up, GameKey::Launch},
    {Qt::Key_W, GameKey::Launch},
    {Qt::Key_X, GameKey::Explode},
    {Qt::Key_Z, GameKey::Mirror},
}};

}  // namespace

std::optional<GameKey> gameKeyOf(int qt_key) {
    for (const auto& [qt, game] : kKeys) {
        if (qt == qt_key) return game;
    }
    return std::nullopt;
}
