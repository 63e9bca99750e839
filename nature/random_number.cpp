#include "nature/random_number.h"

#include <cmath>
#include <random>

namespace doors::nature {

RandomSource seededSource(std::uint64_t seed) {
    // The top 53 bits fill a double exactly; the standard distributions differ between libraries.
    return [engine = std::mt19937_64(seed)]() mutable { return std::ldexp(static_cast<double>(engine() >> 11U), -53); };
}

std::vector<int> randomNumber::generateRandom(const RandomSource& random, int from, int to) {
    std::vector<int> pool;
    for (int number = from; number <= to; ++number) pool.push_back(number);

    std::vector<int> order;
    while (!pool.empty()) {
        const auto drawn = pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

}  // namespace doors::nature
