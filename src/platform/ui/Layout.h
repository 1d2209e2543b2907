#pragma once

#include "platform/ui/RectTransform.h"

/// A component that sizes or places rectangles. It is applied only after something that it depends on has changed:
/// before the frame is drawn, or at `Canvas::LayOutNow`.
class LayoutRule : public Component {
public:
    /// Has the rules on an object applied again.
    static void InvalidateOn(const SceneObject& object);
    /// Applies rules until all is at rest.
    static void ApplyPending();

    /// Call this after changing a rule's fields from code.
    void Invalidate();

protected:
    void OnActivated() override { Invalidate(); }
    virtual void Apply() = 0;
    RectTransform& Rect() const { return RectTransform::Of(Object()); }

private:
    bool _pending = false;
};

/// Places the active children that have a rectangle, in order. It anchors them at its top left corner and keeps their
/// pivots.
class Layout : public LayoutRule {
public:
    static void Describe(Fields<Layout>& fields);

    Edges padding;
    /// Where the children gather when there is room to spare; in content, an anchor's name.
    Anchors align;

    /// What the children need, with the padding.
    virtual Vec2 ContentSize() const = 0;
    /// Whether this layout, not the child, decides the child's size along the axis.
    virtual bool Sizes(const SceneObject& child, int axis) const = 0;

protected:
    /// Places the children inside `area`.
    virtual void Arrange(const Bounds& area) = 0;
    static bool Places(const SceneObject& child);
    std::vector<RectTransform*> Items() const;

private:
    void Apply() final;
};

/// Exempts its object from the parent's layout, or lets it take up spare room in a row or column.
class LayoutItem final : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    bool ignore = false;
    /// Above 0, the object's length is this share of the room that the others leave.
    float grow = 0;
};

/// Children in one line, each at its own size.
class LineLayout : public Layout {
public:
    static void Describe(Fields<LineLayout>& fields);

    float spacing = 0;
    /// Makes the children as tall as the row, or as wide as the column.
    bool stretch = false;
    /// Runs from right to left, or from bottom to top.
    bool reverse = false;

    Vec2 ContentSize() const override;
    bool Sizes(const SceneObject& child, int axis) const override;

protected:
    explicit LineLayout(int along) : _along(along), _across(1 - along) {}

private:
    void Arrange(const Bounds& area) override;

    int _along;
    int _across;
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(X_AXIS) {}
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Y_AXIS) {}
};

/// Children in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cell{64, 64};
    Vec2 spacing{0, 0};
    /// 0 takes as many as fit.
    int columns = 0;

    Vec2 ContentSize() const override;
    bool Sizes(const SceneObject& child, int /*axis*/) const override { return Places(child); }

private:
    void Arrange(const Bounds& area) override;
    int ColumnsFor(int count) const;
    Vec2 BlockSize(int count) const;
};

/// Gives its rectangle the size that the object's layout needs or, without one, that its text or picture prefers.
class SizeToContent final : public LayoutRule {
public:
    static void Describe(Fields<SizeToContent>& fields);

    bool width = false;
    bool height = true;
    Vec2 minimum{0, 0};
    /// 0 sets no limit. A text wraps at the greatest width.
    Vec2 maximum{0, 0};

    /// The size asked for, which a stretching parent may overrule.
    Vec2 WantedSize() const;

private:
    void Apply() override;
    bool IsOverruled(int axis) const;
    float Limit(float length, int axis) const;

    Vec2 _lastWanted{0, 0};
};
