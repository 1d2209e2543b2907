/*
 * Ties the screen, the sprite library and scene drawing to the start and the frames of the
 * application.
 */
#include "platform/render/Rendering.h"

#include "platform/core/Service.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteLibrary.h"

void Rendering::Start(const ApplicationOptions& options) {
    Screen::Open(options.video, options.width, options.height);
    Services::OnShutdown(Screen::Close);
    Service<SpriteLibrary>().Load(options.assetFolder / "art");
}

void Rendering::BeginFrame() { Screen::FollowWindowSize(); }

void Rendering::DrawFrame() {
    // The other video modes return before the wait below, so nothing here slows them down.
    if (Screen::Mode() != VideoMode::WINDOW) return;
    if (!Screen::IsMinimized()) {
        DrawScene(nullptr);
        SDL_RenderPresent(GraphicsDevice::Current()->Output());
    }
    // Waits even when minimised and nothing was drawn, so that the loop does not spin.
    Screen::WaitForFrameRateTarget();
}
