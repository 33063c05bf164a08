#pragma once

#include <QImage>

// The game's pictures, drawn from gradients, stars, blocks and the title words.
namespace artwork {

constexpr int kTitleWidth = 401;
constexpr int kTitleHeight = 137;
constexpr int kResultWidth = 401;
constexpr int kResultHeight = 146;

QImage firstPageTitle();   // the selection screen: a night sky over a wall of blocks
QImage secondPageTitle();  // the second page: the world under the ground
QImage resultPicture();    // the result panel: the ball leaving the last broken blocks

}  // namespace artwork
