#pragma once

struct ApplicationOptions;

/// The drawing system's place in the life of an `Application`.
class Rendering {
public:
    /// Opens the screen and hands all sprites to the content. Throws `NoDisplayError`.
    static void Start(const ApplicationOptions& options);

    static void BeginFrame();
    /// Draws into the window, if there is one, and keeps to the frame-rate target.
    static void DrawFrame();
};
