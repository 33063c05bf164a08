/*
 * Shows an error in a modal box; exec returns only when the player has closed it.
 */
#include "app/error_box.h"

#include <QMessageBox>

#include "app/qt_look.h"

void showErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("パルー・レスカ"), toQString(message),
                    QMessageBox::Ok, parent);
    box.exec();
}
