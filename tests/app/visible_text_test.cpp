// No text of the window escapes the catalogues: with a catalogue that marks every text it is
// asked for, every text on screen that holds a letter beyond ASCII (the game's Japanese) comes out
// marked, in every scene. The game's English captions and the course names are its voice and
// stay as they are in every language; a text of digits and signs needs no language.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>

#include "app/widgets/button_widget.h"
#include "app/widgets/label_widget.h"
#include "engine/block_drawing.h"
#include "platform/translation.h"
#include "tests/app/text_scenes.h"
#include "tests/app/window_fixture.h"
#include "tests/support/test_game.h"

namespace {

const QString kOpen = QStringLiteral("⟦");
const QString kClose = QStringLiteral("⟧");

bool needsALanguage(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0x7f && c.isLetter()) return true;
    }
    return false;
}

// Each line of a text on its own: a memo's lines are looked up one by one.
std::vector<std::string> unmarked(const QString& where, const QStringList& lines) {
    std::vector<std::string> found;
    for (const QString& line : lines) {
        if (needsALanguage(line) && !(line.startsWith(kOpen) && line.endsWith(kClose))) {
            found.push_back((where + QStringLiteral(": ") + line).toStdString());
        }
    }
    return found;
}

std::vector<std::string> unmarkedTexts(QWidget& window) {
    std::vector<std::string> found;
    auto add = [&found](std::vector<std::string> more) {
        found.insert(found.end(), more.begin(), more.end());
    };
    for (const LabelWidget* l : widgetsOf<LabelWidget>(window)) {
        if (l->isVisibleTo(&window)) add(unmarked(QStringLiteral("label"), {l->text()}));
    }
    // What the pointer resting on a control tells, a line at a time.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        add(unmarked(QStringLiteral("hint"), {w->toolTip()}));
    }
    for (const ButtonWidget* b : widgetsOf<ButtonWidget>(window)) {
        add(unmarked(QStringLiteral("button"), {b->text()}));
    }
    for (const QPlainTextEdit* m : window.findChildren<QPlainTextEdit*>()) {
        add(unmarked(QStringLiteral("memo"), m->toPlainText().split(QLatin1Char('\n'))));
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int i = 0; i < list->count(); ++i) {
            add(unmarked(QStringLiteral("list"), {list->item(i)->text()}));
        }
    }
    add(unmarked(QStringLiteral("window title"), {window.windowTitle()}));
    return found;
}

class MarkingCatalogue : public testing::Test {
  protected:
    void SetUp() override {
        installCatalogue([](const char*, const char* source) {
            return std::string(source).empty() ? std::string() : "⟦" + std::string(source) + "⟧";
        });
    }
    void TearDown() override { installCatalogue({}); }
};

TEST_F(MarkingCatalogue, EveryTextInTheGamesLanguageComesFromTheCatalogue) {
    for (const Scene& scene : textScenes()) {
        WindowFixture w;
        w.showScene(scene.play);
        for (const std::string& text : unmarkedTexts(w.window())) {
            ADD_FAILURE() << scene.name << ": not from the catalogue: " << text;
        }
    }
}

// The faces drawn on the blocks of the field: every one in the game's language is looked up.
TEST_F(MarkingCatalogue, EveryBlockFaceInTheGamesLanguageComesFromTheCatalogue) {
    TestGame t;
    for (std::int32_t code = 1; code <= 32; ++code) drawBlock(t.canvas, code, 0, 0, 0);
    QStringList faces;
    for (const DrawCall& call : t.canvas.calls) {
        if (call.kind == DrawCall::Text) faces.push_back(QString::fromStdString(call.text));
    }
    EXPECT_TRUE(faces.contains(QStringLiteral("⟦ 時×⟧")));
    for (const std::string& text : unmarked(QStringLiteral("block"), faces)) {
        ADD_FAILURE() << "not from the catalogue: " << text;
    }
}

// The check itself sees a text that bypasses the catalogue.
TEST_F(MarkingCatalogue, ATextWrittenStraightIntoAControlIsFound) {
    WindowFixture w;
    w.showScene([](Game& g) { g.form.lv_l.caption = "ステージ"; });
    auto found = unmarkedTexts(w.window());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "label: ステージ");
}

}  // namespace
