/*
 * Turns held keys into steps that grow tick by tick, falling back on the stick's tilt when neither
 * key, or both, are held.
 */
#include "events/bar_steering.h"

#include <algorithm>

int BarSteering::heldStep() const {
    // The step goes 4, 6, 8 and so on, reaches 16 at a count of 6 and stays there.
    return std::min(kFirstStep + kStepGrowth * held_ticks_, kFastestStep);
}

int BarSteering::press(Direction d) {
    bool& key = d == Direction::Left ? left_ : right_;
    if (key) return 0;  // held already: the hold goes on
    key = true;
    held_ticks_ = 0;
    if (direction() == 0) return 0;
    const int step = direction() * heldStep();
    ++held_ticks_;
    return step;
}

void BarSteering::release(Direction d) {
    bool& key = d == Direction::Left ? left_ : right_;
    if (!key) return;
    key = false;
    held_ticks_ = 0;  // the other key, if held, starts slowly
}

void BarSteering::tilt(int per_mille) {
    tilt_ = std::clamp(per_mille, -kFullTilt, kFullTilt);
}

void BarSteering::forget() {
    left_ = right_ = false;
    held_ticks_ = 0;
    tilt_ = 0;
}

int BarSteering::stepThisTick() {
    if (direction() != 0) {
        const int step = direction() * heldStep();
        ++held_ticks_;
        return step;
    }
    // Dividing last keeps partial tilts: 500 gives 8 pixels, 62 or less either way gives 0.
    return tilt_ * kFastestStep / kFullTilt;
}
