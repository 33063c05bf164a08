// 初期化 erases every high score and all progress at the next save, so it asks first, with No
// as the answer a stray Enter or Space gives. No leaves the records as they were; yes erases.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "records/progress_file.h"
#include "records/score_record.h"
#include "tests/app/window_fixture.h"
#include "tests/records/record_files.h"

namespace {

// Music starts on: the flag is the one thing that differs between this file and the erased one,
// since both hold the same empty progress.
const std::string kProgress = progressFile({}, "1");
const std::string kRecord = firstCourseOnlyRecord(3809);

class EraseQuestion : public testing::Test, public WindowFixture {
  protected:
    // Puts both files back and reads them into the game, so a test can call it again for a fresh
    // start.
    void SetUp() override {
        folder.write("dat/my.dat", kProgress);
        folder.write("成績.txt", kRecord);
        showScene([](Game& g) {
            readProgress(g);
            readScoreRecord(g);
        });
        ASSERT_TRUE(errors.empty());
    }
    void clickErase() { QTest::mouseClick(&view().widgetOf(form().Button4), Qt::LeftButton); }
    void close() { saveRecords(game); }
};

TEST_F(EraseQuestion, TheBoxAsksInWordsAndEnterAnswersNo) {
    QString asked;
    bool noIsDefault = false;
    // The click does not return while the modal box is open, so the answer has to come from a
    // timer started before it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire before the box is up; the next try comes 10 ms later.
        if (!box) return;
        answer.stop();
        asked = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        // Return presses the default button, which closes the box and lets clickErase() return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    clickErase();
    EXPECT_EQ(asked,
              "Erase all progress and high scores, and turn the music off? This cannot be "
              "undone.");
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(game.state.hi_score_of[0], 3809);
    EXPECT_EQ(game.state.music_flag, "1");
}

struct Answer {
    const char* what;
    bool yes;
    std::string progressAfter;
    std::string recordAfter;
};

// Erasing turns the score 3809 into 0 and the music flag "1" into "0"; a no must leave both files
// exactly as SetUp wrote them.
TEST_F(EraseQuestion, NoKeepsTheFilesByteForByteAndYesErases) {
    const Answer answers[] = {
        {"no", false, kProgress, kRecord},
        {"yes", true, progressFile({}, "0"), firstCourseOnlyRecord(0)},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        // The case before has saved over the files, so each one starts from new copies.
        SetUp();
        int asked = 0;
        // Answers in place of the box, so nothing blocks and no timer is needed.
        shell.ask = [&](const QString&) {
            ++asked;
            return a.yes;
        };
        clickErase();
        close();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(folder.read("dat/my.dat"), a.progressAfter);
        EXPECT_EQ(folder.read("成績.txt"), a.recordAfter);
    }
}

// The other commands of the row ask nothing.
TEST_F(EraseQuestion, TheOtherMaintenanceCommandsAskNothing) {
    int asked = 0;
    // The comma counts the question first and then answers no.
    shell.ask = [&](const QString&) { return ++asked, false; };
    for (const Button* b : {&form().Button7, &form().Button6, &form().Button9, &form().Button8})
        QTest::mouseClick(&view().widgetOf(*b), Qt::LeftButton);
    EXPECT_EQ(asked, 0);
    // Shows that a click reached its handler, so the zero above does not come from clicks that
    // missed.
    EXPECT_EQ(form().window.outer_height, 548);  // DEBUG MODE ON did its work
}

}  // namespace
