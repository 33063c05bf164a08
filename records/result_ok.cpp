#include "records/result_ok.h"

#include <string>

#include "courses/selection.h"
#include "engine/game.h"
#include "platform/error.h"
#include "records/score_record.h"

void Button5Click(Game& g) {
    Form& f = g.form;
    f.Timer1.setEnabled(false);
    f.Timer2.setEnabled(false);
    f.Timer3.setEnabled(false);

    blankField(g);
    f.end_box.visible = false;
    f.start.enabled = false;
    g.state.stage_title.clear();
    g.state.stage_author.clear();
    // A save that fails does not keep the player from the selection: the records stay in
    // memory for the next save, and the error reaches the player once the screen is back.
    std::string failure;
    try {
        saveRecords(g);
    } catch (const GameError& e) {
        failure = e.what();
    }
    refreshSelection(g);
    // The screen comes back on the page the course was chosen from.
    f.select_box.visible = true;
    if (!failure.empty()) throw GameError(failure);
}
