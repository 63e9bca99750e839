// Random orders, for the puzzles that start shuffled.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace doors::nature {

/// Draws uniformly from [0, 1).
using RandomSource = std::function<double()>;

/// The same seed gives the same draws on every machine.
RandomSource seededSource(std::uint64_t seed);

struct randomNumber {
    /// Each of `from` .. `to` once, in random order. The two ends of what is left are drawn half as often as the rest.
    static std::vector<int> generateRandom(const RandomSource& random, int from, int to);

    /// The elements in random order. A blank first element (empty text, 0, false) is a placeholder and left out.
    template <class T>
    static std::vector<T> randomize(const RandomSource& random, const std::vector<T>& elements) {
        const int first = !elements.empty() && elements.front() == T{} ? 1 : 0;
        std::vector<T> shuffled;
        for (const int index : generateRandom(random, first, static_cast<int>(elements.size()) - 1)) {
            shuffled.push_back(elements[static_cast<std::size_t>(index)]);
        }
        return shuffled;
    }
};

}  // namespace doors::nature
