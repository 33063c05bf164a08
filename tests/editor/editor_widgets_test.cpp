// The editor's widgets on the offscreen platform: the main window, the palette and the play
// view, driven with the mouse and keys as an author drives them.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <cmath>
#include <stdexcept>
#include <string>

#include "editor/editor_window.h"
#include "editor/field_view.h"
#include "editor/palette_widget.h"
#include "editor/play_view.h"
#include "editor/verify_panel.h"
#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/program_info.h"
#include "platform/translation.h"
#include "stages/block_kinds.h"
#include "stages/stage_files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// One QApplication for the whole run, never destroyed: at exit Qt's own globals may be gone.
QApplication& widgetApp() {
    static int argc = 1;
    static char name[] = "editor_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Clicks `button` on the next message box that opens, and remembers its text.
void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box";
        if (text) *text = box->text();
        box->button(button)->click();
    });
}

std::string shippedCourseOne() {
    return readFileBytes(GameFile::atPath(fs::path(ZB_STAGE_SOURCES) / "course1.stages"));
}

// The editor on a copy of a shipped course source, or on the text given.
struct EditorFixture {
    QApplication& app = widgetApp();
    TempFolder folder;
    fs::path path = folder.path() / "course1.stages";
    std::string original;
    std::vector<std::string> problems;
    std::unique_ptr<EditorWindow> window;

    explicit EditorFixture(std::string text = shippedCourseOne()) : original(std::move(text)) {
        folder.write("course1.stages", original);
        window = std::make_unique<EditorWindow>(EditorWindow::documentFor(path, problems));
        window->show();
    }
    ~EditorFixture() {
        // The window asks about unsaved changes; the fixture throws them away.
        if (window->document().modified()) answerNextBox(QMessageBox::Discard);
        window->close();
    }

    // A part of the window found by its object name, as a tool driving the window finds it.
    template <class Widget>
    Widget& part(const char* name) {
        auto* found = dynamic_cast<Widget*>(window->findChild<QWidget*>(QString::fromLatin1(name)));
        if (!found) throw std::runtime_error(std::string("the window has no part named ") + name);
        return *found;
    }
    FieldView& field() { return part<FieldView>("field"); }
    // Chooses a block in the palette by the number its entry starts with, as an author does.
    void chooseCode(int code) {
        PaletteWidget& palette = part<PaletteWidget>("palette");
        const QString number = QStringLiteral("%1 ").arg(code, 2, 10, QLatin1Char('0'));
        const auto entries = palette.findItems(number, Qt::MatchStartsWith);
        ASSERT_EQ(entries.size(), 1) << number.toStdString();
        palette.setCurrentItem(entries.front());
    }
    // The proof runs while its Cancel button can be pressed.
    bool proving() {
        for (QPushButton* button : part<VerifyPanel>("verifyPanel").findChildren<QPushButton*>()) {
            if (button->text() == "Cancel") return button->isEnabled();
        }
        throw std::runtime_error("the proof's panel has no Cancel button");
    }
    const StageDesign& stage() { return window->document().current(); }

    // The centre of a play cell in the field's own coordinates.
    QPoint centre(int column, int row) {
        const int zoom = field().zoom();
        return {(40 * (column - 1) + 20) * zoom, (20 * (row - 1) + 10) * zoom};
    }
    void drag(Qt::MouseButton button, std::vector<Cell> cells) {
        QTest::mousePress(&field(), button, {}, centre(cells.front().column, cells.front().row));
        for (const Cell cell : cells) {
            QMouseEvent move(QEvent::MouseMove, centre(cell.column, cell.row),
                             field().mapToGlobal(centre(cell.column, cell.row)), Qt::NoButton,
                             button, {});
            QApplication::sendEvent(&field(), &move);
        }
        QTest::mouseRelease(&field(), button, {}, centre(cells.back().column, cells.back().row));
    }
    QRgb fieldPixel(int column, int row) {
        return field().grab().toImage().pixel(centre(column, row));
    }
};

