#include "platform/render/Screen.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <tuple>

#include "platform/render/GraphicsDevice.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int USUAL_REFRESH_RATE = 60;
constexpr int MINIMIZED_FRAME_RATE = 30;
constexpr Resolution IMAGINED_RESOLUTIONS[] = {{1024, 768, 60}, {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};

struct ScreenState {
    VideoMode videoMode = VideoMode::HEADLESS;
    ScreenMode screenMode = ScreenMode::WINDOWED;
    int width = 1280;
    int height = 720;
    Vec2 pixelsPerPoint{1, 1};
    int vsyncCount = 1;
    int targetFrameRate = 0;
    WallClock::time_point frameDue;
} state;

/// None unless the player can see it.
SDL_Window* RealWindow() {
    return state.videoMode == VideoMode::WINDOW ? GraphicsDevice::Current()->Window() : nullptr;
}

Resolution ToResolution(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE};
}

/// Where the inside of a window may lie on its display: what panels and docks leave of it, less the frame round the
/// window, which the system tells only once the window has been shown.
SDL_Rect RoomFor(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 && SDL_GetDisplayBounds(display, &room) != 0) return {};
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    return {room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};
}

/// Gives the window the size asked for, or as much of it as its display holds, in the middle of what the display
/// leaves free.
void FitOnDisplay(SDL_Window* window, int width, int height) {
    const SDL_Rect room = RoomFor(window);
    if (SDL_RectEmpty(&room)) return SDL_SetWindowSize(window, width, height);
    const Resolution size = Screen::FittedWindow({width, height, 0}, {room.w, room.h, 0});
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, room.x + (room.w - size.width) / 2, room.y + (room.h - size.height) / 2);
}

void ArrangeWindow(SDL_Window* window, int width, int height, ScreenMode mode) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    // Exclusive full screen picks the display mode nearest to the size, which may be larger than the desktop. In the
    // other modes the size is that of the window that the player gets back from full screen or maximised.
    if (mode == ScreenMode::EXCLUSIVE_FULL_SCREEN) {
        SDL_SetWindowSize(window, width, height);
    } else {
        FitOnDisplay(window, width, height);
    }
    switch (mode) {
        case ScreenMode::EXCLUSIVE_FULL_SCREEN: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN); break;
        case ScreenMode::FULL_SCREEN_WINDOW: SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); break;
        case ScreenMode::MAXIMIZED_WINDOW: SDL_MaximizeWindow(window); break;
        case ScreenMode::WINDOWED: break;
    }
}

}  // namespace

int Screen::Width() { return state.width; }
int Screen::Height() { return state.height; }
Vec2 Screen::Size() { return {static_cast<float>(state.width), static_cast<float>(state.height)}; }
VideoMode Screen::Mode() { return state.videoMode; }

Resolution Screen::CurrentResolution() {
    SDL_DisplayMode mode;
    if (RealWindow() && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(RealWindow()), &mode) == 0) {
        return ToResolution(mode);
    }
    if (state.screenMode == ScreenMode::EXCLUSIVE_FULL_SCREEN) return {state.width, state.height, USUAL_REFRESH_RATE};
    return *std::rbegin(IMAGINED_RESOLUTIONS);
}

std::vector<Resolution> Screen::Resolutions() {
    if (!RealWindow()) return {std::begin(IMAGINED_RESOLUTIONS), std::end(IMAGINED_RESOLUTIONS)};
    std::vector<Resolution> resolutions{CurrentResolution()};
    const int display = SDL_GetWindowDisplayIndex(RealWindow());
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) resolutions.push_back(ToResolution(mode));
    }
    std::ranges::sort(resolutions, {}, [](const Resolution& r) { return std::tie(r.width, r.height, r.refreshRate); });
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

ScreenMode Screen::GetScreenMode() { return state.screenMode; }

void Screen::SetScreenMode(ScreenMode mode) {
    const Vec2 points = Size() / state.pixelsPerPoint;
    SetResolution(static_cast<int>(points.x), static_cast<int>(points.y), mode);
}

void Screen::SetSize(int width, int height) { SetResolution(width, height, state.screenMode); }

Resolution Screen::FittedWindow(Resolution wanted, Resolution room) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    // Whole numbers keep the shape exact where it can be: 1280x720 in a room 1024 wide is 1024x576.
    const std::int64_t wide = wanted.width, high = wanted.height;
    const bool isWidthTheLimit = room.width * high <= room.height * wide;
    Resolution fitted = wanted;
    fitted.width = static_cast<int>(isWidthTheLimit ? room.width : wide * room.height / high);
    fitted.height = static_cast<int>(isWidthTheLimit ? high * room.width / wide : room.height);
    fitted.width = std::max(fitted.width, SMALLEST_WINDOW.width);
    fitted.height = std::max(fitted.height, SMALLEST_WINDOW.height);
    return fitted;
}

void Screen::SetResolution(int width, int height, ScreenMode mode) {
    if (width <= 0 || height <= 0) return SetScreenMode(mode);
    state.screenMode = mode;
    if (RealWindow()) {
        ArrangeWindow(RealWindow(), width, height, mode);
        FollowWindowSize();
    } else {
        state.width = width;
        state.height = height;
    }
}

int Screen::VsyncCount() { return state.vsyncCount; }

void Screen::SetVsyncCount(int count) {
    state.vsyncCount = count;
    if (RealWindow()) SDL_RenderSetVSync(GraphicsDevice::Current()->Output(), count > 0);
}

int Screen::TargetFrameRate() { return state.targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

Vec2 Screen::WindowToScreen(Vec2 point) {
    const Vec2 pixels = point * state.pixelsPerPoint;
    return {pixels.x, state.height - pixels.y};
}

Vec2 Screen::ScreenToWindow(Vec2 position) {
    return Vec2{position.x, state.height - position.y} / state.pixelsPerPoint;
}

void Screen::Open(VideoMode mode, int width, int height) {
    Close();
    if (mode != VideoMode::HEADLESS) GraphicsDevice::Open(mode, width, height);
    state.videoMode = mode;
    state.width = width;
    state.height = height;
    if (SDL_Window* window = RealWindow()) {
        FitOnDisplay(window, width, height);
        SDL_ShowWindow(window);
        FitOnDisplay(window, width, height);  // now that the system has told the frame round it
    }
    SetVsyncCount(state.vsyncCount);
    FollowWindowSize();
}

void Screen::Close() {
    GraphicsDevice::Close();
    state = {};
}

void Screen::FollowWindowSize() {
    if (!RealWindow()) return;
    int width = 0, height = 0, pointsWide = 0, pointsHigh = 0;
    SDL_GetRendererOutputSize(GraphicsDevice::Current()->Output(), &width, &height);
    SDL_GetWindowSize(RealWindow(), &pointsWide, &pointsHigh);
    if (std::min({width, height, pointsWide, pointsHigh}) <= 0) return;
    state.width = width;
    state.height = height;
    state.pixelsPerPoint = Size() / Vec2{static_cast<float>(pointsWide), static_cast<float>(pointsHigh)};
}

bool Screen::IsMinimized() { return RealWindow() && (SDL_GetWindowFlags(RealWindow()) & SDL_WINDOW_MINIMIZED); }

void Screen::WaitForFrameRateTarget() {
    const int frameRate = IsMinimized() ? MINIMIZED_FRAME_RATE : state.targetFrameRate;
    if (frameRate <= 0) return;
    // Counting from when the last frame was due keeps the rate exact, however late sleeping wakes.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
    state.frameDue = std::max(state.frameDue + period, WallClock::now());
    std::this_thread::sleep_until(state.frameDue);
}
