// What keeps the player from acting: the two blockers and the back button. Each follows from who holds it, so no
// owner can lift another's guard, and a clip that goes takes its guard along.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/clip.h"

namespace doors::rooms {

struct PartNames;

enum class Guard {
    none,
    animationBlocker,  ///< swallows every press in the room
    panelBlocker,      ///< swallows presses on the view; the bar and the panels stay usable
    backButton,        ///< the back button is hidden, and no hotspot, link or view arrow answers
};

class Guards {
public:
    using HoldId = std::uint64_t;

    /// Adds the back button and the blockers to the room's clip.
    Guards(Clip& room, const PartNames& names);

    void hold(Guard guard, Clip& holder);
    void release(Guard guard, const Clip& holder);
    /// Lets go of all that the clip holds with hold().
    void releaseAll(const Clip& holder);
    /// A hold that only its id, or the clip's going, releases.
    HoldId holdForSteps(Guard guard, Clip& holder);
    void release(HoldId id);
    bool held(Guard guard) const;
    /// Some clip is in the middle of an animation, guarded or not.
    bool animating() const;

    void setInCloseUp(bool inCloseUp);
    void setPanelOpen(bool panelOpen);
    Clip& backButton() const { return backButton_; }
    /// Once the other standing parts have been added: the animation blocker lies above them all.
    void raiseAnimationBlocker();

private:
    struct Hold {
        Guard guard;
        const Clip* holder;
        HoldId id;  ///< 0 for a plain hold
    };

    void add(Guard guard, Clip& holder, HoldId id);
    void refresh();

    Clip& backButton_;
    Clip& panelBlocker_;
    Clip* animationBlocker_;
    std::vector<Hold> holds_;
    HoldId lastId_ = 0;
    bool inCloseUp_ = false;
    bool panelOpen_ = false;
};

}  // namespace doors::rooms
