// The clip of the loading screen: it counts up to the loaded percentage, one point a frame, and moves the shell on.
#pragma once

#include "stage/clip.h"
#include "stage/device.h"

namespace doors::shell {

class PreloaderClass {
public:
    PreloaderClass(Clip& clip, const Device& device);

private:
    void loadStep();
    void loadCompleteFun();

    Clip& clip_;
    const Device& device_;
    TimerId listener_;
    int loadedval_ = 0;
};

}  // namespace doors::shell
