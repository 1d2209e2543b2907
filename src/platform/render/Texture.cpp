/*
 * Keeps pictures in step with their copies on the graphics device. A texture with a file has one
 * copy for each tone, loaded when `Upload` first asks for it. One made at run time keeps its
 * pixels in memory, has a single copy whatever the tone, and sends only the rows that `Write` has
 * touched. Either kind can lose its copies and get them back at the next `Upload`, which also
 * notes the frame for `ReleaseIfUnusedSince`.
 */
#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/GraphicsDevice.h"

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int ALPHA = 3;

void ApplyTone(std::span<std::uint8_t> bytes, Tone tone) {
    if (tone == Tone::NATURAL) return;
    for (size_t i = 0; i < bytes.size(); i += BYTES_PER_PIXEL) {
        std::uint8_t* pixel = &bytes[i];
        // The weights add up to 256, so white stays 255; (200, 100, 50) becomes 31850 / 256 = 124.
        const int brightness = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256;
        // Alpha is left alone. A silhouette takes alpha as its colour, which is white in
        // premultiplied form.
        pixel[0] = pixel[1] = pixel[2] = tone == Tone::GREY ? brightness : pixel[ALPHA];
    }
}

bool IsAlive(const std::shared_ptr<DeviceTexture>& upload) { return upload && upload->IsAlive(); }

}  // namespace

Texture::Texture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * BYTES_PER_PIXEL) {}

Texture::Texture(std::filesystem::path file) : _file(std::move(file)) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const size_t rowBytes = static_cast<size_t>(width) * BYTES_PER_PIXEL;
    // A block that does not fit is refused whole. A texture with a file has no width or height
    // here, so it takes no pixels.
    if (x < 0 || y < 0 || x + width > _width || y + height > _height || pixels.size() < rowBytes * height) {
        Log::Error("A block of {}x{} at ({}, {}) does not fit its texture", width, height, x, y);
        return;
    }
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          _pixels.begin() + (static_cast<std::ptrdiff_t>(y + row) * _width + x) * BYTES_PER_PIXEL);
    }
    // One range covers all changes: after an upload, writing rows 2 to 4 and 10 to 12 marks 2 up
    // to 13. The rows between are sent as well, unchanged.
    _firstChangedRow = std::min(_firstChangedRow, y);
    _endOfChangedRows = std::max(_endOfChangedRows, y + height);
}

void Texture::ReleaseIfUnusedSince(long frame) {
    // Drops this texture's hold on its copies; the file or `_pixels` remains to rebuild them.
    if (_lastDrawnFrame < frame) _uploads = {};
}

bool Texture::IsOnDevice() const { return std::ranges::any_of(_uploads, IsAlive); }

std::shared_ptr<DeviceTexture> Texture::Upload(Tone tone) const {
    _lastDrawnFrame = GraphicsDevice::Current()->frame;
    if (_file.empty()) {
        SendChangedRows();
        return _uploads.front();
    }
    // A reference to the slot, not a copy, so that it shows what `LoadFile` puts there.
    const std::shared_ptr<DeviceTexture>& upload = _uploads[static_cast<int>(tone)];
    if (!IsAlive(upload)) LoadFile(tone);
    return upload;
}

void Texture::LoadFile(Tone tone) const {
    const GraphicsDevice& device = *GraphicsDevice::Current();
    std::shared_ptr<DeviceTexture>& upload = _uploads[static_cast<int>(tone)];
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(_file.c_str()), SDL_FreeSurface);
    // Other pixel layouts are refused too, because `ApplyTone` counts on four bytes with alpha
    // last.
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32) {
        Log::Error("Cannot load the texture {}: {}", _file.string(), SDL_GetError());
        const std::uint32_t transparent = 0;
        // One transparent pixel fills the slot, so the error is not logged again at each drawing
        // while that copy lives.
        upload = device.MakeTexture(1, 1, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(upload->handle, nullptr, &transparent, BYTES_PER_PIXEL);
        return;
    }
    ApplyTone({static_cast<std::uint8_t*>(image->pixels), static_cast<size_t>(image->pitch) * image->h}, tone);
    upload = device.MakeTexture(image->w, image->h, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(upload->handle, nullptr, image->pixels, image->pitch);
}

void Texture::SendChangedRows() const {
    std::shared_ptr<DeviceTexture>& upload = _uploads.front();
    if (!IsAlive(upload)) {
        upload = GraphicsDevice::Current()->MakeTexture(_width, _height, SDL_TEXTUREACCESS_STATIC);
        // A new device texture holds none of the earlier rows, so all of them must be sent.
        _firstChangedRow = 0;
        _endOfChangedRows = _height;
    }
    if (_firstChangedRow >= _endOfChangedRows) return;
    const SDL_Rect rows{0, _firstChangedRow, _width, _endOfChangedRows - _firstChangedRow};
    const int pitch = _width * BYTES_PER_PIXEL;
    SDL_UpdateTexture(upload->handle, &rows, &_pixels[static_cast<std::size_t>(_firstChangedRow) * pitch], pitch);
    // An empty range, set so that the minimum and maximum in `Write` take the next block's rows as
    // they are.
    _firstChangedRow = _height;
    _endOfChangedRows = 0;
}
