/*
 * Sends a course to the game as a playCourse event, then brings the window forward, for direct
 * calls and for courses the listener hands over alike.
 */
#include "app/course_requests.h"

#include "app/game_shell.h"

namespace fs = std::filesystem;

CourseRequests::CourseRequests(GameShell& shell, const GameFiles& files)
    : shell_(shell),
      listener_(files.recordsFolder(), [this](const fs::path& course) { play(course); }) {}

void CourseRequests::play(const fs::path& course) {
    const fs::path path = fs::absolute(course);
    shell_.dispatcher().dispatch(GameEvent::playCourse(path.string()));
    QWidget& window = shell_.window();
    // Clears the minimized flag alone, so a maximized window stays maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}
