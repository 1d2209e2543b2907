#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Footprint.h"

/// Finds footprints by place. Each layer has a tree of its own, so a search never walks what it cannot meet.
class ColliderIndex {
public:
    /// Adds the footprint, or follows it to its present bounds.
    void Place(Footprint& footprint);

    /// Must be called before the footprint's layer changes.
    void Remove(Footprint& footprint);

    /// Adds to `found` whatever has bounds that touch `area`, on the layers whose bits are set in `layers`.
    void Search(const Bounds& area, uint32_t layers, std::vector<Footprint*>& found) const;

private:
    std::array<std::unique_ptr<b2DynamicTree>, 32> _trees;
    uint32_t _usedLayers = 0;
};
