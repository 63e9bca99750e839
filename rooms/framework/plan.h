// A room as data: its profile and its tables. docs/rooms.md tells how to write one.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/actions.h"
#include "rooms/framework/flags.h"

namespace doors::rooms {

/// The instance names and flags under which a room carries the framework's parts.
struct PartNames {
    std::string backButton = "back_btn";
    std::string bar = "inventory";
    std::string icon = "obj";
    std::string nextBlocker = "next_hit";
    std::string previousBlocker = "prev_hit";
    std::string panelBlocker = "panel_stop";
    std::string animationBlocker = "stop_mc";  ///< empty if the room has none
    std::string pickUpFlag = "n";
    std::string usedFlag = "use";
    std::string panelOpenFlag = "panelvar1";
    std::string startFlag = "gameStart";
};

// Views

struct ViewArrow {
    std::string name;
    std::string to;
};

struct MainView {
    std::string label;
    /// The views behind the hotspots "hit" + `firstHotspot`, and so on. An empty label skips a number.
    std::vector<std::string> hotspots;
    int firstHotspot = 1;
    std::optional<ViewArrow> arrow;
    Action restore;
};

struct CloseUp {
    std::string label;
    /// Where Back leads: its wall, or what it puts on the back stack (nothing, if empty).
    std::string parent;
    Action restore;
};

enum class BackMode { wall, backStack };
enum class BackLook { plain, animated, glow };

struct Navigation {
    BackMode backMode = BackMode::backStack;
    BackLook backLook = BackLook::plain;
    /// What hotspots, view arrows and the back button react to.
    Input trigger = Input::press;
    /// The room's own steps at every Back, before the view changes.
    Action onBack;
};

// Items

/// An item that is gathered from several pick-ups into one slot.
struct Stack {
    struct Piece {
        std::string pickUp;
        std::string flag;
        std::string iconPart;  ///< a part of the icon that becomes opaque with this piece, if any
    };

    int item = 0;
    std::vector<Piece> pieces;
    /// The flags that the framework keeps; the last two may be empty.
    std::string counter = "ggcout";
    std::string completeFlag = "ggvar";
    std::string takenCounter;
    /// The icon's text field that shows the counter, if any.
    std::string countText;
    /// If not empty, `name_txt` shows the counter and this word, in the plural above 1, while the pointer is on the
    /// icon.
    std::string hoverWord;
};

/// One number, a list of them in braces, or between(first, last).
struct Numbers {
    Numbers(int one) : all{one} {}
    Numbers(std::initializer_list<int> several) : all(several) {}
    std::vector<int> all;
};
Numbers between(int first, int last);

struct UsePair {
    Numbers items;
    Numbers targets;
    Action effect;
    Condition needs;
};

/// The usual pair: it sets its used flag, hides its target, sends the clip to its first step and uses the item up.
UsePair starts(int item, int target, const std::string& clip, int firstFrame = 2, const Action& then = {});

/// What freefun(number) removes.
struct Clue {
    int number = 0;
    int item = 0;
    std::string onceFlag;
    Condition needs;
};

/// A row of the removal sweep.
struct Removal {
    int item = 0;
    Condition when;
};

/// An item that is dragged from the bar onto the first main view, where the named clips stand.
struct ItemDrag {
    int item = 0;
    std::string ghost;
    std::string dropZone;
    std::vector<std::string> cancelZones;
    Action onDrop;
};

enum class Highlight { whiteGlow, pairGlow };

struct Inventory {
    int itemCount = 0;
    int slotCount = 30;
    double arrowStartAlpha = 0.5;
    /// Each item has a held-item flag, which use targets test themselves; there is no use table.
    bool heldItemMode = false;
    Highlight highlight = Highlight::whiteGlow;
    std::optional<Stack> stack;
    std::optional<ItemDrag> drag;
    std::vector<UsePair> uses;
    std::vector<Clue> clues;
    /// In a room that has one, every removal is a run of this sweep.
    std::vector<Removal> sweep;
};

// Examine panels

struct Panel {
    int item = 0;
    std::string clip;
    std::string closeButton;
    /// Applied to the icon at each close.
    std::vector<FrameWhen> iconStates;
    /// A close uses the item up when this holds, under the once-guard if there is one.
    Condition usedUpWhen = never();
    std::string onceFlag;
    Condition opensWhen;
    /// Further effects of a close, with the room as their clip.
    Action onClose;
    /// Where this panel differs from the room's others.
    std::optional<Point> openPlace;
    std::optional<Point> awayPlace;
    std::optional<bool> openingDropsSelection;
};

enum class PanelMotion { instant, slide };
enum class CloseSelection { ends, unlit, kept };

struct Examining {
    PanelMotion motion = PanelMotion::slide;
    Point openPlace;
    /// Without one, a closed panel is hidden where it stands.
    std::optional<Point> awayPlace;
    bool openingDropsSelection = true;
    CloseSelection closeSelection = CloseSelection::ends;
    Input closeTrigger = Input::click;
    std::vector<Panel> panels;
};

// The win

enum class WonOrder { wonStepFirst, delayFirst };

struct Ending {
    /// The view whose entry wins the room. Without one, an exit clip runs win().
    std::string endView;
    std::vector<Guard> winGuard;
    WonOrder order = WonOrder::wonStepFirst;
    Millis firstDelay = 500ms;
    Millis secondDelay = 500ms;
    std::string screen = "escapepage";
    bool saves = true;
    bool interstitial = false;
};

/// What each `data-class` of the room's pictures does: run once on each new clip, before its frame 1.
using Classes = std::map<std::string, Action, std::less<>>;

struct RoomPlan {
    int level = 0;
    PartNames names;
    /// All but those that the framework keeps: see Room::declareFlags().
    std::vector<FlagRow> flags;

    /// The room starts on the first.
    std::vector<MainView> mainViews;
    std::vector<CloseUp> closeUps;
    Navigation navigation;
    /// Between the entry of a main view and the room start. Without one, that runs inside the restore.
    std::optional<Millis> startDelay;
    /// The room's own steps at its first start.
    Action onStart;

    Inventory inventory;
    Examining examining;
    Guard animationGuard = Guard::animationBlocker;
    Millis stepDelay = 300ms;
    Classes classes;
    Ending ending;

    /// The name of the room's clip, and of its folder in assets/.
    std::string folder() const { return numbered("level", level); }
};

}  // namespace doors::rooms
