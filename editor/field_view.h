#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/stage_edits.h"
#include "editor/stage_picture.h"

// The drawing tools of the field.
enum class Tool { Paint, Rectangle, Line, Fill, Select };

// The play field being edited, drawn by the game's field drawing at 1, 2 or 3 times the game's
// size. The left button draws with the chosen block, the right button with an empty cell. A
// stroke, a rectangle or a line shows as it is drawn and becomes one change when the button is
// let go. Cells with a finding are outlined in red; the selection in yellow.
class FieldView : public QWidget {
  public:
    FieldView(StagePicture& picture, QWidget* parent = nullptr);

    void setBlocks(const Blocks& blocks);
    void setFlagged(std::vector<Cell> cells);
    void setTool(Tool tool) { tool_ = tool; }
    void setCode(int code) { code_ = code; }
    void setZoom(int zoom);

    int zoom() const { return zoom_; }
    // The selected rectangle's corners, when there is one.
    std::optional<std::pair<Cell, Cell>> selection() const { return selection_; }
    // The play cell under a point of the widget; nothing outside the play field.
    std::optional<Cell> cellAt(QPoint point) const;

    QSize sizeHint() const override;

    // Hears each finished change: its name and what it does to the blocks.
    std::function<void(const std::string&, std::function<void(Blocks&)>)> onEdit;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The blocks as the tool in hand would leave them, from the press to `to`.
    Blocks preview(Cell to) const;
    void refreshPicture();

    StagePicture& picture_;
    Blocks blocks_{};
    Blocks shown_{};
    QImage image_;
    std::vector<Cell> flagged_;
    Tool tool_ = Tool::Paint;
    int code_ = 1;
    int zoom_ = 1;

    // The drag in progress: the button's code, where it started, the cells a stroke passed.
    std::optional<int> drawing_code_;
    Cell press_{};
    std::vector<Cell> stroke_;
    std::optional<std::pair<Cell, Cell>> selection_;
};
