#pragma once

#include <cstdint>

namespace clinic {

/// Random numbers that a seed repeats exactly, on any machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 to count - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    /// Both ends included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    /// From -1 to 1.
    float spread() { return static_cast<float>(between(-steps, steps)) / steps; }

private:
    static constexpr int steps = 1 << 20;

    /// SplitMix64.
    std::uint64_t next()
    {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

} // namespace clinic
