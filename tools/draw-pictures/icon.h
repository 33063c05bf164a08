#pragma once

class QPainter;

// The game's icon: a ball flying up from the bar into a wall of coloured blocks, on a night
// tile with rounded corners. Painted on a square of kIconUnits; the caller scales the painter
// to the size it wants, so the same shapes give every PNG size and the SVG.
namespace artwork {

constexpr int kIconUnits = 256;

void paintIcon(QPainter& p);

// The stage editor's icon: the same tile and wall, with a pencil laying the missing block.
void paintEditorIcon(QPainter& p);

}  // namespace artwork
