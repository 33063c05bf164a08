#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/stage_document.h"
#include "editor/model/stage_edits.h"
#include "editor/stage_picture.h"

class FieldView;
class MarginView;
class PaletteWidget;
class PlayView;
class VerifyPanel;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QAction;

// The stage editor's window: the stages of the open file, the field and its margin cells, the
// palette, title and author, the checks' findings as they happen, test play and the autopilot's
// proof. The title's line, the line under it that names a problem, the list of stages and the
// list of findings carry the object names "title", "titleProblem", "stageList" and "findings";
// the field, the palette, the play view and the proof's panel "field", "palette", "playView"
// and "verifyPanel".
class EditorWindow : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(EditorWindow)

  public:
    explicit EditorWindow(StageDocument document);
    ~EditorWindow() override;

    // Opens a file, or starts a new document (one stage, or a course of ten) for a file that
    // does not exist yet.
    // Throws GameError when the file cannot be read.
    // What could not be read of a course source is listed in `problems`; the rest opens.
    static StageDocument documentFor(const std::filesystem::path& path,
                                     std::vector<std::string>& problems);
    // Lists the mistakes of a file opened in part.
    void showProblems(const std::vector<std::string>& problems);

    StageDocument& document() { return document_; }

    // What the menu items do.
    bool save();
    bool saveAs();
    void newCourse();
    // Saves the course when it changed or was never saved, then has the game play it: the game
    // this editor started when it still runs, else a new one. Refuses a course the game could
    // not read, and asks first when a stage has nothing to break.
    void playInGame();
    void undo();
    void redo();
    void startTestPlay();
    void stopPlay();
    void startVerify();
    void setZoom(int zoom);
    void edit(const std::string& what, const std::function<void(StageDesign&)>& change);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildLayout();
    // Shows the document as it is now: stage list, field, margins, texts, findings, title.
    void refresh();
    void refreshFindings();
    // The stage on show written as a map file in the editor's own scratch folder.
    std::optional<std::filesystem::path> scratchMap();
    void showError(const QString& message);
    // The Help menu's text on making stages.
    static QString makingStagesHelp();
    // What to tell of stages with nothing to break, or nothing.
    QString emptyStagesWarning() const;
    void openFile();
    // Asks to save changes before the document is replaced; false when the author cancels.
    bool mayReplaceDocument();
    void showDocument(StageDocument document);

    StageDocument document_;
    StagePicture picture_;
    QTemporaryDir scratch_;
    Region clipboard_;
    bool refreshing_ = false;

    QStackedWidget* centre_;
    FieldView* field_;
    PlayView* play_;
    MarginView* margins_;
    PaletteWidget* palette_;
    VerifyPanel* verify_;
    QListWidget* findings_;
    QListWidget* stage_list_;
    QLineEdit* title_;
    QLineEdit* author_;
    QLabel* title_problem_;
    QLabel* author_problem_;
    QAction* undo_action_;
    QAction* redo_action_;
};