TEST(EditorWindowTest, AStrokeWithTheMouseIsOneChangeThatUndoes) {
    EditorFixture f;
    f.chooseCode(10);
    const Blocks before = f.stage().block;
    f.drag(Qt::LeftButton, {{1, 10}, {2, 10}, {3, 11}});
    EXPECT_EQ(f.stage().block[1][10], 10);
    EXPECT_EQ(f.stage().block[2][10], 10);
    EXPECT_EQ(f.stage().block[3][11], 10);
    EXPECT_TRUE(f.window->isWindowModified());

    // The right button draws empty cells.
    f.drag(Qt::RightButton, {{2, 10}});
    EXPECT_EQ(f.stage().block[2][10], 0);

    f.window->undo();
    EXPECT_EQ(f.stage().block[2][10], 10);
    f.window->undo();
    EXPECT_EQ(f.stage().block, before);
    EXPECT_FALSE(f.window->isWindowModified());
    f.window->redo();
    EXPECT_EQ(f.stage().block[1][10], 10);
}

TEST(EditorWindowTest, TheFieldShowsTheGamesBlocksAtEverySize) {
    EditorFixture f;
    StagePicture picture;
    const QRgb bomb = picture.block(10).pixel(20, 10);
    f.chooseCode(10);
    f.field().setTool(Tool::Rectangle);
    f.drag(Qt::LeftButton, {{2, 12}, {4, 14}});
    for (const int zoom : {1, 2, 3}) {
        f.window->setZoom(zoom);
        EXPECT_EQ(f.field().size(), QSize(400 * zoom, 400 * zoom));
        EXPECT_EQ(f.fieldPixel(3, 13), bomb) << zoom << " x";
        EXPECT_EQ(f.fieldPixel(5, 13), qRgb(0, 0, 0)) << zoom << " x";
    }
}

