// What a room's tables are written in: an Action does something in a Scene. The words are in actions.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "stage/clip.h"

namespace doors::rooms {

class Action;
class Room;

/// Where an action runs.
struct Scene {
    Room& room;
    /// Whose script this is: a scene clip or a widget, or the room's own clip in views, use pairs and panel rows.
    Clip& clip;
    /// In a use pair: the item in use and the number of its target.
    int item = 0;
    int target = 0;
    /// The part whose press is being handled.
    Clip* pressed = nullptr;
    /// In a view's restore: the room clip's visit, since a restore stops once it has changed the view.
    std::optional<std::uint64_t> restoring;

    /// "" is the clip itself, "a.b" a part of it, ".." its holder, "../a" a sibling and "/a.b" a path from the room.
    Clip& at(std::string_view path) const;
    /// The same scene, with another clip as its own.
    Scene in(Clip& other) const;
    /// A handler that runs the action here in a later event, if the clip still stands then.
    Handler later(const Action& action, Clip* part = nullptr) const;
};

/// One of the words of actions.h, a list of actions in braces, or a lambda that takes a Scene. {} does nothing.
class Action {
public:
    using Body = std::function<void(const Scene&)>;

    Action();
    Action(std::initializer_list<Action> inOrder);
    template <class F>
    requires(!std::same_as<F, Action> && std::invocable<const F&, const Scene&>) Action(F body)
        : body_(std::make_shared<const Body>(std::move(body))) {}
    // Out of line, which keeps the code of the rooms' tables small.
    Action(const Action& other);
    Action& operator=(const Action& other);
    ~Action();

    void operator()(const Scene& scene) const;

private:
    std::shared_ptr<const Body> body_;
};

}  // namespace doors::rooms
