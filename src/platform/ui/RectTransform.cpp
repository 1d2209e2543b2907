/*
 * Turns anchors, pivot, insets and size into an object's local position and area, and takes moves
 * of the object back into the anchored position. Setters that keep the anchored position first
 * call `AbsorbMove`, then change fields, then call `Place`; without the first step, `Place` would
 * undo a move made since the last placing. `Place` also carries a changed area down to the
 * children and queues the affected layout rules.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Fields.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sight.h"

namespace {

/// A smaller change to a stretched length is rounding, and would keep the layouts from coming to rest.
constexpr float LEAST_STRETCH = 1e-3f;

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::_anchors)
        .Add("pivot", &RectTransform::_pivot)
        .Add("at", &RectTransform::_at)
        .Add("size", &RectTransform::_size)
        .Add("inset", &RectTransform::_inset)
        .Add("_placedAt", &RectTransform::_placedAt);  // so that a clone can tell whether it was given a position
}
REGISTER_TYPE(RectTransform);

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto rect = object.Get<RectTransform>()) return *rect;
    auto made = std::make_unique<RectTransform>();
    // Set before attaching, so that any placing during `Attach` already fills the parent.
    made->_anchors = Anchors::Fill();
    return static_cast<RectTransform&>(object.Attach(std::move(made)));
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    // An untouched object returns the stored value itself, so repeated calls gather no rounding.
    if (local == _placedAt) return _at;
    // Under the same parent the difference is added: stored 10, placed at 60 and now at 65 gives
    // 15. Under another parent the old place means nothing, so the position is measured from the
    // new anchor point.
    return Object().Parent() == _placedUnder ? _at + (local - _placedAt) : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _at = position;
    Place();
}

Vec2 RectTransform::Size() const {
    if (_anchors.min == _anchors.max || !ParentRect()) return _size;
    const Vec2 span = AnchorArea().Size();
    return {_anchors.Stretches(X_AXIS) ? span.x : _size.x, _anchors.Stretches(Y_AXIS) ? span.y : _size.y};
}

void RectTransform::SetSize(Vec2 size) {
    AbsorbMove();
    const Vec2 growth = size - Size();
    for (const int axis : {X_AXIS, Y_AXIS}) {
        if (!_anchors.Stretches(axis) || !ParentRect()) {
            _size[axis] = size[axis];
        } else if (std::abs(growth[axis]) >= LEAST_STRETCH) {
            // The pivot shares out the growth so that its point stays put. In a parent 200 wide
            // with insets of 10, growing from 180 to 200 at pivot 0.25 makes them 5 and -5; the
            // pivot stays 55 from the parent's left edge.
            _inset.low[axis] -= growth[axis] * Pivot()[axis];
            _inset.high[axis] -= growth[axis] * (1 - Pivot()[axis]);
        }
    }
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AbsorbMove();
    _pivot = pivot;
    Place();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    AbsorbMove();
    // Fixes the pivot now, because one that was not set would change with the anchors.
    _pivot = Pivot();
    _anchors = anchors;
    Place();
}

Bounds RectTransform::Area() const {
    const Vec2 size = Size();
    const Vec2 pivot = Pivot();
    // The pivot is the origin: a size of 200 by 48 with its pivot at the top left spans (0, -48)
    // to (200, 0).
    return {-pivot * size, (Vec2(1) - pivot) * size};
}

Bounds RectTransform::WorldArea() const { return Sight::BoxAround(Object().ToWorld(), Area()); }

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& toWorld = Object().ToWorld();
    // Testing in local space keeps rotated rectangles exact. An object scaled to nothing has no
    // inverse and is not hit.
    return toWorld.Determinant() != 0 && Area().Contains(toWorld.Inverse().Point(point));
}

void RectTransform::Cover(Vec2 bottomLeft, Vec2 size) {
    _pivot = Pivot();
    _anchors = Anchors::At({0, 1});
    _size = size;
    // Needs the new anchors in place, as `AnchorPoint` reads them. The old position is
    // overwritten, so no move has to be absorbed.
    _at = bottomLeft + size * Pivot() - AnchorPoint();
    Place();
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return nullptr;
    // Looked up again after a change of parent, and as long as none is cached, so that a rectangle
    // added to the parent later is found.
    if (!_parentRect || parent != &_parentRect->Object()) _parentRect = parent->Get<RectTransform>();
    return _parentRect.Get();
}

void RectTransform::OnLoaded() {
    AbsorbMove();
    Place();
}

void RectTransform::OnActivated() { Rehome(); }

void RectTransform::OnDeactivated() {
    if (const auto parent = Object().Parent()) LayoutRule::InvalidateOn(*parent);
}

void RectTransform::OnRehomed() {
    // The old parent must hear of the loss before `Rehome` overwrites `_placedUnder`.
    if (_placedUnder) LayoutRule::InvalidateOn(*_placedUnder);
    Rehome();
}

void RectTransform::Rehome() {
    AbsorbMove();
    Place();
    // `Place` reports nothing if the area is the same, but the parent still has a new child to
    // arrange.
    if (const auto parent = Object().Parent()) LayoutRule::InvalidateOn(*parent);
}

/// The part of the parent's area between the anchors, less the inset.
Bounds RectTransform::AnchorArea() const {
    const RectTransform* parent = ParentRect();
    const Bounds whole = parent ? parent->Area() : Bounds{};
    Bounds area{whole.min + whole.Size() * _anchors.min, whole.min + whole.Size() * _anchors.max};
    for (const int axis : {X_AXIS, Y_AXIS}) {
        if (!_anchors.Stretches(axis)) continue;
        area.min[axis] += _inset.low[axis];
        area.max[axis] -= _inset.high[axis];
    }
    return area;
}

Vec2 RectTransform::AnchorPoint() const {
    const Bounds area = AnchorArea();
    // On an axis that does not stretch the area has no length, so the pivot has no effect there.
    return area.min + area.Size() * Pivot();
}

/// Takes a move of the object, by a tween for instance, into the anchored position.
void RectTransform::AbsorbMove() { _at = AnchoredPosition(); }

/// Moves the object to where the anchored position says, and passes a change of area on to all that depend on it.
void RectTransform::Place() {
    _placedUnder = Object().Parent();
    _placedAt = AnchorPoint() + _at;
    if (Vec2(Object().LocalPosition()) != _placedAt) Object().SetLocalPosition(_placedAt);

    const Bounds area = Area();
    // A mere move stops here, since children follow their parent anyway. This also ends the
    // recursion and lets layouts come to rest.
    if (area.min == _placedArea.min && area.max == _placedArea.max) return;
    _placedArea = area;
    Object().ForEachChild([](const SceneObject& child) {
        if (const auto rect = child.Get<RectTransform>()) {
            // Fixed-size children are placed again too, because their anchors lie on edges that
            // have moved.
            rect->AbsorbMove();
            rect->Place();
        }
    });
    LayoutRule::InvalidateOn(Object());
    if (_placedUnder) LayoutRule::InvalidateOn(*_placedUnder);
}
