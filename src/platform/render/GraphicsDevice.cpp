#include "platform/render/GraphicsDevice.h"

#include <malloc.h>

#include <string>
#include <utility>

#include "platform/render/DisplayWatch.h"
#include "platform/render/DriverPinning.h"
#include "platform/render/Screen.h"

namespace {

constexpr const char* WINDOW_TITLE = "Nubbin";
/// Blocks from this size up are mapped on their own, and go back to the system as soon as they are freed.
constexpr int SMALLEST_MAPPED_BLOCK = 1 << 20;

/// Held by hand rather than by a static object, so that it ends with the application and never at exit: `exit` may
/// come from inside the display's own library once the display is gone, and closing the window then would wait on the
/// dead connection for ever.
GraphicsDevice* device = nullptr;

[[noreturn]] void Fail(const std::string& what) { throw NoDisplayError(what + " (" + SDL_GetError() + ")"); }

/// Left to itself, SDL settles for a driver that shows nothing, and Wayland complains aloud when it has no session.
std::string DriversWorthTrying() {
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        names += (names.empty() ? "" : ",") + name;
    }
    return names;
}

/// Pictures pass through the heap in blocks of many megabytes: decoded, and again in a driver that keeps textures in
/// main memory. Left to itself, the C library raises its mapping threshold to the size of the first such block that
/// is freed, and from then on keeps the blocks in its heap, whose freed room it can seldom give back: a page that left
/// the device would go on filling the process.
void GiveBackBigBlocksAtOnce() { mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED_BLOCK); }

}  // namespace

GraphicsDevice::VideoSystem::VideoSystem(VideoMode mode) {
    if (mode == VideoMode::OFFSCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWorthTrying().c_str());  // the player's SDL_VIDEODRIVER still wins
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("There is no display to open a window on");
    if (mode == VideoMode::WINDOW) EndGameIfDisplayCloses();
}

void GraphicsDevice::Open(VideoMode mode, int width, int height) {
    Close();
    device = new GraphicsDevice(mode, width, height);
}

void GraphicsDevice::Close() { delete std::exchange(device, nullptr); }
GraphicsDevice* GraphicsDevice::Current() { return device; }

SDL_BlendMode GraphicsDevice::Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

GraphicsDevice::GraphicsDevice(VideoMode mode, int width, int height) : _video(mode) {
    GiveBackBigBlocksAtOnce();
    _window.reset(SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(Window(), Screen::SMALLEST_WINDOW.width, Screen::SMALLEST_WINDOW.height);

    SDL_Renderer* renderer = SDL_CreateRenderer(Window(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) Fail("There is no accelerated graphics driver");
    _renderer.reset(renderer, SDL_DestroyRenderer);
    PinGraphicsDriverLibraries();
    if (SDL_SetRenderDrawBlendMode(renderer, Blend()) != 0) Fail("The graphics driver cannot blend as the game needs");
}

std::shared_ptr<DeviceTexture> GraphicsDevice::MakeTexture(int width, int height, SDL_TextureAccess access) const {
    auto texture = std::make_shared<DeviceTexture>();
    texture->owner = _renderer;
    texture->handle = SDL_CreateTexture(Output(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    texture->width = width;
    texture->height = height;
    SDL_SetTextureBlendMode(texture->handle, Blend());
    SDL_SetTextureScaleMode(texture->handle, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* GraphicsDevice::Target(Surface surface) {
    std::shared_ptr<DeviceTexture>& target = _targets[static_cast<int>(surface)];
    if (!target || target->width != Screen::Width() || target->height != Screen::Height()) {
        target = MakeTexture(Screen::Width(), Screen::Height(), SDL_TEXTUREACCESS_TARGET);
    }
    return target->handle;
}
