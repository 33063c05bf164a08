// Every text the window shows in a language fits the box it stands in: drawn offscreen by the
// real widgets, in the game's font and size, after each handler that writes a text, at the
// screen's pixel ratio (ctest runs it at 1 and at 2).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets/button_widget.h"
#include "app/widgets/field_widget.h"
#include "app/widgets/label_widget.h"
#include "engine/block_drawing.h"
#include "platform/language.h"
#include "tests/app/text_scenes.h"
#include "tests/app/window_fixture.h"

namespace {

// A pixel this opaque is part of a letter a player sees; the faint edge a smoothed letter leaves
// beside it is not.
constexpr int kSeenAlpha = 64;

// Where a drawing reaches, in device pixels of the screen's ratio, relative to the origin of the
// box it is drawn for: drawn on a transparent canvas with room all round, so that whatever the
// screen would cut off at the box's edges is seen here.
template <class Draw>
QRect inkOf(QSize box, double ratio, Draw draw) {
    const int room = box.height() + 100;
    QImage canvas((box + QSize(2 * room, 2 * room)) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(room, room);
        draw(painter);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) >= kSeenAlpha) ink |= QRect(x, y, 1, 1);
        }
    }
    const int offset = static_cast<int>(room * ratio);
    return ink.translated(-offset, -offset);
}

std::string describe(QRect ink, QSize box, double ratio) {
    return "draws x " + std::to_string(ink.left()) + ".." + std::to_string(ink.right()) + ", y " +
           std::to_string(ink.top()) + ".." + std::to_string(ink.bottom()) + " in " +
           std::to_string(static_cast<int>(box.width() * ratio)) + " x " +
           std::to_string(static_cast<int>(box.height() * ratio)) + " device pixels";
}

// The status column right of the field: from here on every text is checked as it is drawn.
constexpr int kStatusColumnLeft = 400;

// Every text in its box, by what a player would see cut off.
std::vector<std::string> overflowing(QWidget& window) {
    std::vector<std::string> found;
    for (const LabelWidget* label : widgetsOf<LabelWidget>(window)) {
        if (label->text().isEmpty()) continue;
        const std::string text = "label \"" + label->text().toStdString() + "\" ";
        if (label->mapTo(&window, QPoint(0, 0)).x() >= kStatusColumnLeft) {
            // Drawn at the screen's ratio, every letter inside the box, and the line's end clear
            // of the box's right edge: a letter flush against that hard edge reads as cut off.
            const double ratio = label->devicePixelRatioF();
            const QSize box = label->size();
            const QRect ink =
                inkOf(box, ratio, [label](QPainter& painter) { label->drawText(painter); });
            const QRect room(QPoint(0, 0), QSize(box.width() - 1, box.height()) * ratio);
            if (!room.contains(ink)) found.push_back(text + describe(ink, box, ratio));
            continue;
        }
        LabelWidget::Extent need = label->textExtent();
        // A line stands at the character height; a box a little lower than one line (the level
        // line's 15 pixels in 13) still shows it whole, as the game's design has it.
        int room = std::max(1, label->height() / need.line_step);
        // The last letter of an italic line leans out of its advance by about a fifth of the
        // character height, onto the box's edge: no letter is cut. Beyond that, or half a pixel
        // upright, it is.
        double lean = label->textFont().italic() ? 0.2 * need.line_step : 0.5;
        if (need.widest > label->width() + lean || need.lines > room) {
            found.push_back(text + "needs " + std::to_string(need.lines) + " line(s), " +
                            std::to_string(static_cast<int>(need.widest)) + " pixels wide; " +
                            std::to_string(room) + " line(s) of " + std::to_string(label->width()) +
                            " fit");
        }
    }
    // A button's text, with the style's margin, is no wider than the button, and as drawn at the
    // screen's ratio it stands centred inside the button's frame.
    for (const ButtonWidget* button : widgetsOf<ButtonWidget>(window)) {
        int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        int need = button->fontMetrics().horizontalAdvance(button->text()) + margin;
        if (need > button->width()) {
            found.push_back("button \"" + button->text().toStdString() + "\" needs " +
                            std::to_string(need) + " in " + std::to_string(button->width()));
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const double ratio = button->devicePixelRatioF();
        const QRect ink = inkOf(button->size(), ratio, [&](QPainter& painter) {
            painter.setFont(button->font());
            painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        });
        const QRect room(inside.topLeft() * ratio, inside.size() * ratio);
        if (!room.contains(ink)) {
            found.push_back("button \"" + button->text().toStdString() + "\" " +
                            describe(ink.translated(-room.topLeft()), inside.size(), ratio));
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
        w.showScene(scene.play);
        EXPECT_TRUE(w.errors.empty()) << scene.name;
        for (const std::string& problem : overflowing(w.window())) {
            ADD_FAILURE() << scene.name << ": " << problem;
        }
    }
}

// A block's face label stays on its 40 x 20 block, in the block's own font: drawn on a field of
// one colour, the block leaves every pixel around it as it was.
TEST_P(TextFit, EveryBlockLabelStaysOnItsBlock) {
    WindowFixture w;
    constexpr Colour kGround = 0x123456;
    constexpr int kX = 100, kY = 100;
    for (std::int32_t code = 1; code <= 32; ++code) {
        w.canvas.setBrushColour(kGround);
        w.canvas.setPenColour(kGround);
        w.canvas.rectangle(0, 0, QImageCanvas::kSize, QImageCanvas::kSize);
        const QRgb ground = w.canvas.image().pixel(0, 0);
        for (int p = 0; p < 4; ++p) drawBlock(w.canvas, code, kX, kY, p);
        const QImage& field = w.canvas.image();
        int outside = 0;
        for (int y = kY - 20; y < kY + 40; ++y) {
            for (int x = kX - 40; x < kX + 80; ++x) {
                bool onBlock = x >= kX && x < kX + 40 && y >= kY && y < kY + 20;
                if (!onBlock && field.pixel(x, y) != ground) ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << "block " << code << " draws " << outside
                              << " pixels outside its box";
    }
}

// The veil of a paused game: each word inside its half of the field.
TEST_P(TextFit, ThePauseVeilFitsTheField) {
    WindowFixture w;
    for (const FieldWidget::VeilLine& line : w.view().field().veilLines()) {
        QRect need = QFontMetrics(line.font).boundingRect(line.box, line.flags, line.text);
        EXPECT_TRUE(line.box.contains(need))
            << line.text.toStdString() << " needs " << need.width() << " x " << need.height()
            << " in " << line.box.width() << " x " << line.box.height();
    }
}

// 初期化's question: its words and its answers each fit the box that asks it, and the answers
// are in the window's language too (Qt's own catalogue).
TEST_P(TextFit, TheEraseQuestionFitsItsBox) {
    WindowFixture w;
    ASSERT_TRUE(w.show());
    std::vector<std::string> problems;
    bool asked = false;
    QString yes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        asked = true;
        yes = box->button(QMessageBox::Yes)->text();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) continue;
            bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
            if (!fits) problems.push_back("\"" + label->text().toStdString() + "\" is cut");
        }
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            int need = button->fontMetrics().horizontalAdvance(button->text());
            if (need > button->contentsRect().width()) {
                problems.push_back("button \"" + button->text().toStdString() + "\" is cut");
            }
        }
        box->reject();
    });
    answer.start(10);
    QTest::mouseClick(&w.view().widgetOf(w.form().Button4), Qt::LeftButton);
    EXPECT_TRUE(asked);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_EQ(yes, GetParam() == QLatin1String("en") ? QStringLiteral("&Yes")
                                                     : QStringLiteral("はい(&Y)"));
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
