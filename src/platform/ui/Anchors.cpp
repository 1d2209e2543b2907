/*
 * Reads anchors and margins from content nodes and derives the pivot that suits a set of anchors.
 * A scalar node is looked up as a name in a fixed table, a list of four numbers gives both corners
 * or all four edges, and anything else is read as a `Vec2`.
 */
#include "platform/ui/Anchors.h"

#include "platform/content/Values.h"

namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

const NamedAnchors NAMED_ANCHORS[] = {
    {"top-left", Anchors::At({0, 1})},       {"top", Anchors::At({0.5f, 1})},
    {"top-right", Anchors::At({1, 1})},      {"left", Anchors::At({0, 0.5f})},
    {"center", Anchors::At({0.5f, 0.5f})},   {"right", Anchors::At({1, 0.5f})},
    {"bottom-left", Anchors::At({0, 0})},    {"bottom", Anchors::At({0.5f, 0})},
    {"bottom-right", Anchors::At({1, 0})},   {"fill", Anchors::Fill()},
    {"fill-top", {{0, 1}, {1, 1}}},          {"fill-width", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},       {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-height", {{0.5f, 0}, {0.5f, 1}}}, {"fill-right", {{1, 0}, {1, 1}}},
};

Anchors AnchorsNamed(const Node& node) {
    std::string known;
    // The names passed over are gathered on the way, so a failed lookup can list them all.
    for (const auto& [name, anchors] : NAMED_ANCHORS) {
        if (name == node.Text()) return anchors;
        known.append(" ").append(name);
    }
    node.Fail("unknown anchor \"" + node.Text() + "\"; expected one of" + known);
}

bool HoldsFourNumbers(const Node& node) { return node.IsList() && node.Items().size() == 4; }

}  // namespace

Vec2 Anchors::NaturalPivot() const {
    Vec2 pivot(0.5f);
    for (const int axis : {X_AXIS, Y_AXIS}) {
        // An axis that stretches or is held at an inner fraction keeps 0.5. `fill-top` gives (0.5,
        // 1): x stretches, y is held at 1.
        if (!Stretches(axis) && (min[axis] == 0 || min[axis] == 1)) pivot[axis] = min[axis];
    }
    return pivot;
}

void Anchors::Load(const Node& node, const LoadContext&) {
    if (node.IsScalar()) {
        *this = AnchorsNamed(node);
    } else if (HoldsFourNumbers(node)) {
        const auto [minX, minY, maxX, maxY] = Values::Read<std::array<float, 4>>(node);
        *this = {{minX, minY}, {maxX, maxY}};
    } else {
        *this = At(Values::Read<Vec2>(node));
    }
}

void Edges::Load(const Node& node, const LoadContext&) {
    if (HoldsFourNumbers(node)) {
        // Content goes left, top, right, bottom, so [1, 2, 3, 4] becomes low (1, 4) and high (3,
        // 2).
        const auto [left, top, right, bottom] = Values::Read<std::array<float, 4>>(node);
        *this = {{left, bottom}, {right, top}};
    } else {
        low = high = Values::Read<Vec2>(node);
    }
}
