/*
 * Flips the sound setting, then derives the button's caption from it, so the two agree after each
 * click.
 */
#include "engine/sound_switch.h"

#include "engine/game.h"
#include "platform/translation.h"

void sound_bClick(Game& g) {
    g.settings.sound = !g.settings.sound;
    showSoundSwitch(g);
}

void showSoundSwitch(Game& g) {
    g.form.sound_b.caption = soundCaption(g.settings.sound);
}

std::string soundCaption(bool on) {
    return on ? translate("window", "効果音 ON") : translate("window", "効果音 OFF");
}
