/*
 * Builds the stage editor's main window and connects its widgets to one document. Changes to a
 * stage pass through edit(), which lets the document record them under a name for undo, and then
 * refresh() rewrites the lists, views, texts and menu entries from the document, so widgets never
 * need to update each other. Test play and verification use a map of the current stage written to
 * a scratch folder, while playing in the game needs the whole course saved on disk. The central
 * area has two pages: 0 for editing, 1 for playing.
 */
#include "editor/editor_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/field_view.h"
#include "editor/game_link.h"
#include "editor/margin_view.h"
#include "editor/palette_widget.h"
#include "editor/play_view.h"
#include "editor/verify_panel.h"
#include "engine/course_table.h"
#include "platform/course_channel.h"
#include "platform/error.h"
#include "platform/program_info.h"
#include "platform/safe_save.h"
#include "platform/translation.h"
#include "stages/map_file.h"
#include "stages/stage_checks.h"
#include "stages/stage_text.h"

namespace fs = std::filesystem;

namespace {

// What is wrong with a stage's title or author is written in dark red.
constexpr const char* kProblemStyle = "color: #c00000";

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Numbers start at zero, as in the list itself: index 3 with the title "Maze" gives "3  Maze",
// followed by the warning sign if the stage was read with mistakes.
QString stageLabel(const StageDesign& stage, int index) {
    const QString label = QStringLiteral("%1  %2").arg(index).arg(fromUtf8(stage.title));
    // A stage read with mistakes says so in the list, so the author finds it.
    return stage.readWithMistakes() ? label + QStringLiteral("  ⚠") : label;
}

// The opening message lists this many mistakes and counts the rest.
constexpr size_t kProblemsListed = 12;

}  // namespace

// A path with no file behind it is not an error: it yields a new map or a new course, as
// stageFileKind judges the path, and problems stays untouched. An existing file is read as far as
// possible, and its mistakes are added to problems for showProblems.
StageDocument EditorWindow::documentFor(const fs::path& path, std::vector<std::string>& problems) {
    if (!fs::exists(path)) {
        return stageFileKind(path) == StageFile::Kind::MapFile ? StageDocument::newMap(path)
                                                               : StageDocument::newCourse(path);
    }
    return StageDocument::openWhatCanBeRead(path, problems);
}

// Does nothing for an empty list. With 15 problems it lists the first 12 and ends with "… and 3
// more".
void EditorWindow::showProblems(const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    QString text =
        tr("The file has mistakes. Everything in it is kept: a save writes back unchanged every "
           "stage you leave as it is, and a cell that could not be read keeps its text until you "
           "draw over it. Such cells stand empty, outlined in the field and listed under Checks; a "
           "stage marked ⚠ has mistakes.");
    text += "\n";
    for (size_t i = 0; i < problems.size() && i < kProblemsListed; ++i) {
        text += "\n" + QString::fromUtf8(problems[i]);
    }
    if (problems.size() > kProblemsListed) {
        text += "\n" + tr("… and %1 more").arg(problems.size() - kProblemsListed);
    }
    showError(text);
}

// The order matters: the menu actions work on widgets that buildLayout creates, and refresh writes
// to those widgets as well as to the undo and redo actions that buildMenus creates.
EditorWindow::EditorWindow(StageDocument document) : document_(std::move(document)) {
    buildLayout();
    buildMenus();
    refresh();
}

EditorWindow::~EditorWindow() = default;

