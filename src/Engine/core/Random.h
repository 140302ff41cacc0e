// The one source of randomness: the same seed gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // A float in [min, max].
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(gen_); }
    // An integer in [0, bound); 0 when bound is 0 or less.
    int index(int bound) { return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(gen_); }
    // An integer in [min, max).
    int range(int min, int max) { return max <= min ? min : min + index(max - min); }
    float value() { return range(0.0f, 1.0f); }
    bool chance(float p) { return value() < p; }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