TEST(EditorWindowTest, AnUnreachableBlockIsOutlinedAndListed) {
    EditorFixture f;
    f.chooseCode(13);
    f.field().setTool(Tool::Rectangle);
    f.drag(Qt::LeftButton, {{4, 14}, {6, 16}});
    f.chooseCode(1);
    f.field().setTool(Tool::Paint);
    f.drag(Qt::LeftButton, {{5, 15}});

    const QList<QListWidgetItem*> found =
        f.part<QListWidget>("findings")
            .findItems("column 5, row 15: can never be cleared", Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
    // The outline runs along the cell's edge, inside it.
    const QImage image = f.field().grab().toImage();
    EXPECT_EQ(image.pixel(4 * 40 + 1, 14 * 20 + 10), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(5 * 40 + 1, 14 * 20 + 10), qRgb(255, 0, 0));
}

// A stage with a bad cell opens whole: the cell outlined, its mistake listed with file and line,
// the stage marked in the list, the window unmodified; the opening message says all is kept.
TEST(EditorWindowTest, ABadCellIsOutlinedAndListedAndNothingIsLost) {
    std::string text = shippedCourseOne();
    const size_t stageOne = text.find("stage 1");
    const size_t rowOne = text.find('\n', text.find("author:", stageOne)) + 1;
    text.replace(rowOne, 2, "ZZ");
    EditorFixture f(text);
    ASSERT_EQ(f.problems.size(), 1u);
    EXPECT_FALSE(f.window->isWindowModified());
    QListWidget& stages = f.part<QListWidget>("stageList");
    EXPECT_TRUE(stages.item(1)->text().endsWith(QStringLiteral("⚠")));
    EXPECT_FALSE(stages.item(0)->text().endsWith(QStringLiteral("⚠")));
    stages.setCurrentRow(1);
    EXPECT_EQ(f.stage().block[1][1], 0);

    const QString mistake = QString::fromStdString(f.problems[0]);
    EXPECT_TRUE(mistake.startsWith("course1.stages line ")) << mistake.toStdString();
    EXPECT_EQ(f.part<QListWidget>("findings").findItems(mistake, Qt::MatchExactly).size(), 1);
    EXPECT_EQ(f.field().grab().toImage().pixel(1, 10), qRgb(255, 0, 0));

    QString message;
    answerNextBox(QMessageBox::Ok, &message);
    f.window->showProblems(f.problems);
    EXPECT_TRUE(message.contains("Everything in it is kept")) << message.toStdString();
    EXPECT_TRUE(message.contains(mistake)) << message.toStdString();

    EXPECT_TRUE(f.window->save());
    EXPECT_EQ(f.folder.read("course1.stages"), text);
}

TEST(EditorWindowTest, TheTitleSaysAtOnceWhenShiftJisHasNoCharacter) {
    EditorFixture f;
    QLineEdit& title = f.part<QLineEdit>("title");
    title.setFocus();
    title.selectAll();
    // Typed through an input method, as Hangul would be.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8("한글"));
    QApplication::sendEvent(&title, &typed);
    EXPECT_EQ(f.stage().title, "한글");
    EXPECT_TRUE(f.part<QLabel>("titleProblem").text().contains("Shift-JIS"));

    // Saving says why not, and the file keeps its bytes.
    QString message;
    answerNextBox(QMessageBox::Ok, &message);
    EXPECT_FALSE(f.window->save());
    EXPECT_TRUE(message.contains("Shift-JIS")) << message.toStdString();
    EXPECT_EQ(f.folder.read("course1.stages"), f.original);

    f.window->undo();
    f.window->undo();
    EXPECT_TRUE(f.part<QLabel>("titleProblem").text().isEmpty());
    EXPECT_EQ(title.text(), QString::fromUtf8("はじめの一歩"));
}

TEST(EditorWindowTest, StagesAreAddedAndMovedAndTheCourseShapeChecked) {
    EditorFixture f;
    QListWidget& stages = f.part<QListWidget>("stageList");
    ASSERT_EQ(stages.count(), 10);
    stages.setCurrentRow(3);
    const std::string third = f.stage().title;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
        if (button->text() == "Duplicate") button->click();
    }
    EXPECT_EQ(stages.count(), 11);
    EXPECT_EQ(stages.currentRow(), 4);
    EXPECT_EQ(f.stage().title, third);
    EXPECT_EQ(f.part<QListWidget>("findings")
                  .findItems("the course has 11 stages; it needs exactly 10", Qt::MatchExactly)
                  .size(),
              1);
    f.window->undo();
    EXPECT_EQ(stages.count(), 10);
    EXPECT_EQ(stages.currentRow(), 3);
}

TEST(EditorWindowTest, SavingWritesTheSourceAndClosingAsksAboutUnsavedChanges) {
    EditorFixture f;
    f.drag(Qt::LeftButton, {{1, 19}});
    answerNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(f.window->close());
    EXPECT_TRUE(f.window->isVisible());

    EXPECT_TRUE(f.window->save());
    EXPECT_FALSE(f.window->isWindowModified());
    const StageFile saved = readStageFile(f.path);
    EXPECT_EQ(saved.course.stages[0].block[1][19], 1);
    EXPECT_TRUE(f.window->close());
}

TEST(PaletteTest, EveryCodeDrawnAsTheGameDrawsItChoosesThePen) {
    EditorFixture f;
    PaletteWidget& palette = f.part<PaletteWidget>("palette");
    ASSERT_EQ(palette.count(), 1 + static_cast<int>(kBlockKinds.size()));
    for (const BlockKind& entry : kBlockKinds) {
        const QString text = palette.item(entry.code)->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry.name))) << entry.code;
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry.hit))) << entry.code;
    }
    const auto iconCentre = [&](int code) {
        return palette.item(code)->icon().pixmap(40, 20).toImage().pixel(20, 10);
    };
    EXPECT_EQ(iconCentre(29), qRgb(0, 0, 0)) << "stealth is drawn black";
    EXPECT_NE(iconCentre(1), qRgb(0, 0, 0));
    EXPECT_NE(iconCentre(2), iconCentre(9));

    palette.setCurrentRow(15);
    f.drag(Qt::LeftButton, {{7, 7}});
    EXPECT_EQ(f.stage().block[7][7], 15);
    EXPECT_EQ(f.fieldPixel(7, 7), palette.item(15)->icon().pixmap(40, 20).toImage().pixel(20, 10));
}