// Many widgets are created without a parent; the tab, scroll area, dock or layout that takes them
// in becomes responsible for them, so none is deleted by hand. The order in which the two pages
// are added to centre_ fixes their indexes, which stopPlay and the play methods rely on.
void EditorWindow::buildLayout() {
    centre_ = new QStackedWidget(this);
    field_ = new FieldView(picture_);
    field_->setObjectName(QStringLiteral("field"));
    play_ = new PlayView;
    play_->setObjectName(QStringLiteral("playView"));
    auto* fieldScroll = new QScrollArea;
    fieldScroll->setWidget(field_);
    fieldScroll->setAlignment(Qt::AlignCenter);
    fieldScroll->setMinimumSize(440, 440);
    margins_ = new MarginView;
    auto* views = new QTabWidget;
    views->addTab(fieldScroll, tr("Field"));
    views->addTab(margins_, tr("Margin cells"));
    centre_->addWidget(views);
    auto* playScroll = new QScrollArea;
    playScroll->setWidget(play_);
    playScroll->setWidgetResizable(true);
    centre_->addWidget(playScroll);
    setCentralWidget(centre_);

    // The field does not alter the stage itself: it hands over a function that does, so that each
    // drawing action becomes a named, undoable change of the document.
    field_->onEdit = [this](const std::string& what, std::function<void(Blocks&)> change) {
        // The lambda refers to change by reference, so changeStage has to run it before it returns
        // and must not keep it.
        edit(what, [&](StageDesign& stage) { change(stage.block); });
    };
    margins_->onCellChosen = [this](Cell cell) {
        // The palette is created further down, which is fine because this runs at a click, long
        // after the layout is complete. The code is read at that moment, so the cell gets the
        // block chosen last.
        const int code = palette_->code();
        edit(translate("edits", "margin cell"),
             [&](StageDesign& stage) { paintCell(stage.block, cell, code); });
    };

    // Left: the stages of the file, title and author.
    stage_list_ = new QListWidget;
    stage_list_->setObjectName(QStringLiteral("stageList"));
    connect(stage_list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // refresh() empties and refills this list, which fires this signal too. Without the flag
        // it would select stages and call refresh() again from inside itself. A negative row means
        // that no stage is selected.
        if (refreshing_ || row < 0) return;
        document_.select(row);
        refresh();
    });
    auto* newStage = new QPushButton(tr("New"));
    auto* duplicate = new QPushButton(tr("Duplicate"));
    auto* up = new QPushButton(tr("Up"));
    auto* down = new QPushButton(tr("Down"));
    connect(newStage, &QPushButton::clicked, this, [this] {
        document_.insertNewStage();
        refresh();
    });
    connect(duplicate, &QPushButton::clicked, this, [this] {
        document_.duplicateStage();
        refresh();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        document_.moveStage(-1);
        refresh();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        document_.moveStage(1);
        refresh();
    });
    const bool course = document_.kind() == StageFile::Kind::CourseSource;
    for (QPushButton* button : {newStage, duplicate, up, down}) button->setEnabled(course);

    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("title"));
    author_ = new QLineEdit;
    title_problem_ = new QLabel;
    title_problem_->setObjectName(QStringLiteral("titleProblem"));
    author_problem_ = new QLabel;
    for (QLabel* label : {title_problem_, author_problem_}) {
        label->setStyleSheet(QString::fromLatin1(kProblemStyle));
        label->setWordWrap(true);
    }
    // Makes the handler for one text of the stage. The member pointer says which field to write,
    // and what names the change for undo; it is translated when the change happens, not when the
    // handler is made.
    const auto textEdited = [this](std::string StageDesign::*field, const char* what) {
        return [this, field, what](const QString& text) {
            edit(translate("edits", what),
                 [&](StageDesign& stage) { stage.*field = text.toStdString(); });
        };
    };
    // Qt sends textEdited for typing but not for setText, so when refresh() writes a title into
    // the line, no further change of the document results.
    connect(title_, &QLineEdit::textEdited, this,
            textEdited(&StageDesign::title, TRANSLATABLE("edits", "title")));
    connect(author_, &QLineEdit::textEdited, this,
            textEdited(&StageDesign::author, TRANSLATABLE("edits", "author")));

    auto* stagePanel = new QWidget;
    auto* stageLayout = new QVBoxLayout(stagePanel);
    stageLayout->addWidget(stage_list_);
    auto* stageButtons = new QHBoxLayout;
    for (QPushButton* button : {newStage, duplicate, up, down}) stageButtons->addWidget(button);
    stageLayout->addLayout(stageButtons);
    auto* texts = new QFormLayout;
    texts->addRow(tr("Title"), title_);
    // The empty label puts the problem text directly under the line it concerns; the same is done
    // for the author.
    texts->addRow(QString(), title_problem_);
    texts->addRow(tr("Author"), author_);
    texts->addRow(QString(), author_problem_);
    stageLayout->addLayout(texts);
    auto* stageDock = new QDockWidget(tr("Stages"), this);
    stageDock->setObjectName(QStringLiteral("stages"));
    stageDock->setWidget(stagePanel);
    addDockWidget(Qt::LeftDockWidgetArea, stageDock);

    // Right: the palette; below it the findings and the proof.
    palette_ = new PaletteWidget(picture_);
    palette_->setObjectName(QStringLiteral("palette"));
    palette_->onCodeChosen = [this](int code) { field_->setCode(code); };
    // onCodeChosen reports later choices, so the palette's initial code has to be passed on once
    // here, or the field would draw with its own default until a block is chosen.
    field_->setCode(palette_->code());
    auto* paletteDock = new QDockWidget(tr("Blocks"), this);
    paletteDock->setObjectName(QStringLiteral("blocks"));
    paletteDock->setWidget(palette_);
    addDockWidget(Qt::RightDockWidgetArea, paletteDock);

    findings_ = new QListWidget;
    findings_->setObjectName(QStringLiteral("findings"));
    auto* findingsDock = new QDockWidget(tr("Checks"), this);
    findingsDock->setObjectName(QStringLiteral("checks"));
    findingsDock->setWidget(findings_);
    addDockWidget(Qt::LeftDockWidgetArea, findingsDock);

    verify_ = new VerifyPanel;
    verify_->setObjectName(QStringLiteral("verifyPanel"));
    verify_->onWatch = [this](const fs::path& map, int seed, bool mayExplode) {
        try {
            // The replay starts before the page changes, so if the map cannot be played, the
            // editing page stays in view behind the error message.
            play_->startReplay(map, seed, mayExplode);
            centre_->setCurrentIndex(1);
            statusBar()->showMessage(tr("Replay of seed %1: Esc returns to editing").arg(seed));
        } catch (const GameError& error) {
            showError(QString::fromUtf8(error.what()));
        }
    };
    auto* verifyDock = new QDockWidget(tr("Verify"), this);
    verifyDock->setObjectName(QStringLiteral("verify"));
    verifyDock->setWidget(verify_);
    addDockWidget(Qt::RightDockWidgetArea, verifyDock);
}

