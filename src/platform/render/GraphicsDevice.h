#pragma once

#include <SDL.h>

#include <memory>

#include "platform/core/Application.h"

/// A texture on the device. It may outlive the device, which has then freed it already.
struct DeviceTexture {
    ~DeviceTexture() {
        if (IsAlive()) SDL_DestroyTexture(handle);
    }

    bool IsAlive() const { return !owner.expired(); }

    std::weak_ptr<SDL_Renderer> owner;
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
};

/// The window and its accelerated renderer. Private to the drawing code; there is none in a headless game.
class GraphicsDevice {
public:
    /// Throws `NoDisplayError`. The window stays hidden until the screen has given it its place.
    static void Open(VideoMode mode, int width, int height);
    static void Close();
    static GraphicsDevice* Current();

    /// Blends a premultiplied source with the destination, which is multiplied by `destination`.
    static SDL_BlendMode Blend(SDL_BlendFactor source = SDL_BLENDFACTOR_ONE,
                               SDL_BlendFactor destination = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

    GraphicsDevice(VideoMode mode, int width, int height);

    SDL_Window* Window() const { return _window.get(); }
    SDL_Renderer* Output() const { return _renderer.get(); }

    std::shared_ptr<DeviceTexture> MakeTexture(int width, int height, SDL_TextureAccess access) const;

    /// The screen-sized pictures that can be drawn into.
    enum class Surface { SCREENSHOT, MASKED_CONTENT, MASK };
    SDL_Texture* Target(Surface surface);

    long frame = 0;  ///< How many pictures have been drawn.

private:
    struct VideoSystem {
        explicit VideoSystem(VideoMode mode);
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::shared_ptr<SDL_Renderer> _renderer;
    std::shared_ptr<DeviceTexture> _targets[3];
};
