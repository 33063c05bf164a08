// Every text the window shows in a language fits the box it stands in: drawn offscreen by the
// real widgets, in the game's font and size, after each handler that writes a translated text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/button_widget.h"
#include "app/widgets/label_widget.h"
#include "platform/language.h"
#include "tests/app/text_scenes.h"
#include "tests/app/window_fixture.h"

namespace {

// The text's room in each kind of box, by what a player would see cut off.
std::vector<std::string> overflowing(QWidget& window) {
    std::vector<std::string> found;
    for (const LabelWidget* label : widgetsOf<LabelWidget>(window)) {
        if (label->text().isEmpty()) continue;
        LabelWidget::Extent need = label->textExtent();
        // A line stands at the character height; a box a little lower than one line (the level
        // line's 15 pixels in 13) still shows it whole, as the game's design has it.
        int room = std::max(1, label->height() / need.line_step);
        // The last letter of an italic line leans out of its advance by about a fifth of the
        // character height, onto the box's edge (the design's own "WHY IS HUMAN TO DEATH?"
        // takes 146 of 145): no letter is cut. Beyond that, or half a pixel upright, it is.
        double lean = label->textFont().italic() ? 0.2 * need.line_step : 0.5;
        if (need.widest > label->width() + lean || need.lines > room) {
            found.push_back("label \"" + label->text().toStdString() + "\" needs " +
                            std::to_string(need.lines) + " line(s), " +
                            std::to_string(static_cast<int>(need.widest)) + " pixels wide; " +
                            std::to_string(room) + " line(s) of " + std::to_string(label->width()) +
                            " fit");
        }
    }
    for (const ButtonWidget* button : widgetsOf<ButtonWidget>(window)) {
        int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        int need = button->fontMetrics().horizontalAdvance(button->text()) + margin;
        if (need > button->width()) {
            found.push_back("button \"" + button->text().toStdString() + "\" needs " +
                            std::to_string(need) + " in " + std::to_string(button->width()));
        }
    }
    // A memo without a scroll bar (the about text) keeps each of its lines on one row.
    for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>()) {
        if (memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            if (b.layout() && b.layout()->lineCount() > 1) {
                found.push_back("memo line \"" + b.text().toStdString() + "\" wraps");
            }
        }
    }
    return found;
}

class TextFit : public testing::TestWithParam<QString> {
  protected:
    void SetUp() override {
        widgetApp();
        ASSERT_EQ(installLanguage(GetParam(), ZB_CATALOGUE_FOLDER), "");
    }
};

TEST_P(TextFit, EveryTextFitsItsBoxAfterEveryScene) {
    for (const Scene& scene : textScenes()) {
        WindowFixture w;
        ASSERT_TRUE(w.show());
        w.shell.dispatcher().run([&scene](Game& g) { scene.play(g); });
        EXPECT_TRUE(w.errors.empty()) << scene.name;
        for (const std::string& problem : overflowing(w.window())) {
            ADD_FAILURE() << scene.name << ": " << problem;
        }
    }
}

// The catalogue is really in use: a text the test knows changes with the language.
TEST_P(TextFit, TheCatalogueSpeaksItsLanguage) {
    WindowFixture w;
    bool english = GetParam() == QLatin1String("en");
    EXPECT_EQ(w.form().Button4.caption, english ? "RESET" : "初期化");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(kShippedLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
