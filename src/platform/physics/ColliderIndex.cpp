/*
 * Finds footprints by area, with one Box2D tree for each layer in use. Place adds or moves a
 * footprint, and Search walks the trees of the wanted layers and appends what it finds. The trees
 * hold plain pointers, so a footprint must keep its address and its layer until Remove.
 */
#include "platform/physics/ColliderIndex.h"

#include <bit>

namespace {

b2AABB ToTreeBox(const Bounds& box) { return {{box.min.x, box.min.y}, {box.max.x, box.max.y}}; }

struct Collector {
    const b2DynamicTree& tree;
    const Bounds& area;
    std::vector<Footprint*>& found;

    bool QueryCallback(int node) {
        auto* footprint = static_cast<Footprint*>(tree.GetUserData(node));
        // Box2D widens the boxes in its tree, so a hit is checked against the exact bounds.
        if (footprint->bounds.Overlaps(area)) found.push_back(footprint);
        return true;
    }
};

}  // namespace

void ColliderIndex::Place(Footprint& footprint) {
    auto& tree = _trees[footprint.layer];
    if (!tree) {
        tree = std::make_unique<b2DynamicTree>();
        _usedLayers |= 1u << footprint.layer;
    }
    if (footprint.node < 0)
        footprint.node = tree->CreateProxy(ToTreeBox(footprint.bounds), &footprint);
    else
        tree->MoveProxy(footprint.node, ToTreeBox(footprint.bounds), b2Vec2(0, 0));
}

void ColliderIndex::Remove(Footprint& footprint) {
    if (footprint.node < 0) return;
    _trees[footprint.layer]->DestroyProxy(footprint.node);
    footprint.node = -1;
}

void ColliderIndex::Search(const Bounds& area, uint32_t layers, std::vector<Footprint*>& found) const {
    // Each round drops the lowest bit, so binary 1010 visits layers 1 and 3. The mask of used
    // layers keeps out those that have no tree yet.
    for (uint32_t rest = layers & _usedLayers; rest != 0; rest &= rest - 1) {
        const b2DynamicTree& tree = *_trees[std::countr_zero(rest)];
        Collector collector{tree, area, found};
        tree.Query(&collector, ToTreeBox(area));
    }
}
