/*
 * Feeds fixed draws to the shuffles, so that each order can be foretold, empty input included.
 */
#include "nature/random_number.h"

#include <gtest/gtest.h>

#include <string>

namespace doors::nature {
namespace {

TEST(RandomOrder, RoundsEachDrawToAPlaceInWhatIsLeft) {
    // At 0.5, index 1 of {1, 2, 3} gives 2, then index 1 of {1, 3} gives 3, and 1 is left. A range
    // that ends before it starts gives an empty order.
    const struct {
        double draw;
        int from, to;
        std::vector<int> order;
    } cases[] = {
        {0, 4, 7, {4, 5, 6, 7}}, {0.999, 1, 4, {4, 3, 2, 1}}, {0.5, 1, 3, {2, 3, 1}}, {0.3, 1, 1, {1}}, {0.3, 2, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(randomNumber::generateRandom([&] { return c.draw; }, c.from, c.to), c.order) << c.draw;
    }
}

TEST(RandomOrder, RandomizeLeavesOutABlankFirstElement) {
    using Texts = std::vector<std::string>;
    const RandomSource high = [] { return 0.999; };
    // A blank is dropped only from the front; one further in is shuffled with the rest.
    EXPECT_EQ(randomNumber::randomize(high, Texts{"", "a", "b"}), (Texts{"b", "a"}));
    EXPECT_EQ(randomNumber::randomize(high, Texts{"a", "", "b"}), (Texts{"b", "", "a"}));
    EXPECT_EQ(randomNumber::randomize(high, Texts{}), Texts{});
}

}  // namespace
}  // namespace doors::nature