// Creates the actions with their shortcuts. The undo and redo actions are kept in members because
// refresh() enables and renames them after each change; the others need no later access.
void EditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New course"), QKeySequence::New, this, [this] { newCourse(); });
    file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] { openFile(); });
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { save(); });
    file->addAction(tr("Save &As…"), QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(tr("&Play in the game"), QKeySequence(Qt::Key_F9), this,
                    [this] { playInGame(); });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, [this] { close(); });

    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    undo_action_ = editMenu->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { undo(); });
    redo_action_ = editMenu->addAction(tr("&Redo"), QKeySequence::Redo, this, [this] { redo(); });
    editMenu->addSeparator();
    editMenu->addAction(tr("&Copy selection"), QKeySequence::Copy, this, [this] {
        // Without a selection nothing is copied, and an earlier copy stays in the clipboard.
        if (const auto box = field_->selection()) {
            // This is the window's own clipboard, not the system's. Showing another document does
            // not empty it, so a region can be carried from one file to another.
            clipboard_ = copyRegion(document_.current().block, box->first, box->second);
        }
    });
    editMenu->addAction(tr("&Paste at selection"), QKeySequence::Paste, this, [this] {
        const auto box = field_->selection();
        if (clipboard_.empty() || !box) return;
        // The two corners come in the order they were dragged, so the smaller column and row give
        // the top left. A drag from column 7, row 2 to column 3, row 5 pastes at column 3, row 2.
        // The size of the selection plays no part, just its corner.
        const Cell at{std::min(box->first.column, box->second.column),
                      std::min(box->first.row, box->second.row)};
        edit(translate("edits", "paste"),
             [&](StageDesign& s) { pasteRegion(s.block, clipboard_, at); });
    });
    editMenu->addSeparator();
    editMenu->addAction(tr("Mirror left–right"), this, [this] {
        edit(translate("edits", "mirror"), [](StageDesign& s) { mirrorLeftRight(s.block); });
    });
    editMenu->addAction(tr("Mirror top–bottom"), this, [this] {
        edit(translate("edits", "mirror"), [](StageDesign& s) { mirrorTopBottom(s.block); });
    });
    // One step of the whole field: negative columns go left and negative rows go up, so "Shift up"
    // is 0 columns and -1 row.
    struct Shift {
        const char* name;
        int columns;
        int rows;
        QKeySequence key;
    };
    for (const Shift& shift :
         {Shift{QT_TR_NOOP("Shift left"), -1, 0, QKeySequence(Qt::ALT | Qt::Key_Left)},
          Shift{QT_TR_NOOP("Shift right"), 1, 0, QKeySequence(Qt::ALT | Qt::Key_Right)},
          Shift{QT_TR_NOOP("Shift up"), 0, -1, QKeySequence(Qt::ALT | Qt::Key_Up)},
          Shift{QT_TR_NOOP("Shift down"), 0, 1, QKeySequence(Qt::ALT | Qt::Key_Down)}}) {
        // Captures the entry by value, because the list it comes from is gone by the time the
        // action is used. The name was only marked for translation in the list and is translated
        // here.
        editMenu->addAction(tr(shift.name), shift.key, this, [this, shift] {
            edit(translate("edits", "shift"),
                 [&](StageDesign& s) { shiftField(s.block, shift.columns, shift.rows); });
        });
    }

    QToolBar* tools = addToolBar(tr("Tools"));
    tools->setObjectName(QStringLiteral("tools"));
    // An action group is exclusive by default, so checking one tool unchecks the one before it.
    auto* toolGroup = new QActionGroup(this);
    struct ToolEntry {
        const char* name;
        Tool tool;
        Qt::Key key;
    };
    for (const ToolEntry& entry : {ToolEntry{QT_TR_NOOP("Paint"), Tool::Paint, Qt::Key_P},
                                   ToolEntry{QT_TR_NOOP("Rectangle"), Tool::Rectangle, Qt::Key_R},
                                   ToolEntry{QT_TR_NOOP("Line"), Tool::Line, Qt::Key_L},
                                   ToolEntry{QT_TR_NOOP("Fill"), Tool::Fill, Qt::Key_F},
                                   ToolEntry{QT_TR_NOOP("Select"), Tool::Select, Qt::Key_S}}) {
        QAction* action =
            tools->addAction(tr(entry.name), this, [this, entry] { field_->setTool(entry.tool); });
        action->setCheckable(true);
        action->setShortcut(QKeySequence(entry.key));
        // Checking an action from code does not trigger it, so setTool is not called here. The
        // mark is right as long as FieldView itself starts with Paint.
        action->setChecked(entry.tool == Tool::Paint);
        toolGroup->addAction(action);
    }

    QMenu* view = menuBar()->addMenu(tr("&View"));
    auto* zoomGroup = new QActionGroup(this);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        // The digit keys have consecutive codes, so Key_0 + 2 is the key 2, and Ctrl+1 to Ctrl+3
        // select the three sizes.
        QAction* action =
            view->addAction(tr("%1 ×").arg(zoom), QKeySequence(Qt::CTRL | (Qt::Key_0 + zoom)), this,
                            [this, zoom] { setZoom(zoom); });
        action->setCheckable(true);
        // As with the tools, this sets the mark without calling setZoom, so both views have to
        // start at 1 × by themselves.
        action->setChecked(zoom == 1);
        zoomGroup->addAction(action);
    }

    QMenu* play = menuBar()->addMenu(tr("&Play"));
    play->addAction(tr("&Test play"), QKeySequence(Qt::Key_F5), this, [this] { startTestPlay(); });
    // Escape belongs to the window's menu, so it leaves a test play and a replay alike, and does
    // no more than return to page 0 when neither is running.
    play->addAction(tr("&Stop"), QKeySequence(Qt::Key_Escape), this, [this] { stopPlay(); });
    play->addSeparator();
    play->addAction(tr("&Verify with the autopilot"), QKeySequence(Qt::Key_F6), this,
                    [this] { startVerify(); });
    play->addAction(tr("&Cancel verify"), this, [this] { verify_->cancel(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&Making stages"), QKeySequence::HelpContents, this, [this] {
        QMessageBox::information(this, tr("Making stages"), makingStagesHelp());
    });
    help->addAction(tr("&About ZELVON EDITOR"), this, [this] {
        QMessageBox::about(this, tr("About ZELVON EDITOR"),
                           QString::fromStdString(versionText("zelvon-editor")));
    });
}

