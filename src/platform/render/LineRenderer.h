#pragma once

#include <deque>
#include <span>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

/// What lines and trails share: a band whose width and colour change evenly from its start to its end.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// With none, plain colour with smooth edges.
    Ref<Material> material;
    /// In world units, whatever the object's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Multiplies all of it; fade this to fade the band.
    Color color;
    /// x moves the dots of a material with spacing, in spacings: a falling x carries them toward the end.
    Vec2 textureOffset{0, 0};

protected:
    /// `path` is in world units.
    void DrawRibbon(Painter& painter, std::span<const Vec2> path) const;
};

/// A line through points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

    /// Repeated points do no harm.
    std::vector<Vec2> points;
    /// Otherwise the points are in the object's own plane.
    bool worldSpace = true;
};

/// A streak that follows its object; its start is at the object.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    TrailRenderer();

    void Clear() { _marks.clear(); }
    void Draw(Painter& painter) override;

    /// Seconds that a stretch of the trail lasts.
    float time = 0.25f;
    /// While false the trail grows no further.
    bool emitting = true;

private:
    struct Mark {
        Vec2 position;
        double madeAt;
    };

    void OnLateUpdate() override;
    void OnDeactivated() override { Clear(); }

    std::deque<Mark> _marks;
};