TEST(PlayViewTest, TestPlayRunsTheGameAndStopReturnsToTheStageAsItWas) {
    EditorFixture f;
    const Blocks before = f.stage().block;
    f.window->startTestPlay();
    PlayView& play = f.part<PlayView>("playView");
    ASSERT_TRUE(play.playing());
    EXPECT_TRUE(play.isVisible());
    const Game& game = play.simulation()->game();
    EXPECT_EQ(game.state.stage_title, "はじめの一歩");
    EXPECT_FALSE(game.state.playing);

    // The mouse steers the bar and a left click launches the ball, as in the game.
    auto* surface = play.findChild<QWidget*>();
    ASSERT_NE(surface, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(123, 300), surface->mapToGlobal(QPointF(123, 300)),
                     Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(surface, &move);
    EXPECT_EQ(game.state.bar_x, 123);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(123, 300));
    EXPECT_TRUE(game.state.playing);
    const int launchedAt = game.state.ball_y[0];
    // The game's tick moves the ball: it flies up from the bar.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.state.ball_y[0] < launchedAt; }, 600'000));
    EXPECT_TRUE(play.findChildren<QLabel*>().first()->text().startsWith("TIME "));

    f.window->stopPlay();
    EXPECT_FALSE(play.playing());
    EXPECT_TRUE(f.field().isVisible());
    EXPECT_EQ(f.stage().block, before);
    EXPECT_FALSE(f.window->isWindowModified());
}

// The game's keys play a test play as they play the game: D (or →) held steers the bar at the
// game's tick, W launches, Z mirrors for five seconds of TIME, X explodes the ball for a life.
TEST(PlayViewTest, TheGamesKeysPlayATestPlayAsInTheGame) {
    EditorFixture f;
    f.window->startTestPlay();
    PlayView& play = f.part<PlayView>("playView");
    ASSERT_TRUE(play.playing());
    const GameState& state = play.simulation()->game().state;
    auto* surface = play.findChild<QWidget*>();
    ASSERT_NE(surface, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 300), surface->mapToGlobal(QPointF(100, 300)),
                     Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(surface, &move);
    ASSERT_EQ(state.bar_x, 100);

    QTest::keyPress(surface, Qt::Key_D);
    EXPECT_GT(state.bar_x, 100);  // the press moves it at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.bar_x >= 200; }, 600'000));
    QTest::keyRelease(surface, Qt::Key_D);

    QTest::keyClick(surface, Qt::Key_W);
    ASSERT_TRUE(state.playing);
    const int time = state.time_left;
    QTest::keyClick(surface, Qt::Key_Z);
    EXPECT_EQ(state.time_left, time - 5);
    const int hp = state.hp;
    QTest::keyClick(surface, Qt::Key_X);
    EXPECT_EQ(state.hp, hp - 1);
    EXPECT_FALSE(state.playing);
}