QString EditorWindow::makingStagesHelp() {
    return tr(
        "Draw with the left button in the block chosen under Blocks, and empty cells with the "
        "right one. The tools: P paint, R rectangle, L line, F fill, S select; copy and paste the "
        "selection, mirror and shift in the Edit menu. The cells outside the field are in the "
        "Margin cells tab.\n\n"
        "A course holds ten stages: add, duplicate and move them under Stages, and give each a "
        "title and an author. Checks lists, as you draw, what would keep a stage from being "
        "played or cleared; a block nothing can reach is outlined in red.\n\n"
        "F5 test-plays the stage with the game's engine (Esc returns). F6 lets the autopilot "
        "play it under five seeds and shows how each went. F9 saves the course and plays it in "
        "the game.\n\n"
        "Save (Ctrl+S) writes the course as it would be written by hand; a stage you did not "
        "change stays byte for byte. The game offers every course in your course folder under "
        ">>MY COURSES; to share a course, send its file.");
}

// The common path for changes to the current stage. The name in what is already translated, since
// the document hands it back as the undo or redo text for the menu. The change is complete in the
// document before refresh() reads it.
void EditorWindow::edit(const std::string& what, const std::function<void(StageDesign&)>& change) {
    document_.changeStage(what, change);
    refresh();
}

