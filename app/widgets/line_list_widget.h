#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <cstdint>
#include <string>
#include <vector>

#include "app/layout.h"
#include "app/widgets/mirror.h"

// One of the hidden lists that hold a file's lines between reading and writing. It lies beyond
// the play area and shows only at the window's design size.
class LineListWidget : public QListView, public Mirror {
  public:
    LineListWidget(const LineList& model, const ListPlace& place, QWidget* parent);
    void mirror() override;

  private:
    // The lines as the list shows them, decoded only when a row is painted.
    class Rows : public QAbstractListModel {
      public:
        int rowCount(const QModelIndex& parent) const override;
        QVariant data(const QModelIndex& index, int role) const override;
        void show(const LineList& lines);

      private:
        std::vector<std::string> lines_;
        std::uint64_t revision_ = 0;
        bool shown_ = false;
    };

    const LineList& model_;
    Rows rows_;
};
