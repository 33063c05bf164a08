#pragma once

#include <QTableWidget>
#include <functional>

#include "editor/model/stage_edits.h"

// Every cell of the map as its code, columns 0..10 across and rows 0..99 down: the margin cells
// outside the play field that the field view cannot show. The play cells are shown greyed and
// left to the field. A click puts the palette's code into a margin cell.
class MarginView : public QTableWidget {
  public:
    explicit MarginView(QWidget* parent = nullptr);

    void setBlocks(const Blocks& blocks);
    // Hears a click on a margin cell.
    std::function<void(Cell)> onCellChosen;
};
