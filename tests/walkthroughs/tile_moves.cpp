/*
 * Sorts a board from its highest tile down and notes each exchange on the way. For each tile, a
 * breadth-first search through the lower-numbered ones finds the nearest tile that shows the
 * wanted frame, and the frame is then handed along the path. A settled tile stays out of the later
 * searches.
 */
#include "tests/walkthroughs/tile_moves.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace doors::walkthroughs {

std::vector<std::pair<int, int>> exchangesTowards(std::vector<int> shown, const std::vector<int>& goal,
                                                  const std::vector<std::vector<int>>& neighbours) {
    const auto at = [](auto& list, int tile) -> auto& {
        return list[static_cast<std::size_t>(tile - 1)];
    };
    const auto beside = [&](int tile) {
        if (!neighbours.empty()) return at(neighbours, tile);
        std::vector<int> all;
        for (int other = 1; other <= std::ssize(goal); ++other) all.push_back(other);
        return all;
    };

    // Settles the tiles from the last one down, each by fetching its frame along the shortest way through the rest.
    std::vector<std::pair<int, int>> exchanges;
    for (int last = static_cast<int>(goal.size()); last >= 1; --last) {
        // Gives for each tile reached the next one on the way to `last`; `emplace` refuses a
        // second visit. Without a table, shown 2 3 1 and goal 1 2 3 lead to the exchanges 2-3 and
        // 1-2.
        std::map<int, int> nearer{{last, last}};
        std::deque<int> open{last};
        for (; !open.empty() && at(shown, open.front()) != at(goal, last); open.pop_front()) {
            for (const int next : beside(open.front())) {
                if (next < last && nearer.emplace(next, open.front()).second) open.push_back(next);
            }
        }
        if (open.empty()) throw std::runtime_error("these tiles cannot be sorted");
        for (int tile = open.front(); tile != last; tile = nearer[tile]) {
            std::swap(at(shown, tile), at(shown, nearer[tile]));
            exchanges.emplace_back(tile, nearer[tile]);
        }
    }

    // The board is sorted already: one unequal pair is exchanged and exchanged back, which leaves
    // it as it was. Some tile must have a neighbour with another frame, as nothing else ends the
    // loop.
    for (int tile = 1; exchanges.empty(); ++tile) {
        for (const int other : beside(tile)) {
            if (exchanges.empty() && at(shown, other) != at(shown, tile)) exchanges.assign(2, {tile, other});
        }
    }
    return exchanges;
}

}  // namespace doors::walkthroughs