TEST(PlayViewTest, AReplayPlaysTheSeedAsTheProofDidAtTheGamesTick) {
    EditorFixture f;
    VerifyPanel& verify = f.part<VerifyPanel>("verifyPanel");
    f.window->startVerify();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.proving(); }, 600'000));

    auto* table = verify.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->rowCount(), 2);
    // The second seed's outcome and score as the proof's table shows them.
    const QString proofOutcome = table->item(1, 1)->text();
    const QString proofScore = table->item(1, 3)->text();
    table->selectRow(1);
    for (QPushButton* button : verify.findChildren<QPushButton*>()) {
        if (button->text() == "Watch replay") button->click();
    }
    PlayView& play = f.part<PlayView>("playView");
    ASSERT_TRUE(play.playing());
    // The game's tick drives the replay: wait for it to end as the proof's run ended.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return play.simulation()->outcome() != Outcome::Running; }, 600'000));
    EXPECT_EQ(outcomeWord(play.simulation()->outcome()), proofOutcome);
    EXPECT_EQ(QString::number(play.simulation()->game().state.score), proofScore);
}

// The Help menu tells how stages are made, and who made the editor under which licence.
TEST(EditorWindowTest, TheHelpMenuTellsHowAndWho) {
    EditorFixture f;
    QMenu* help = nullptr;
    for (QAction* menu : f.window->menuBar()->actions()) {
        if (menu->text() == "&Help") help = menu->menu();
    }
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->actions().size(), 2);
    for (QAction* item : help->actions()) {
        QString text;
        answerNextBox(QMessageBox::Ok, &text);
        item->trigger();
        EXPECT_FALSE(text.isEmpty()) << item->text().toStdString();
        if (item->text().startsWith("&About")) {
            EXPECT_TRUE(text.startsWith(
                QString::fromStdString(versionText("zelvon-editor")).section('\n', 0, 0)))
                << text.toStdString();
        }
    }
}

TEST(VerifyPanelTest, ProvesTheStageInTheBackgroundAndCanBeCancelled) {
    EditorFixture f;
    VerifyPanel& verify = f.part<VerifyPanel>("verifyPanel");
    auto* table = verify.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    f.window->startVerify();
    EXPECT_TRUE(f.proving());
    // The window goes on answering while the proof runs.
    f.drag(Qt::LeftButton, {{1, 18}});
    EXPECT_EQ(f.stage().block[1][18], 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.proving(); }, 600'000));
    ASSERT_EQ(table->rowCount(), 5);
    for (int seed = 1; seed <= 5; ++seed) {
        EXPECT_EQ(table->item(seed - 1, 0)->text(), QString::number(seed));
    }
    // After the proof the population plays, and its clear rate reaches the summary.
    ASSERT_EQ(verify.populationRuns().size(),
              static_cast<size_t>(kPopulationSize * kPopulationSeeds));
    const QString rate = QString("clear it in %1 % of %2 runs")
                             .arg(std::lround(100 * clearRate(verify.populationRuns())))
                             .arg(kPopulationSize * kPopulationSeeds);
    bool shown = false;
    for (QLabel* label : verify.findChildren<QLabel*>())
        shown = shown || label->text().contains(rate);
    EXPECT_TRUE(shown) << rate.toStdString();

    f.window->startVerify();
    verify.cancel();
    EXPECT_FALSE(f.proving());
    EXPECT_LT(table->rowCount(), 5);
}

// Each heading of the proof's table shows whole in its column, in English and in Japanese.
TEST(VerifyPanelTest, EveryHeadingShowsWhole) {
    widgetApp();
    for (const char* language : {"en", "ja"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("zelvon-block_%1").arg(language),
                                   QStringLiteral(ZB_CATALOGUE_FOLDER)));
        QCoreApplication::installTranslator(&catalogue);
        EditorFixture f;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
        auto* table = f.part<VerifyPanel>("verifyPanel").findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        QHeaderView* header = table->horizontalHeader();
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            EXPECT_GE(header->sectionSize(column),
                      header->fontMetrics().horizontalAdvance(heading) + margins)
                << language << ": " << heading.toStdString();
        }
        // The columns stand side by side in the table's width, with no scrolling.
        EXPECT_LE(header->length(), table->viewport()->width()) << language;
        QCoreApplication::removeTranslator(&catalogue);
    }
}

