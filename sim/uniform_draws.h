#pragma once

#include <random>

// Draws from a Mersenne Twister that give the same numbers with every C++ library. The
// library's own distributions may use the generator as each library likes, but a run of the
// modelled person in the browser build must match the desktop's number for number. Both draws
// follow the steps of GCC's library, so runs made with it before come out unchanged.

// A whole number in [low, high], for low <= high and fewer than 2^32 numbers in all: one 32-bit
// draw scaled by a 64-bit product, drawn again in the rare case that would favour some numbers.
int uniformInt(std::mt19937& engine, int low, int high);

// A number in [0, 1) from two 32-bit draws, the first the low half.
double uniformUnit(std::mt19937& engine);