void EditorWindow::undo() {
    document_.undo();
    refresh();
}

void EditorWindow::redo() {
    document_.redo();
    refresh();
}

// Both views get the same size, so the stage does not change scale when the window switches
// between editing and playing.
void EditorWindow::setZoom(int zoom) {
    field_->setZoom(zoom);
    play_->setZoom(zoom);
}

// Brings the whole window in line with the document. It has to follow whatever changes document_,
// including a change of stage, a save or a replaced document, because the widgets hold copies of
// what they show.
void EditorWindow::refresh() {
    refreshing_ = true;
    const StageDesign& stage = document_.current();
    // Clearing the list and setting its row both send currentRowChanged; refreshing_ is already
    // set, so the handler ignores them.
    stage_list_->clear();
    for (size_t i = 0; i < document_.stages().size(); ++i) {
        stage_list_->addItem(stageLabel(document_.stages()[i], static_cast<int>(i)));
    }
    stage_list_->setCurrentRow(document_.currentIndex());
    field_->setBlocks(stage.block);
    margins_->setBlocks(stage.block);
    // Only a change from elsewhere (undo, another stage) rewrites a text being typed.
    if (title_->text() != fromUtf8(stage.title)) title_->setText(fromUtf8(stage.title));
    if (author_->text() != fromUtf8(stage.author)) author_->setText(fromUtf8(stage.author));
    // No problem gives an empty text, which clears a message left from an earlier refresh.
    const auto problem = [](const std::string& text, const char* label) {
        const auto found = stageTextProblem(text, label);
        return found ? fromUtf8(*found) : QString();
    };
    title_problem_->setText(problem(stage.title, "title"));
    author_problem_->setText(problem(stage.author, "author"));
    refreshFindings();

    // The entry names what it would take back: an undo text of "paste" reads "Undo paste". With
    // nothing to undo it is disabled and returns to the plain word.
    undo_action_->setEnabled(document_.canUndo());
    undo_action_->setText(document_.canUndo() ? tr("&Undo %1").arg(fromUtf8(document_.undoText()))
                                              : tr("&Undo"));
    redo_action_->setEnabled(document_.canRedo());
    redo_action_->setText(document_.canRedo() ? tr("&Redo %1").arg(fromUtf8(document_.redoText()))
                                              : tr("&Redo"));
    // Qt replaces [*] with its mark for unsaved changes, or with nothing, according to
    // setWindowModified below.
    setWindowTitle(QStringLiteral("ZELVON EDITOR - %1[*]")
                       .arg(QString::fromStdString(document_.path().filename().string())));
    setWindowModified(document_.modified());
    refreshing_ = false;
}

