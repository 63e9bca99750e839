/*
 * Gathers the walkthroughs of the thirteen levels into one list, which is built on the first call
 * and kept until the program ends, so that references into it stay valid.
 */
#include "tests/walkthroughs/walkthrough.h"

namespace doors::walkthroughs {

Walkthrough level1();
Walkthrough level2();
Walkthrough level3();
Walkthrough level4();
Walkthrough level5();
Walkthrough level6();
Walkthrough level7();
Walkthrough level8();
Walkthrough level9();
Walkthrough level10();
Walkthrough level11();
Walkthrough level12();
Walkthrough level13();

const std::vector<Walkthrough>& allWalkthroughs() {
    static const std::vector<Walkthrough> all{level1(), level2(), level3(),  level4(),  level5(),  level6(), level7(),
                                              level8(), level9(), level10(), level11(), level12(), level13()};
    return all;
}

}  // namespace doors::walkthroughs
