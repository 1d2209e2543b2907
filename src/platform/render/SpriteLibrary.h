#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

class Texture;

/// Turns the index of the asset build into sprites, and decides how long their pages stay on the device.
class SpriteLibrary : public Entity {
public:
    /// Reads sizes only: a page is loaded when something on it is first drawn.
    void Load(const std::filesystem::path& folder);

    /// After the first picture of a new scene, releases the pages that it did not draw. A page that the scene needs
    /// only later comes back when it is drawn.
    void ReleaseUnused();

private:
    std::vector<std::shared_ptr<Texture>> _pages;
    bool _sceneChanged = false;
};
