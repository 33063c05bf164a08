#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The one uniform source of non-negative integers that every draw of the game takes from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t next() = 0;  // 0 .. 2^31 - 1
};

// A generator seeded once; the game itself never seeds.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
    std::int32_t next() override;

private:
    std::mt19937 engine_;
};

// Hands out a fixed sequence, for tests and exact replays. A draw past its end throws
// GameError "random sequence exhausted after N draws".
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> values = {}) : values_(std::move(values)) {}
    std::int32_t next() override;
    int drawn() const { return position_; }
    int remaining() const { return static_cast<int>(values_.size()) - position_; }
    void append(std::int32_t value) { values_.push_back(value); }

private:
    std::vector<std::int32_t> values_;
    int position_ = 0;
};
