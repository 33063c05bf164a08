#pragma once

#include <QPlainTextEdit>

#include "app/widgets/mirror.h"

// A read-only text box without a frame. A click gives it the focus so that the player can copy
// what is selected; Tab never reaches it.
class MemoWidget : public QPlainTextEdit, public Mirror {
  public:
    MemoWidget(const Memo& model, bool scroll_bar, QWidget* parent);
    void mirror() override;

  private:
    const Memo& model_;
    PlaceMirror place_;
    Memo shown_;
    bool first_ = true;
};
