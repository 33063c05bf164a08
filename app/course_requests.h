#pragma once

#include <filesystem>

#include "platform/course_channel.h"

class GameShell;
class GameFiles;

// A game started to play one course (zelvon-block --play FILE, as the editor's "Play in the
// game" starts it): the course is read afresh and chosen, START ready, and the game listens for
// more courses to play on the same records, each chosen the same way and the window brought
// forward. A course that cannot be read is told in the error box, as any handler's error.
class CourseRequests {
  public:
    CourseRequests(GameShell& shell, const GameFiles& files);

    void play(const std::filesystem::path& course);

  private:
    GameShell& shell_;
    CourseListener listener_;
};
