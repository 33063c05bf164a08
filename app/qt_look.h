#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string_view>

#include "platform/colour.h"
#include "platform/controls.h"

// Turning the control models' colours, fonts and texts into Qt's.

inline QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The game's face, with a Japanese gothic that every Debian desktop has when it is missing.
// The size is the character height in pixels.
QFont gameFont(const Font& font);
QFont gameFont(int pixel_size, bool bold, bool italic);

// A caption as a label shows it: a carriage return breaks the line.
QString captionText(std::string_view utf8);

// A text box's background, text colour and font, set on the widget where they differ from what
// it shows (or always, the first time).
void mirrorTextLook(QWidget& widget, Colour colour, const Font& font, Colour shown_colour,
                    const Font& shown_font, bool first);
