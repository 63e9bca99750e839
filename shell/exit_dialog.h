// The question that the Back key asks before the game ends.
#pragma once

#include "stage/clip.h"
#include "stage/device.h"

namespace doors::shell {

/// The behaviour of `gamesClose_mc`: it waits hidden, "yes" quits and "no" fades it out.
void startExitDialog(Clip& dialog, Device& device);
void showExitDialog(Clip& dialog);

}  // namespace doors::shell
