#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

class QLocalServer;

// The road from the editor to a game it started. A game started to play a course listens for
// more courses to play, one listener per records folder; the editor hands its course to that
// game rather than start a second game on the same records, which would overwrite each other's
// scores. A course travels as its absolute path, one line of UTF-8; the game answers "ok" once
// it has taken it.
//
// A local socket, not the game's standard input: the game outlives the editor that started it,
// and an editor opened later still finds it by the records folder alone.

// The game's end. Listens from construction to destruction; each course received is handed to
// `onCourse` on the thread that made the listener, in the order received.
class CourseListener : public QObject {
  public:
    CourseListener(const std::filesystem::path& recordsFolder,
                   std::function<void(const std::filesystem::path&)> onCourse);
    ~CourseListener() override;

    // Whether another game already listens for these records, or the socket could not be made.
    bool listening() const;

  private:
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const std::filesystem::path&)> on_course_;
};

// The editor's end: hands the course to the game listening for these records. False when no
// game listens or none answered within `waitMs`; the caller then starts a game.
bool handCourseToRunningGame(const std::filesystem::path& recordsFolder,
                             const std::filesystem::path& course, int waitMs = 3000);
