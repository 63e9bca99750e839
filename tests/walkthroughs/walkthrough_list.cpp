#include "tests/walkthroughs/walkthrough.h"

namespace doors::walkthroughs {

Walkthrough level1();
Walkthrough level2();

const std::vector<Walkthrough>& allWalkthroughs() {
    static const std::vector<Walkthrough> all{
        // One line for each room.
        level1(),
        level2(),
    };
    return all;
}

}  // namespace doors::walkthroughs
