// A room being played: a plan, brought to life on its pictures.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "nature/random_number.h"
#include "rooms/framework/bar.h"
#include "rooms/framework/guards.h"
#include "rooms/framework/items.h"
#include "rooms/framework/panels.h"
#include "rooms/framework/plan.h"
#include "rooms/framework/room_host.h"
#include "rooms/framework/views.h"

namespace doors::rooms {

class Room {
public:
    /// Adds a new room to the container and shows its first view. The room lives as long as its clip; the plan, the
    /// host and the random source outlive it.
    static std::weak_ptr<Room> create(Clip& container, const RoomPlan& plan, RoomHost& host,
                                      const nature::RandomSource& random);

    Room(Clip& clip, const RoomPlan& plan, RoomHost& host, const nature::RandomSource& random);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    Clip& clip() const { return clip_; }
    const RoomPlan& plan() const { return plan_; }
    RoomHost& host() const { return host_; }
    /// The label of the view shown.
    std::string_view view() const { return clip_.label(); }
    /// For running an action with the room as its clip.
    Scene scene() { return {*this, clip_}; }
    std::vector<int> generateRandom(int from, int to) const;

    Flags& flags() { return flags_; }
    const Flags& flags() const { return flags_; }
    Guards& guards() { return guards_; }
    const Guards& guards() const { return guards_; }
    Panels& panels() { return panels_; }
    const Panels& panels() const { return panels_; }
    Bar& bar() { return bar_; }
    const Bar& bar() const { return bar_; }
    Items& items() { return items_; }
    const Items& items() const { return items_; }
    const Views& views() const { return views_; }

    /// The room start, which follows every entry of a main view.
    void startGame();
    /// Starts the room-won sequence, once.
    void win();
    bool won() const { return won_; }

private:
    static Flags declareFlags(const RoomPlan& plan);
    Behaviour behaviourOf(std::string_view className);
    void openfun();
    void takeScore();
    void tweeningFunc();

    Clip& clip_;
    const RoomPlan& plan_;
    RoomHost& host_;
    const nature::RandomSource& random_;
    Flags flags_;
    // In the order in which their clips lie above the view.
    Guards guards_;
    Panels panels_;
    Bar bar_;
    Items items_;
    Views views_;
    bool won_ = false;
};

}  // namespace doors::rooms
