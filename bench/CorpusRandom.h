#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <string>

namespace kelto {

// A small, fast generator of pseudo-random numbers (xoshiro256**), seeded
// through splitmix64 so that neighbouring seeds give unrelated sequences.
// Every generated file gets its own generator, so files can be written in
// any order, on any thread, and still come out the same for the same seed.
class CorpusRandom {
public:
    explicit CorpusRandom(quint64 seed) {
        for (quint64& word : m_state)
            word = splitmix(seed);
    }

    // A seed for a part of the corpus, derived from a base seed and numbers
    // that name the part (agent, file index, …).
    static quint64 derive(quint64 seed, quint64 a, quint64 b = 0) {
        quint64 mixed = seed ^ (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL);
        return splitmix(mixed);
    }

    quint64 next() {
        const quint64 result = rotate(m_state[1] * 5, 7) * 9;
        const quint64 shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = rotate(m_state[3], 45);
        return result;
    }

    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

    // Uniform in [low, high] (both included); low when high < low.
    qint64 between(qint64 low, qint64 high) {
        if (high <= low)
            return low;
        return low + qint64(next() % quint64(high - low + 1));
    }

    // Spread evenly over the orders of magnitude between low and high, as
    // sizes and durations of real sessions are.
    double logBetween(double low, double high) { return low * std::pow(high / low, unit()); }

    // Normally distributed with mean 0 and deviation 1 (Box–Muller).
    double normal() {
        const double radius = std::sqrt(-2.0 * std::log(1.0 - unit()));
        return radius * std::cos(6.283185307179586 * unit());
    }

    bool chance(double probability) { return unit() < probability; }

    template <class List>
    const auto& pick(const List& list) {
        return list[size_t(next() % quint64(std::size(list)))];
    }

    // Appends a random version-4 UUID in its standard text form.
    void appendUuid(std::string& out) {
        static constexpr char digits[] = "0123456789abcdef";
        const quint64 high = next();
        const quint64 low = next();
        char text[36];
        int position = 0;
        for (int nibble = 0; nibble < 32; ++nibble) {
            if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20)
                text[position++] = '-';
            unsigned value = unsigned(((nibble < 16 ? high : low) >> (4 * (15 - nibble % 16))) & 0xF);
            if (nibble == 12)
                value = 4;  // version 4
            else if (nibble == 16)
                value = 8 | (value & 3);  // the RFC 4122 variant
            text[position++] = digits[value];
        }
        out.append(text, sizeof text);
    }

    std::string uuid() {
        std::string text;
        appendUuid(text);
        return text;
    }

    // Appends `count` random lower-case hexadecimal digits.
    void appendHex(std::string& out, int count) {
        static constexpr char digits[] = "0123456789abcdef";
        quint64 bits = 0;
        for (int i = 0; i < count; ++i) {
            if (i % 16 == 0)
                bits = next();
            out.push_back(digits[bits & 0xF]);
            bits >>= 4;
        }
    }

private:
    static quint64 rotate(quint64 value, int bits) { return (value << bits) | (value >> (64 - bits)); }

    static quint64 splitmix(quint64& state) {
        quint64 z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    quint64 m_state[4];
};

}  // namespace kelto
