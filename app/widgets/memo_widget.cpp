#include "app/widgets/memo_widget.h"

#include <QPalette>

#include "app/qt_look.h"

MemoWidget::MemoWidget(const Memo& model, bool scroll_bar, QWidget* parent)
    : QPlainTextEdit(parent), model_(model) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

void MemoWidget::mirror() {
    const Memo& m = model_;
    place_.apply(*this, m);
    if (first_ || m.colour != shown_.colour || m.font.colour != shown_.font.colour) {
        QPalette p = palette();
        p.setColor(QPalette::Base, toQColor(m.colour));
        p.setColor(QPalette::Text, toQColor(m.font.colour));
        setPalette(p);
    }
    if (first_ || m.font.size != shown_.font.size || m.font.bold != shown_.font.bold ||
        m.font.italic != shown_.font.italic) {
        setFont(gameFont(m.font));
    }
    if (first_ || m.lines != shown_.lines) {
        QStringList lines;
        for (const auto& line : m.lines) lines.append(toQString(line));
        setPlainText(lines.join(QLatin1Char('\n')));
    }
    shown_ = m;
    first_ = false;
}
