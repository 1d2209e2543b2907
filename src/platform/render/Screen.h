#pragma once

#include <stdexcept>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Math.h"

/// A size of the display, with its refresh rate in Hz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// How the window sits on the display. The numbers are stored in the player's preferences.
enum class ScreenMode { EXCLUSIVE_FULL_SCREEN = 0, FULL_SCREEN_WINDOW = 1, MAXIMIZED_WINDOW = 2, WINDOWED = 3 };

/// The game cannot show itself. The message is one line for the player.
struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The picture that the player sees and the window round it. Screen positions are pixels from the bottom left.
/// With no window, all of this behaves as on a 1920x1080 display at 60 Hz.
class Screen {
public:
    /// The player may make the window no smaller than this.
    static constexpr Resolution SMALLEST_WINDOW{480, 270, 0};

    static int Width();
    static int Height();
    static Vec2 Size();

    /// The display's resolution: in a window, that of the desktop.
    static Resolution CurrentResolution();

    /// All that the display supports, smallest first.
    static std::vector<Resolution> Resolutions();

    static ScreenMode GetScreenMode();
    static void SetScreenMode(ScreenMode mode);
    static void SetResolution(int width, int height, ScreenMode mode);

    /// Resizes the picture and keeps the screen mode.
    static void SetSize(int width, int height);

    /// The size that a window asked for at `wanted` takes where the display has `room` for it: `wanted` where it fits,
    /// otherwise the largest of its shape that does, since the picture is laid out for that shape; never below the
    /// smallest window.
    static Resolution FittedWindow(Resolution wanted, Resolution room);

    /// 0 is off; any other count waits for the display.
    static int VsyncCount();
    static void SetVsyncCount(int count);

    /// Frames a second at most; 0 or less for no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Between the window's own coordinates (points from the top left, as input events give them) and the screen's.
    static Vec2 WindowToScreen(Vec2 point);
    static Vec2 ScreenToWindow(Vec2 position);

    static VideoMode Mode();

private:
    friend class Rendering;

    static void Open(VideoMode mode, int width, int height);
    static void Close();
    static void FollowWindowSize();
    static bool IsMinimized();
    static void WaitForFrameRateTarget();
};
