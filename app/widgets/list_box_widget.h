#pragma once

#include <QListWidget>

#include "app/widgets/mirror.h"

// A list without a frame whose selection the player changes with the mouse; the selection goes
// straight back into the model's item_index.
class ListBoxWidget : public QListWidget, public Mirror {
  public:
    ListBoxWidget(ListBox& model, int item_height, QWidget* parent);
    void mirror() override;

  private:
    ListBox& model_;
    PlaceMirror place_;
    ListBox shown_;
    bool first_ = true;
};
