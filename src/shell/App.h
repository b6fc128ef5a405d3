#pragma once

#include "engine/SurfaceFormat.h"

namespace clinic {

class Stage;

/// The application delegate. A host calls `startUp`, opens a window of `surfaceFormat`, sets a stage in it and hands
/// that to `launch`.
class App {
public:
    static constexpr auto title = "Pocket Clinic";
    static constexpr SurfaceFormat surfaceFormat{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};

    /// Makes the process's delegate, in place of any earlier one.
    static App& startUp();

    void launch(Stage& stage);
    void enterBackground();
    void enterForeground();

private:
    Stage* launched = nullptr;
};

} // namespace clinic