// Gathers two things in one pass: the lines of the Checks list, and the cells the field outlines.
// Mistakes from reading come first, then findings on the course as a whole, then those on the
// current stage.
void EditorWindow::refreshFindings() {
    findings_->clear();
    std::vector<Cell> flagged;
    // What could not be read comes first, each mistake once, its cells outlined.
    const StageDesign& stage = document_.current();
    QStringList mistakes;
    for (const std::string& mistake : stage.mistakes) mistakes << fromUtf8(mistake);
    // Several cells can share one mistake: three cells with the same text add one line to the list
    // but three outlines to the field.
    for (const StageDesign::UnreadCell& cell : stage.unread_cells) {
        if (!mistakes.contains(fromUtf8(cell.mistake))) mistakes << fromUtf8(cell.mistake);
        flagged.push_back({cell.column, cell.row});
    }
    findings_->addItems(mistakes);
    std::vector<Finding> found;
    // The checks on the shape of a course make no sense for a single map, so a map file gets the
    // stage checks alone.
    if (document_.kind() == StageFile::Kind::CourseSource)
        found = checkCourseShape(document_.course());
    for (const Finding& finding : checkStage(stage, document_.courseNumber())) {
        found.push_back(finding);
    }
    for (const Finding& finding : found) {
        findings_->addItem(fromUtf8(describe(finding)));
        // A finding about the whole stage has no cell, and one about a margin cell lies outside
        // what the field draws; both are listed without an outline.
        if (finding.hasCell() && isPlayCell(finding.column, finding.row)) {
            flagged.push_back({finding.column, finding.row});
        }
    }
    // Says so explicitly when both lists are empty, so that a blank list is not taken for checks
    // that did not run.
    if (found.empty() && mistakes.empty()) findings_->addItem(tr("no findings"));
    field_->setFlagged(std::move(flagged));
}

