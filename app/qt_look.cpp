#include "app/qt_look.h"

#include <QStringList>

QFont gameFont(int pixel_size, bool bold, bool italic) {
    QFont f;
    f.setFamilies(QStringList{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
                              QStringLiteral("IPAゴシック")});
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
