// How the painter would set a text field, for checking translations against their places.
#pragma once

#include "stage/symbol.h"

namespace doors::platform {

struct TextFit {
    double size = 0;        ///< after shrinking
    int missingGlyphs = 0;  ///< characters that no installed font has
};

TextFit fitOf(const TextField& field);

}  // namespace doors::platform
