/*
 * Finds clips by path and runs actions on them, at once or in a later event. Copies of an action
 * share one body.
 */
#include "rooms/framework/action.h"

#include <vector>

#include "rooms/framework/room.h"

namespace doors::rooms {

Clip& Scene::at(std::string_view path) const {
    if (path.empty()) return clip;
    if (path.starts_with('/')) return in(room.clip()).at(path.substr(1));
    // Each ".." climbs one holder and leaves the rest to that clip, so "../../a" becomes "../a"
    // there.
    if (path.starts_with("..")) return in(*clip.holder()).at(path.substr(path.starts_with("../") ? 3 : 2));
    return clip.child(path);
}

Scene Scene::in(Clip& other) const {
    return {room, other, item, target, pressed, restoring};
}

Handler Scene::later(const Action& action, Clip* part) const {
    // Held weakly, so that a waiting handler does not keep its clip alive. The new scene leaves
    // `restoring` unset.
    return [&here = room, own = clip.weak_from_this(), used = item, on = target, action, part] {
        if (const auto standing = own.lock(); standing && !standing->removed())
            action({here, *standing, used, on, part});
    };
}

Action::Action() = default;
Action::Action(const Action& other) = default;
Action& Action::operator=(const Action& other) = default;
Action::~Action() = default;

Action::Action(std::initializer_list<Action> inOrder)
    : Action([actions = std::vector<Action>(inOrder)](const Scene& scene) {
          for (const Action& action : actions) action(scene);
      }) {}

void Action::operator()(const Scene& scene) const {
    // Checked before each action in a list, so the rest are skipped once one has changed the view.
    const bool viewLeft = scene.restoring && *scene.restoring != scene.room.clip().visit();
    if (body_ && !viewLeft) (*body_)(scene);
}

}  // namespace doors::rooms
