// How a clip or shape lies on the screen.
#pragma once

#include "platform/pictures/pixel_box.h"
#include "stage/symbol.h"

namespace doors::platform {

struct Projection {
    Matrix exact;
    /// Where it was drawn it lies exactly; from there it moves by whole pixels, and so keeps its sprites.
    Matrix snapped;
    Matrix resting;
    PixelBox window;

    static Projection ofStage(const PixelBox& screen) {
        const Matrix stretch = Matrix::scaling(screen.width / stageBox.width, screen.height / stageBox.height);
        return {stretch, stretch, stretch, screen};
    }

    Projection inner(const Matrix& matrix, const Placement* placement) const {
        const Matrix home = placement ? placement->poses.front().matrix : Matrix{};
        Projection view{exact * matrix, exact * matrix,
                        resting * Matrix{matrix.a, matrix.b, matrix.c, matrix.d, home.e, home.f}, window};
        // The bias keeps a move by half a pixel from rounding now this way, now that.
        const auto snap = [](double rest, double now) { return rest + std::floor(now - rest + 0.501); };
        view.snapped.e = snap(view.resting.e, view.exact.e);
        view.snapped.f = snap(view.resting.f, view.exact.f);
        return view;
    }
};

}  // namespace doors::platform
