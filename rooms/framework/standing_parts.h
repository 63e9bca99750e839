// The parts that the framework adds to every room, from the drawings in assets/common/.
#pragma once

#include <string>
#include <string_view>

#include "stage/clip.h"
#include "stage/stage.h"

namespace doors::rooms {

inline Clip& addStandingPart(Clip& holder, std::string_view drawing, std::string name, Point place = {}) {
    Clip& part = holder.addChild(holder.stage().pictures().get("common", drawing), std::move(name));
    part.setPosition(place);
    return part;
}

}  // namespace doors::rooms
