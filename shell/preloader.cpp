#include "shell/preloader.h"

#include <cmath>

#include "stage/stage.h"

namespace doors::shell {

PreloaderClass::PreloaderClass(Clip& clip, const Device& device)
    : clip_(clip), device_(device), listener_(clip.everyFrame([this] { loadStep(); })) {}

void PreloaderClass::loadStep() {
    const long txtPerct = std::lround(device_.loadedShare() * 100);
    if (txtPerct > loadedval_) ++loadedval_;
    if (loadedval_ < 100) return;
    clip_.cancel(listener_);
    clip_.after(1000ms, [this] { loadCompleteFun(); });
}

// The shell plays on into the title menu, which stops it.
void PreloaderClass::loadCompleteFun() {
    clip_.stage().root().gotoAndPlay(2);
}

}  // namespace doors::shell
