#pragma once

#include <compare>

class Node;
struct LoadContext;

/// One of the layers that the setting `sortingLayers` lists back to front: `renderer->sortingLayer = "PegBoardMain"`.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// An unknown name is a content error.
    SortingLayer(const char* name);

    void Load(const Node& node, const LoadContext& context);

    auto operator<=>(const SortingLayer&) const = default;

private:
    int _stepsFromDefault = 0;
};