// Every text of the editor, Qt's tr() and the library's translate(), through `translator` while
// it lives; the source texts come back when it goes.
class Speaking {
  public:
    explicit Speaking(QTranslator& translator) : translator_(translator) {
        QCoreApplication::installTranslator(&translator_);
        installCatalogue([this](const char* context, const char* source) {
            const QString text = translator_.translate(context, source, nullptr, -1);
            return text.isEmpty() ? std::string(source) : text.toStdString();
        });
    }
    ~Speaking() {
        installCatalogue({});
        QCoreApplication::removeTranslator(&translator_);
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

  private:
    QTranslator& translator_;
};

// Under the Japanese catalogue the Edit menu names the step it takes back, and a save under the
// other kind's name is refused in Japanese with the name as the author gave it.
TEST(EditorInJapaneseTest, UndoNamesTheStepAndSaveAsRefusesInJapanese) {
    widgetApp();
    QTranslator japanese;
    ASSERT_TRUE(
        japanese.load(QStringLiteral("zelvon-block_ja"), QStringLiteral(ZB_CATALOGUE_FOLDER)));
    const Speaking speaking(japanese);
    EditorFixture f;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8("複製")) button->click();
    }
    ASSERT_EQ(f.window->document().stages().size(), 11u);
    QAction* undo = nullptr;
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Undo)) undo = action;
    }
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QString::fromUtf8("元に戻す(&U)：ステージの複製"));
    const fs::path map = f.folder.path() / "map1-0.dat";
    try {
        f.window->document().saveAs(map);
        ADD_FAILURE() << "saved a course as a map file";
    } catch (const GameError& error) {
        EXPECT_EQ(std::string(error.what()),
                  map.string() + "：コースは 名前.stages として保存します");
    }
}

// No text of the editor escapes the catalogues. A marking translator stands in for the shipped
// one: a text the shipped catalogue holds comes out in ⟦ ⟧, each of its places left outside the
// marks, so that a value put into a translated sentence (the name of an edit in "Undo %1") is
// seen for what it is. A text the catalogue lacks, or a place filled with a text that never went
// through it, leaves letters outside the marks. File names and stage titles are file contents
// and are not looked at.
class MarkingTranslator : public QTranslator {
  public:
    MarkingTranslator() {
        EXPECT_TRUE(
            shipped_.load(QStringLiteral("zelvon-block_en"), QStringLiteral(ZB_CATALOGUE_FOLDER)));
    }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (shipped_.translate(context, source, disambiguation, n).isEmpty()) return {};
        QString text = QString::fromUtf8(source);
        text.replace(QRegularExpression(QStringLiteral("(%\\d)")), QStringLiteral("⟧\\1⟦"));
        return QStringLiteral("⟦") + text + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }

  private:
    QTranslator shipped_;
};

// What is left of a text once every marked part is taken out, when a letter is among it.
QString unmarkedPart(QString text) {
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    text.remove(marked);
    for (QChar c : text) {
        if (c.isLetter()) return text;
    }
    return {};
}

class EditorMarkingCatalogue : public testing::Test {
  protected:
    void SetUp() override {
        widgetApp();
        speaking_ = std::make_unique<Speaking>(marking_);
    }
    void TearDown() override { speaking_.reset(); }

