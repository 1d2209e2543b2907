/*
 * Turns a layer's name into its distance from "Default" in the settings list, so that layers
 * compare as plain numbers.
 */
#include "platform/render/SortingLayer.h"

#include "platform/content/Content.h"

namespace {

int PlaceOf(const Node& name) {
    const std::span<const Node> layers = Content::Setting("sortingLayers").Items();
    const auto found = std::ranges::find(layers, name.Text(), &Node::Text);
    if (found == layers.end()) name.Fail("expected one of the setting sortingLayers, not \"" + name.Text() + "\"");
    return static_cast<int>(found - layers.begin());
}

// With the list Back, Default, Front this gives -1, 0 and 1. A layer made without a name is 0, and
// so equals "Default".
int StepsFromDefault(const Node& name) { return PlaceOf(name) - PlaceOf(Node::Scalar("Default")); }

}  // namespace

SortingLayer::SortingLayer(const char* name) : _stepsFromDefault(StepsFromDefault(Node::Scalar(name))) {}

void SortingLayer::Load(const Node& node, const LoadContext&) { _stepsFromDefault = StepsFromDefault(node); }
