/*
 * Plays room 2 to its end as a list of steps, with one local helper for the two views where a
 * number is typed. Each step names a place, which may be a view or a carried item, and the
 * condition that shows it is done. Flags here follow no rising order, so the sequence of the steps
 * is what keeps keys and tools ahead of the locks they serve.
 */
#include "rooms/level2/level2.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level2;

namespace {

// Builds the step without playing it. The digits are captured by copy because the lambda runs long
// after the caller's list is gone; a reference would dangle.
Step typeCode(const Place& place, const std::vector<int>& digits, const Condition& done) {
    return {"type the code", place, done, [digits](Player& player) {
                // Entering afresh comes before the first digit, so that the code starts from the
                // state the view has on entry.
                player.enterAfresh();
                // The digits are also the clip numbers: 3, 9, 1, 7 taps n3, n9, n1 and n7, and the
                // entry counts only after enter_btn.
                player.tapEach("n", digits);
                player.tap("enter_btn");
            }};
}

}  // namespace

Walkthrough level2() {
    // The path is the same in s14, where the lock is worked, and in s13, where object16 is taken.
    // It ends in a dot so that a clip's name can be added directly.
    const std::string hallDrawer = "table1.table2.table3.";
    // The door in s19 is worked in stages spread through the list: the red key, the craft knife,
    // object19, the green key, and at last kev7, which must end in won(). The parcel is opened
    // between the red key and the knife, and the card is used on the cloth before the second code.
    return {
        .level = 2,
        .routes = {{"s4", "s3", "hits3"},
                   {"s7", "s5", "berow1.berow2.locker"},
                   {"s14", "s13", "hits13"},
                   {"s20", "s19", "hits19"}},
        .steps =
            {
                press("s2", "table.drw1.downdrw", "ph1"),
                take("s2", "table.drw1.object3"),
                take("s1", "object1"),
                take("s8", "object5"),
                take("s9", "object6"),
                use(cup, kettle, "panel3_mc.cup1", "ph5"),
                press(cup, "panel3_mc.kettle", "ph6"),
                press("s5", "berow1.berow2.berow1", "ph7"),
                typeCode("s7", {3, 9, 1, 7}, "ph9"),
                take("s5", "berow1.berow2.cupboard.object12"),
                press(handbag, "panel5_mc.handbag1", "ph24"),
                take(handbag, "panel5_mc.object14"),
                visit(snapshot, "h14"),
                pressInOrder("s4", "pv", {1, 5, 5, 5, 3, 3, 3}, "ph33"),
                take("s3", "ybox1.object10"),
                take("s13", "object2"),
                press("s11", "mug.box1", "ph2"),
                take("s11", "mug.object7"),
                press("s16", "vaccum1.vaccum", "ph3"),
                take("s16", "vaccum1.object11"),
                press("s17", "up1.drw1", "ph29"),
                take("s17", "up1.object4"),
                use(bowl, waterBottle, "panel1_mc.bowl", "ph20"),
                use(bowl, sachet, "panel1_mc.powm", "ph21"),
                take(bowl, "panel1_mc.object13"),
                use("s10", brassKey, "table1.up1.keyhole", "ph4"),
                take("s10", "table1.up1.object8"),
                take("s10", "table1.up1.object9"),
                use("s12", spoon, "horn1.hole1", "ph25"),
                take("s12", "horn1.object18"),
                use("s18", steelKey, "box1.keyhole", "ph30"),
                pressInOrder("s18", "box1.jam.b", {1, 3}, "lav"),
                use("s19", redKey, "finaldr.hitlc1", "ph31"),
                press(parcel, "panel4_mc.tape", "ph23"),
                take(parcel, "panel4_mc.object15"),
                use("s19", craftKnife, "finaldr.tape1", "ph32"),
                take("s19", "finaldr.object19"),
                use(cloth, card, "panel7_mc.cloth", "ph35"),
                press(book, "panel2_mc.book1", "ph22"),
                typeCode("s20", {3, 5, 8, 1, 4, 6}, "ph36"),
                use("s14", pencil, hallDrawer + "hitl1", "ph26"),
                press("s14", hallDrawer + "pencil", "ph39"),
                press("s14", hallDrawer + "lock_mc", "ph27"),
                take("s13", hallDrawer + "object16"),
                use("s15", doorKnob, "step1.door1.hole1", "ph28"),
                take("s15", "step1.door1.object17"),
                use("s19", greenKey, "finaldr.kyh", "ph37"),
                press("s19", "finaldr.kev7", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