    // Every text of the menus, the tool bar, the docks, the tabs, the buttons, the lists and
    // tables (but the list of stage titles) and the status bar that is not wholly marked.
    static std::vector<std::string> unmarkedTexts(EditorWindow& window) {
        std::vector<std::string> found;
        const auto look = [&found](const char* where, const QString& text) {
            const QString rest = unmarkedPart(text);
            if (!rest.isEmpty()) {
                found.push_back(std::string(where) + ": " + text.toStdString() + " (" +
                                rest.toStdString() + ")");
            }
        };
        for (QAction* menu : window.menuBar()->actions()) {
            look("menu", menu->text());
            for (QAction* action : menu->menu()->actions()) look("menu entry", action->text());
        }
        for (QToolBar* bar : window.findChildren<QToolBar*>()) {
            look("tool bar", bar->windowTitle());
            for (QAction* action : bar->actions()) look("tool", action->text());
        }
        for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
            look("dock", dock->windowTitle());
        }
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) look("tab", tabs->tabText(i));
        }
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            look("button", button->text());
        }
        for (QLabel* label : window.findChildren<QLabel*>()) look("label", label->text());
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            if (list->objectName() == QStringLiteral("stageList")) continue;
            for (int i = 0; i < list->count(); ++i) {
                look("list", list->item(i)->text());
                look("hint", list->item(i)->toolTip());
            }
        }
        for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
            for (int column = 0; column < table->columnCount(); ++column) {
                look("column", table->horizontalHeaderItem(column)->text());
                for (int row = 0; row < table->rowCount(); ++row) {
                    look("cell", table->item(row, column)->text());
                }
            }
        }
        look("status", window.statusBar()->currentMessage());
        return found;
    }

    MarkingTranslator marking_;
    std::unique_ptr<Speaking> speaking_;
};

TEST_F(EditorMarkingCatalogue, EveryTextAndTheNameOfEveryEditComesFromTheCatalogue) {
    EditorFixture f;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Undo)) undo = action;
        if (action->shortcut() == QKeySequence(QKeySequence::Redo)) redo = action;
    }
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    const auto press = [&f](const char* source) {
        const QString text = QStringLiteral("⟦%1⟧").arg(QString::fromUtf8(source));
        for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
            if (button->text() == text) return button->click();
        }
        ADD_FAILURE() << "no button " << source;
    };
    const auto choose = [&f](const char* source) {
        const QString text = QStringLiteral("⟦%1⟧").arg(QString::fromUtf8(source));
        for (QAction* action : f.window->findChildren<QAction*>()) {
            if (action->text() == text) return action->trigger();
        }
        ADD_FAILURE() << "no menu entry or tool " << source;
    };
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Edit> edits{
        {"stroke",
         [&] {
             f.drag(Qt::LeftButton, {{1, 19}, {2, 19}});
         }},
        {"rectangle",
         [&] {
             choose("Rectangle");
             f.drag(Qt::LeftButton, {{3, 12}, {4, 13}});
             choose("Paint");
         }},
        {"mirror", [&] { choose("Mirror left–right"); }},
        {"shift", [&] { choose("Shift down"); }},
        {"title",
         [&] {
             QLineEdit& title = f.part<QLineEdit>("title");
             title.setFocus();
             QTest::keyClicks(&title, "x");
         }},
        {"new stage", [&] { press("New"); }},
        {"duplicate stage", [&] { press("Duplicate"); }},
        {"move stage", [&] { press("Down"); }},
    };
    for (const Edit& edit : edits) {
        edit.make();
        EXPECT_TRUE(undo->isEnabled()) << edit.name;
        for (const std::string& text : unmarkedTexts(*f.window)) {
            ADD_FAILURE() << "after " << edit.name << ": not from the catalogue: " << text;
        }
    }
    f.window->undo();
    EXPECT_TRUE(redo->isEnabled());
    for (const std::string& text : unmarkedTexts(*f.window)) {
        ADD_FAILURE() << "after an undo: not from the catalogue: " << text;
    }
}

// The check itself sees the name of an edit that never went through the catalogue.
TEST_F(EditorMarkingCatalogue, AnEditNamedOutsideTheCatalogueIsFound) {
    EditorFixture f;
    f.window->edit("clear", [](StageDesign& stage) { stage.block[1][19] = 1; });
    bool seen = false;
    for (const std::string& text : unmarkedTexts(*f.window)) {
        if (text.find("(clear)") != std::string::npos) seen = true;
    }
    EXPECT_TRUE(seen);
}

}  // namespace
