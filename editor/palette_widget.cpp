/*
 * Fills a list with a picture and text for each block code and reports the code chosen. Each item
 * carries its code under Qt::UserRole, so rows need not match codes.
 */
#include "editor/palette_widget.h"

#include <QPixmap>

#include "editor/stage_picture.h"
#include "platform/translation.h"
#include "stages/block_kinds.h"

namespace {

// Pads with a leading zero: 7 becomes "07".
QString twoDigits(int code) {
    return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
}

}  // namespace

PaletteWidget::PaletteWidget(StagePicture& picture, QWidget* parent) : QListWidget(parent) {
    setIconSize(QSize(StagePicture::kCellWidth, StagePicture::kCellHeight));
    setUniformItemSizes(true);

    auto* empty = new QListWidgetItem(
        QPixmap::fromImage(picture.block(0)),
        QString::fromUtf8(translate("block-codes", ".. empty\nnothing here")), this);
    empty->setData(Qt::UserRole, 0);
    for (const BlockKind& entry : kBlockKinds) {
        const QString text = twoDigits(entry.code) + " " +
                             QString::fromStdString(translate("block-codes", entry.name)) + "\n" +
                             QString::fromStdString(translate("block-codes", entry.hit));
        auto* item = new QListWidgetItem(QPixmap::fromImage(picture.block(entry.code)), text, this);
        item->setData(Qt::UserRole, entry.code);
        item->setToolTip(text);
    }
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (onCodeChosen) onCodeChosen(code());
    });
    // Row 0 is the empty cell, so this picks the first real block. onCodeChosen is not yet set
    // here, so nobody hears this choice.
    setCurrentRow(1);
}

int PaletteWidget::code() const {
    const QListWidgetItem* item = currentItem();
    // With no current item the answer is 0, the empty cell.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}
