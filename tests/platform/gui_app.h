#pragma once

#include <QGuiApplication>

// Fonts and text need a QGuiApplication; the tests share one for the whole run (ctest sets
// QT_QPA_PLATFORM=offscreen).
inline QGuiApplication& guiApp() {
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}
