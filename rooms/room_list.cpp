/*
 * Gathers the plans of the thirteen rooms into one vector, in level order, as pointers to the
 * objects that the plan() functions return.
 */
#include "rooms/room_list.h"

#include "rooms/level1/level1.h"
#include "rooms/level10/level10.h"
#include "rooms/level11/level11.h"
#include "rooms/level12/level12.h"
#include "rooms/level13/level13.h"
#include "rooms/level2/level2.h"
#include "rooms/level3/level3.h"
#include "rooms/level4/level4.h"
#include "rooms/level5/level5.h"
#include "rooms/level6/level6.h"
#include "rooms/level7/level7.h"
#include "rooms/level8/level8.h"
#include "rooms/level9/level9.h"

namespace doors::rooms {

std::vector<const RoomPlan*> allRooms() {
    // level8 and level9 keep their plans in function statics, so those pointers outlive the
    // vector, which is made anew on each call.
    return {&level1::plan(),  &level2::plan(),  &level3::plan(), &level4::plan(), &level5::plan(),
            &level6::plan(),  &level7::plan(),  &level8::plan(), &level9::plan(), &level10::plan(),
            &level11::plan(), &level12::plan(), &level13::plan()};
}

}  // namespace doors::rooms
