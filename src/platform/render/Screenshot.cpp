/*
 * Draws the scene into a surface of its own and copies the pixels into ordinary memory. From then
 * on, looking up a colour or saving needs no further drawing. Rows are kept from the top, four
 * bytes a pixel, while callers give positions from the bottom.
 */
#include "platform/render/Screenshot.h"

#include <SDL_image.h>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Screen.h"

namespace {

constexpr int BYTES_PER_PIXEL = 4;

}  // namespace

Screenshot Screenshot::Take() {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (!device) throw std::logic_error("A headless game has no picture to take");

    Screenshot shot;
    shot._width = Screen::Width();
    shot._height = Screen::Height();
    shot._pixels.resize(static_cast<size_t>(shot._width) * shot._height * BYTES_PER_PIXEL);
    shot._drawCalls = DrawScene(device->Target(GraphicsDevice::Surface::SCREENSHOT));
    const int failed = SDL_RenderReadPixels(device->Output(), nullptr, SDL_PIXELFORMAT_RGBA32, shot._pixels.data(),
                                            shot._width * BYTES_PER_PIXEL);
    // Back to the default target before a failure is thrown, so that later drawing does not land
    // in the screenshot's surface.
    SDL_SetRenderTarget(device->Output(), nullptr);
    if (failed) throw std::runtime_error(std::string("Cannot read the picture: ") + SDL_GetError());
    return shot;
}

Color Screenshot::At(Vec2 position) const {
    const int column = Math::FloorToInt(position.x);
    const int rowFromBottom = Math::FloorToInt(position.y);
    if (column < 0 || column >= _width || rowFromBottom < 0 || rowFromBottom >= _height) return Color::CLEAR;
    // Turns the rows round: in a picture 1080 high, a y of 0.5 is row 0 from the bottom, stored as
    // row 1079.
    const std::uint8_t* pixel =
        &_pixels[(static_cast<std::size_t>(_height - 1 - rowFromBottom) * _width + column) * BYTES_PER_PIXEL];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // The surface borrows `_pixels` and frees only itself. SDL asks for a writable pointer, hence
    // the cast.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _width, _height,
                                           8 * BYTES_PER_PIXEL, _width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}
