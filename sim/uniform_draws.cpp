/*
 * Turns raw 32-bit generator numbers into whole numbers and fractions by fixed arithmetic.
 */
#include "sim/uniform_draws.h"

#include <cmath>
#include <cstdint>

int uniformInt(std::mt19937& engine, int low, int high) {
    // Unsigned arithmetic wraps, so a negative low or a wide span cannot overflow.
    const std::uint32_t range =
        static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1U;
    std::uint64_t product = std::uint64_t{engine()} * range;
    auto lowBits = static_cast<std::uint32_t>(product);
    if (lowBits < range) {
        // This is 2^32 modulo range: for range 6 it is 4, so products whose low half is 0 to 3 are
        // drawn again.
        const std::uint32_t threshold = (0U - range) % range;
        while (lowBits < threshold) {
            product = std::uint64_t{engine()} * range;
            lowBits = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::uint32_t>(low) +
                            static_cast<std::uint32_t>(product >> 32));
}

double uniformUnit(std::mt19937& engine) {
    constexpr double kSpan = 4294967296.0;  // 2^32 values a draw can take
    // Separate statements fix which draw comes first.
    double sum = static_cast<double>(engine());
    sum += static_cast<double>(engine()) * kSpan;
    const double unit = sum / (kSpan * kSpan);
    // Rounding may reach 1, which the range leaves out.
    return unit >= 1.0 ? std::nextafter(1.0, 0.0) : unit;
}
