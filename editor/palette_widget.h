#pragma once

#include <QListWidget>
#include <functional>

class StagePicture;

// Every block code, each drawn as the game draws it, with its name and what a hit does; the
// first entry is the empty cell. Choosing an entry chooses the code the left button draws with.
class PaletteWidget : public QListWidget {
  public:
    PaletteWidget(StagePicture& picture, QWidget* parent = nullptr);

    int code() const;
    // Hears the choice of another code.
    std::function<void(int)> onCodeChosen;
};
