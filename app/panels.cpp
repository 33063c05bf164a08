#include "app/panels.h"

#include "app/credits.h"
#include "engine/game.h"
#include "platform/translation.h"

void my_bClick(Game& g) {
    g.form.my_box.visible = true;
}

void Button2Click(Game& g) {
    g.form.my_box.visible = false;
}

// The note stays until the selection screen is refreshed and puts the progress line back.
void Button1Click(Game& g) {
    g.form.my_clear_l.caption = translate("credits", credits::kMakersNote);
}
