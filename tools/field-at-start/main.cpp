// Draws the field of the first course's first stage at its start, as the desktop game shows it,
// so that the web page's field can be compared with it pixel for pixel: a new player's records,
// the window's creation, FIRST CORSE and START, before the first tick: the banner's band moves
// with every tick after it.
//
//   field-at-start GAME_FOLDER OUT.ppm TEXTS.txt
//
// OUT.ppm is the field (binary PPM); TEXTS.txt has a line "x y width height" for every text
// drawn, where fonts may differ from the page's.
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/layout.h"
#include "app/startup.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "engine/game.h"
#include "engine/stage_start.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "records/new_player.h"

namespace {

// The field's canvas, noting where each text goes.
class TextNotingCanvas : public Canvas {
  public:
    struct Box {
        int x, y, width, height;
        bool operator==(const Box&) const = default;
    };

    explicit TextNotingCanvas(QImageCanvas& canvas) : canvas_(canvas) {}

    void setPenColour(Colour c) override { canvas_.setPenColour(c); }
    void setBrushColour(Colour c) override { canvas_.setBrushColour(c); }
    void setBrushStyle(BrushStyle s) override { canvas_.setBrushStyle(s); }
    void setFontColour(Colour c) override { canvas_.setFontColour(c); }
    void setFontSize(int points) override {
        points_ = points;
        canvas_.setFontSize(points);
    }
    void setFontStyle(FontStyle s) override { canvas_.setFontStyle(s); }
    void rectangle(int x1, int y1, int x2, int y2) override { canvas_.rectangle(x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { canvas_.ellipse(x1, y1, x2, y2); }
    void textOut(int x, int y, std::string_view text) override {
        // A line of text in points at 96 dots per inch, with room for the face's descent.
        const Box box{x, y, canvas_.textWidth(text), points_ * 2};
        if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
        canvas_.textOut(x, y, text);
    }
    int textWidth(std::string_view text) override { return canvas_.textWidth(text); }
    void repaintNow() override { canvas_.repaintNow(); }
    void keepRows(int top, int bottom) override { canvas_.keepRows(top, bottom); }
    void redrawKeptRows(const std::function<void()>& draw) override {
        canvas_.redrawKeptRows(draw);
    }

    std::vector<Box> boxes;

  private:
    QImageCanvas& canvas_;
    int points_ = 8;
};

// No music: the field is all that is looked at.
class SilentPlayer : public MediaPlayer {
  public:
    void setFileName(const GameFile&) override {}
    void open() override {}
    PlayTag play() override { return ++latest_; }
    PlayTag latestPlay() const override { return latest_; }
    void stop() override {}
    void setNotice(Notice) override {}

  private:
    PlayTag latest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: field-at-start GAME_FOLDER OUT.ppm TEXTS.txt\n";
        return 2;
    }
    const std::filesystem::path records =
        std::filesystem::temp_directory_path() / ("field-at-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(records);
    GameFiles files(argv[1], records, "records");
    if (holdsNoRecords(files)) writeNewPlayerRecords(files);

    QImageCanvas picture;
    TextNotingCanvas canvas(picture);
    SilentPlayer player;
    SeededRandom random;
    Game game(canvas, player, random, files);
    layOutForm(game.form);
    FormCreate(game);
    chooseCourse(game, kCourses[0]);
    startClick(game);
    picture.repaintNow();
    std::filesystem::remove_all(records);

    const QImage& field = picture.image();
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << field.width() << " " << field.height() << "\n255\n";
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            const QRgb p = field.pixel(x, y);
            out.put(static_cast<char>(qRed(p))).put(static_cast<char>(qGreen(p)));
            out.put(static_cast<char>(qBlue(p)));
        }
    }
    std::ofstream texts(argv[3]);
    for (const auto& b : canvas.boxes) {
        texts << b.x << " " << b.y << " " << b.width << " " << b.height << "\n";
    }
    return out && texts ? 0 : 1;
}
