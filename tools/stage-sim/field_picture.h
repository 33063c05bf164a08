#pragma once

#include <memory>
#include <string>

class Canvas;

// The field drawn into a real 400 x 400 picture, for --png. Text needs a Qt GUI application,
// which this keeps for as long as it lives (headless when no display is named).
class FieldPicture {
  public:
    FieldPicture();
    ~FieldPicture();

    Canvas& canvas();
    // Writes the picture as PNG. Throws GameError naming the file when it cannot.
    void save(const std::string& path);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
