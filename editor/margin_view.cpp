/*
 * Fills a table with one cell per map cell, play cells included, so that table positions equal map
 * positions. The constructor makes the items once and setBlocks only rewrites their texts, while
 * clicks outside the play field go out through onCellChosen.
 */
#include "editor/margin_view.h"

#include <QHeaderView>

MarginView::MarginView(QWidget* parent)
    : QTableWidget(StageDesign::kRows, StageDesign::kColumns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(28);
    verticalHeader()->setDefaultSectionSize(18);
    QStringList columns;
    for (int c = 0; c < StageDesign::kColumns; ++c) columns << QString::number(c);
    setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int r = 0; r < StageDesign::kRows; ++r) rows << QString::number(r);
    setVerticalHeaderLabels(rows);
    for (int r = 0; r < StageDesign::kRows; ++r) {
        for (int c = 0; c < StageDesign::kColumns; ++c) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignCenter);
            if (isPlayCell(c, r)) {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(Qt::lightGray);
            }
            setItem(r, c, item);
        }
    }
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Qt reports row before column, while isPlayCell and Cell take the column first. Clicks on
        // play cells are dropped here.
        if (!isPlayCell(column, row) && onCellChosen) onCellChosen({column, row});
    });
}

void MarginView::setBlocks(const Blocks& blocks) {
    for (int r = 0; r < StageDesign::kRows; ++r) {
        for (int c = 0; c < StageDesign::kColumns; ++c) {
            // Blocks are indexed by column first, table items by row first. An empty cell, code 0,
            // shows as blank.
            const int code = blocks[c][r];
            item(r, c)->setText(code == 0 ? QString() : QString::number(code));
        }
    }
}