// Returns true only once the document has been written. The callers that close, replace or play it
// depend on this, because false tells them to stop; the error has been shown by then.
bool EditorWindow::save() {
    try {
        document_.save();
    } catch (const GameError& error) {
        showError(tr("Not saved: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    const QString saved = tr("Saved %1").arg(QString::fromStdString(document_.path().string()));
    // Stages with nothing to break do not prevent a save; the warning is added to the message in
    // the status bar.
    const QString warning = emptyStagesWarning();
    statusBar()->showMessage(warning.isEmpty() ? saved : saved + QStringLiteral(". ") + warning);
    // Saving changes the document's modified state, and the title bar shows that only after a
    // refresh.
    refresh();
    return true;
}

// Writes the current stage as it stands in memory, so unsaved changes are played too and the
// user's own file is not touched. The file name comes from the course and stage numbers, so trying
// the same stage again replaces its map. On failure the user has already been told, and callers
// simply return.
std::optional<fs::path> EditorWindow::scratchMap() {
    if (!scratch_.isValid()) {
        showError(tr("No scratch folder for the map: %1").arg(scratch_.errorString()));
        return std::nullopt;
    }
    const StageDesign& stage = document_.current();
    const fs::path path = fs::path(scratch_.path().toStdString()) /
                          mapFileName(document_.courseNumber(), stage.number);
    try {
        // The scratch folder was checked above, so a missing folder at this point is an error and
        // not something to create.
        saveFileSafely(GameFile::atPath(path), mapFileBytes(stage), MissingFolders::Refuse);
    } catch (const GameError& error) {
        showError(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    return path;
}

void EditorWindow::startTestPlay() {
    const auto map = scratchMap();
    if (!map) return;
    try {
        play_->startTestPlay(*map);
    } catch (const GameError& error) {
        showError(QString::fromUtf8(error.what()));
        return;
    }
    // Reached only if the engine accepted the map; after an error the editing page stays in view.
    centre_->setCurrentIndex(1);
    statusBar()->showMessage(
        tr("Test play: the mouse or ← → (A D) steers; left click or W launches, left click or X "
           "explodes, right click or Z mirrors; Esc returns to editing"));
}

// Also called when nothing is playing, by Escape or by showDocument, so it must do no harm in that
// state.
void EditorWindow::stopPlay() {
    play_->stop();
    centre_->setCurrentIndex(0);
    statusBar()->clearMessage();
}

void EditorWindow::startVerify() {
    const auto map = scratchMap();
    // The proof gets a file beside the map with "proof-" before its name, so a later test play
    // that rewrites the map does not touch it.
    if (!map) return;
    // A copy of its own: the stage may change while the proof runs.
    const fs::path proof = map->parent_path() / ("proof-" + map->filename().string());
    std::error_code error;
    // Replaces the copy left by an earlier proof; without that option a second run on the same
    // stage would fail. Passing an error code makes a failure arrive as a value instead of an
    // exception.
    fs::copy_file(*map, proof, fs::copy_options::overwrite_existing, error);
    if (error) {
        showError(tr("No copy of the map for the proof: %1")
                      .arg(QString::fromStdString(error.message())));
        return;
    }
    // A number that is not in the course table gives no course, and the level is then passed as 0.
    const Course* course = courseByNumber(document_.courseNumber());
    verify_->start(proof, document_.courseNumber(), course ? course->level : 0);
}

void EditorWindow::showError(const QString& message) {
    QMessageBox::warning(this, tr("ZELVON EDITOR"), message);
}

// Answers whether the current document may be given up: yes if it has no changes, if the user
// discards them, or if saving them succeeded. Cancel and a failed save both answer no, so changes
// are not lost to a write error.
bool EditorWindow::mayReplaceDocument() {
    if (!document_.modified()) return true;
    const auto answer = QMessageBox::question(
        this, tr("ZELVON EDITOR"), tr("Save the changes before opening another file?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

// Play is stopped because it belongs to the document being replaced, and refresh() comes last so
// that it reads the new one.
void EditorWindow::showDocument(StageDocument document) {
    document_ = std::move(document);
    stopPlay();
    refresh();
}

void EditorWindow::openFile() {
    if (!mayReplaceDocument()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open stages"), QString::fromStdString(document_.path().parent_path().string()),
        tr("Stage files (*.stages *.dat)"));
    if (path.isEmpty()) return;
    std::vector<std::string> problems;
    try {
        // The file is read completely before showDocument takes it over, so if reading throws, the
        // document that was open stays in place.
        showDocument(StageDocument::openWhatCanBeRead(path.toStdString(), problems));
    } catch (const GameError& error) {
        showError(QString::fromUtf8(error.what()));
        return;
    }
    // Shown after the new document, so that the stages and cells the message speaks of are already
    // visible behind it.
    showProblems(problems);
}

void EditorWindow::newCourse() {
    if (!mayReplaceDocument()) return;
    showDocument(StageDocument::newCourse(newCoursePath(courseFolder())));
    // Has to follow showDocument: stopPlay clears the status bar on the way, and document_ must
    // already be the new course for its folder to be named.
    statusBar()->showMessage(
        tr("New course: saved into %1, where the game finds it")
            .arg(QString::fromStdString(document_.path().parent_path().string())));
}

bool EditorWindow::saveAs() {
    const bool course = document_.kind() == StageFile::Kind::CourseSource;
    // Suggests the course folder for a course, wherever its file lies now, with the file name
    // kept; a map is offered its present path.
    const QString folder = QString::fromStdString(
        (course ? courseFolder() / document_.path().filename() : document_.path()).string());
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as"), folder, course ? tr("Courses (*.stages)") : tr("Map files (*.dat)"));
    // An empty path means the dialog was cancelled, which counts as not saved but needs no
    // message.
    if (path.isEmpty()) return false;
    try {
        document_.saveAs(path.toStdString());
    } catch (const GameError& error) {
        showError(tr("Not saved: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    statusBar()->showMessage(tr("Saved %1").arg(path));
    refresh();
    return true;
}

// An empty result means there is nothing to warn about, which is what callers test for. Stages 2
// and 5 without breakable blocks give "Stages 2, 5 have nothing to break…"; a map file gets no
// warning.
QString EditorWindow::emptyStagesWarning() const {
    if (document_.kind() != StageFile::Kind::CourseSource) return {};
    QStringList places;
    for (const int stage : stagesWithNothingToBreak(document_.course())) {
        places << QString::number(stage);
    }
    if (places.isEmpty()) return {};
    return tr("Stages %1 have nothing to break: each is cleared the moment it starts, with the "
              "time bonus.")
        .arg(places.join(QStringLiteral(", ")));
}

// Goes through its conditions from cheapest to most lasting: it must be a course, be read without
// mistakes, be confirmed if stages are empty, and be on disk. Each failure ends the attempt before
// a game is contacted or started.
void EditorWindow::playInGame() {
    if (document_.kind() != StageFile::Kind::CourseSource) {
        showError(tr("The game plays whole courses: save the stage into a course first."));
        return;
    }
    // The game reads a course whole or not at all.
    for (size_t i = 0; i < document_.stages().size(); ++i) {
        if (document_.stages()[i].readWithMistakes()) {
            showError(tr("Stage %1 holds what could not be read, and the game would refuse the "
                         "course: mend what Checks lists first.")
                          .arg(i));
            return;
        }
    }
    // The default button is No, so pressing Enter without reading does not start the game.
    if (const QString warning = emptyStagesWarning(); !warning.isEmpty()) {
        const auto answer =
            QMessageBox::question(this, tr("ZELVON EDITOR"), warning + "\n" + tr("Play anyway?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
    }
    // The game reads the course from its file, so what counts is that the file holds the present
    // state. If save() fails it has already shown why.
    if (!document_.savedOnDisk() && !save()) return;
    // The game is another process and may have another working directory, where a relative path
    // would lead elsewhere.
    const fs::path path = fs::absolute(document_.path());
    const QString course = QString::fromStdString(path.string());
    // A game this editor started that still runs plays the course again, rather than a second
    // game on the same records.
    if (handCourseToRunningGame(recordsFolder(), path)) {
        statusBar()->showMessage(tr("The game plays %1 again").arg(course));
        return;
    }
    const QString game = QString::fromStdString(gameProgram().string());
    // The detached game keeps running after the editor closes. The arguments go as a list, so a
    // path with spaces needs no quoting.
    if (!QProcess::startDetached(game, {QStringLiteral("--play"), course})) {
        showError(tr("The game could not be started: %1").arg(game));
        return;
    }
    statusBar()->showMessage(tr("The game plays %1").arg(course));
}

// Also reached from the Quit entry, which calls close(). Ignoring the event keeps the window open,
// and that happens on Cancel as well as when the chosen save fails, so the changes remain.
void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!document_.modified()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("ZELVON EDITOR"),
        tr("Save the changes to %1?")
            .arg(QString::fromStdString(document_.path().filename().string())),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save())) {
        event->accept();
    } else {
        event->ignore();
    }
}
