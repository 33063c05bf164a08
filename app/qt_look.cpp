/*
 * Builds Qt fonts and label texts from the control models, and updates a text box's widget by
 * comparing the wanted look with the one the caller passes as shown.
 */
#include "app/qt_look.h"

#include <QPalette>
#include <QStringList>

QFont gameFont(int pixel_size, bool bold, bool italic) {
    QFont f;
    f.setFamilies(QStringList{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                              QStringLiteral("IPAゴシック")});
    // Qt accepts only pixel sizes above zero, so zero or less becomes 1.
    f.setPixelSize(pixel_size > 0 ? pixel_size : 1);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont gameFont(const Font& font) {
    return gameFont(font.size, font.bold, font.italic);
}

QString captionText(std::string_view utf8) {
    QString text = toQString(utf8);
    // Pairs go first: replacing lone returns first would turn one "\r\n" into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void mirrorTextLook(QWidget& widget, Colour colour, const Font& font, Colour shown_colour,
                    const Font& shown_font, bool first) {
    // The font's colour belongs to the palette, so a change of it alone leaves the widget's font
    // untouched.
    if (first || colour != shown_colour || font.colour != shown_font.colour) {
        QPalette p = widget.palette();
        p.setColor(QPalette::Base, toQColor(colour));
        p.setColor(QPalette::Text, toQColor(font.colour));
        widget.setPalette(p);
    }
    if (first || font.size != shown_font.size || font.bold != shown_font.bold ||
        font.italic != shown_font.italic) {
        widget.setFont(gameFont(font));
    }
}
