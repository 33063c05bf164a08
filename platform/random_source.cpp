/*
 * Supplies draws from a seeded engine or a scripted list.
 */
#include "platform/random_source.h"

#include <string>

#include "platform/error.h"

std::int32_t SeededRandom::next() {
    // Dropping one of the engine's 32 bits keeps the result non-negative.
    return static_cast<std::int32_t>(engine_() >> 1);
}

std::int32_t ScriptedRandom::next() {
    if (position_ >= static_cast<int>(values_.size())) {
        throw GameError("random sequence exhausted after " + std::to_string(position_) + " draws");
    }
    return values_[position_++];
}
