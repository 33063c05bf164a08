/*
 * Shows a Memo's lines as read-only, wrapped text. The constructor sets the fixed behaviour;
 * mirror() brings over place and look, and replaces the text when the lines differ from the copy
 * in shown_.
 */
#include "app/widgets/memo_widget.h"

#include "app/qt_look.h"

MemoWidget::MemoWidget(const Memo& model, bool scroll_bar, QWidget* parent)
    : QPlainTextEdit(parent), model_(model) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    // Tab moves the focus on to the next widget.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

void MemoWidget::mirror() {
    const Memo& m = model_;
    place_.apply(*this, m);
    mirrorTextLook(*this, m.colour, m.font, shown_.colour, shown_.font, first_);
    if (first_ || m.lines != shown_.lines) {
        QStringList lines;
        for (const auto& line : m.lines) lines.append(toQString(line));
        // Replacing the text sends the view back to the top, so unchanged lines must not come this
        // way.
        setPlainText(lines.join(QLatin1Char('\n')));
        shown_.lines = m.lines;
    }
    // The lines are copied only when they changed.
    shown_.colour = m.colour;
    shown_.font = m.font;
    first_ = false;
}
