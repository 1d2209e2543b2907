#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Anchors.h"

/// The rectangle of an interface element, in the units of its canvas, with y up. The object's position is the pivot,
/// so moving the object and setting the anchored position are two views of one thing, and each follows the other at
/// once. Under a new parent the rectangle keeps its anchored position, unless it was also given a place in the world.
///
///     rect: { anchor: top-left, at: [12, -12], size: [200, 48] }
///     rect: { anchor: fill, inset: 8 }
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);
    /// The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Grows or shrinks about the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// In fractions from the bottom left. Unless set, it is the edge or corner that the anchors hold, else the middle.
    Vec2 Pivot() const { return _pivot ? *_pivot : _anchors.NaturalPivot(); }
    void SetPivot(Vec2 pivot);
    const Anchors& GetAnchors() const { return _anchors; }
    /// Keeps the pivot and the anchored position.
    void SetAnchors(const Anchors& anchors);

    /// The rectangle about the object's own position.
    Bounds Area() const;
    /// The upright box around the rectangle in the world.
    Bounds WorldArea() const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// Covers a part of the parent's `Area`, anchored at its top left corner. This is how layouts place children.
    void Cover(Vec2 bottomLeft, Vec2 size);

    /// Null when the parent has no rectangle; the anchors then lie at the parent's position.
    RectTransform* ParentRect() const;

private:
    void OnLoaded() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRehomed() override;

    Bounds AnchorArea() const;
    Vec2 AnchorPoint() const;
    void AbsorbMove();
    void Place();
    void Rehome();

    Anchors _anchors;
    std::optional<Vec2> _pivot;
    Vec2 _at{0, 0};
    /// Counts along an axis that does not stretch; `_inset` counts along one that does.
    Vec2 _size{0, 0};
    Edges _inset;

    /// The local position, parent and area at the last placing; any difference is a change still to be taken in.
    Vec2 _placedAt{0, 0};
    Ref<SceneObject> _placedUnder;
    Bounds _placedArea{};
    mutable Ref<RectTransform> _parentRect;
};
