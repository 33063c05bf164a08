#pragma once

#include <QWidget>
#include <unordered_map>
#include <vector>

#include "app/widgets/button_widget.h"
#include "app/widgets/field_widget.h"
#include "app/widgets/label_widget.h"
#include "app/widgets/panel_widget.h"
#include "app/widgets/picture_widget.h"

struct Form;
class QImageCanvas;

// Every control of the form as a widget inside the window, stacked as the window is designed:
// labels and pictures beneath the buttons, lists and panels of the same parent, and those in
// their own fixed order. mirror() brings every widget up to date with its model; once every
// control has been placed, the controls of a hidden panel wait until it shows again, since
// nobody sees them meanwhile.
class FormView {
  public:
    FormView(Form& form, QImageCanvas& canvas, QWidget& window);
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    void mirror();

    FieldWidget& field() { return *field_; }
    LabelWidget& widgetOf(const Label& model) { return find<LabelWidget>(&model); }
    ButtonWidget& widgetOf(const Button& model) { return find<ButtonWidget>(&model); }
    PanelWidget& widgetOf(const Panel& model) { return find<PanelWidget>(&model); }
    PictureWidget& widgetOf(const Image& model) { return find<PictureWidget>(&model); }
    // Any control's widget, for its place on screen.
    QWidget& anyWidgetOf(const void* model) { return *widgets_.at(model); }

  private:
    template <class W, class Model, class... Extra>
    W& add(Model& model, QWidget& parent, Extra&&... extra);
    // Adds the panel, then its controls through `build`.
    template <class Build>
    void addPanel(Panel& model, QWidget& parent, Build build);
    template <class W>
    W& find(const void* model) {
        return *static_cast<W*>(widgets_.at(model));
    }

    void buildWindowControls(Form& f, QImageCanvas& canvas, QWidget& window);
    void buildSelection(Form& f, PanelWidget& box);
    void buildSecondPage(Form& f, PanelWidget& box);
    void buildResult(Form& f, PanelWidget& box);
    void buildGrade(Form& f, PanelWidget& box);
    void buildAbout(Form& f, PanelWidget& box);
    void buildOwnCourses(Form& f, PanelWidget& box);
    void buildMusicLibrary(Form& f, PanelWidget& box);

    // Every widget in the order it was made, so a panel's controls follow it.
    struct Mirrored {
        Mirror* mirror;
        const PanelWidget* panel = nullptr;  // set for a panel
        std::size_t contents = 0;            // the entries after a panel that lie on it
    };

    FieldWidget* field_ = nullptr;
    std::vector<Mirrored> mirrors_;
    bool placed_ = false;  // every control mirrored once
    std::unordered_map<const void*, QWidget*> widgets_;
};
