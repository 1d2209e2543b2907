/*
 * Turns a path into a band or a row of dots for the painter. A drawing makes a short-lived
 * `Ribbon`, which splits the path into stretches measured by their distance along the whole;
 * width, colour and position on the picture all follow from that distance. A line takes its path
 * from its points. A trail drops marks in `OnLateUpdate`, newest first, and its drawing joins them
 * behind the object.
 */
#include "platform/render/LineRenderer.h"

#include "platform/content/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace {

// In world units. A shorter piece has no dependable direction, and one of no length would divide
// by zero.
constexpr float SHORTEST_STRETCH = 1e-3f;
constexpr float TRAIL_MARK_DISTANCE = 0.08f;
constexpr float MOST_DOTS = 2000;

/// A straight piece of a ribbon; `start` and `end` are distances along the whole.
struct Stretch {
    Vec2 from;
    Vec2 direction;
    float start;
    float end;

    Vec2 At(float distance) const { return from + direction * (distance - start); }
    Vec2 Normal() const { return {-direction.y, direction.x}; }
};

std::vector<Stretch> StretchesOf(std::span<const Vec2> path) {
    std::vector<Stretch> stretches;
    // `from` stays put while points lie too close, so tiny steps add up instead of vanishing: x =
    // 0, 0.0005, 2 gives one stretch from 0 to 2. The negated test also skips a length that is not
    // a number.
    for (size_t from = 0, to = 1; to < path.size(); ++to) {
        const float length = Math::Distance(path[from], path[to]);
        if (!(length > SHORTEST_STRETCH)) continue;
        const float start = stretches.empty() ? 0 : stretches.back().end;
        stretches.push_back({path[from], (path[to] - path[from]) / length, start, start + length});
        from = to;
    }
    return stretches;
}

/// The way across a stretch where it meets its neighbour: mitred, unless the turn is too sharp for that.
Vec2 Across(const Stretch& stretch, const Stretch& neighbour) {
    const float alignment = glm::dot(stretch.direction, neighbour.direction);
    // Dividing by 1 + alignment lengthens the mitre so that the band keeps its width through the
    // turn: at a right angle it is about 1.41 long. A stretch that is its own neighbour gets its
    // plain normal.
    return alignment < 0 ? stretch.Normal() : (stretch.Normal() + neighbour.Normal()) / (1 + alignment);
}

/// One drawing of a ribbon.
class Ribbon {
public:
    Ribbon(const RibbonRenderer& look, Painter& painter, std::span<const Vec2> path)
        : _look(look), _painter(painter), _stretches(StretchesOf(path)) {}

    void Draw() {
        if (_stretches.empty()) return;
        if (_look.material) {
            _sprite = _look.material->sprite.Get();
            _painter.SetEffects({.additive = _look.material->additive});
        }
        if (_sprite && _look.material->spacing > 0) {
            DrawDots(_look.material->spacing);
        } else {
            DrawBand();
        }
    }

private:
    // Needs a stretch, which `Draw` has checked; it is then above zero, so the divisions by it
    // hold.
    float Length() const { return _stretches.back().end; }
    float WidthAt(float distance) const { return Math::Lerp(_look.startWidth, _look.endWidth, distance / Length()); }

    Color ColorAt(float distance) const {
        const Color own = Math::Lerp(_look.startColor, _look.endColor, distance / Length()) * _look.color;
        return _look.material ? own * _look.material->color : own;
    }

    void DrawDots(float spacing) {
        // Widens the spacing on long ribbons to bound the work: 400 units at 0.1 would be 4000
        // dots, so the spacing becomes 0.2.
        spacing = std::max(spacing, Length() / MOST_DOTS);
        const float aspect = _sprite->Size().x / _sprite->Size().y;
        float distance = Math::Repeat(-_look.textureOffset.x, 1) * spacing;
        for (const Stretch& stretch : _stretches) {
            // `distance` runs on from one stretch to the next, which keeps the dots even around
            // corners: with a spacing of 0.4 and a stretch ending at 1, the next dot lies 0.2 into
            // the following one.
            for (; distance <= stretch.end; distance += spacing) {
                _painter.SetPlacement({stretch.direction, stretch.Normal(), stretch.At(distance)});
                const Bounds dot = Bounds::Around({0, 0}, Vec2(aspect, 1) * WidthAt(distance));
                _painter.DrawSprite(*_sprite, dot, ColorAt(distance));
            }
        }
    }

    // Sets no placement: the vertices are in world units already, so the painter must still have
    // its plain view.
    void DrawBand() {
        for (size_t i = 0; i < _stretches.size(); ++i) {
            const Stretch& stretch = _stretches[i];
            const int first = static_cast<int>(_vertices.size());
            // Each stretch has rungs of its own at both ends. In a gentle turn, neighbours work
            // out the same way across, so their edges meet.
            AddRung(stretch, stretch.start, Across(stretch, _stretches[i == 0 ? i : i - 1]));
            const int second = static_cast<int>(_vertices.size());
            AddRung(stretch, stretch.end, Across(stretch, _stretches[std::min(i + 1, _stretches.size() - 1)]));
            // Joins the two rungs: one quad with a picture, three without.
            for (int a = first, b = second; a + 1 < second; ++a, ++b) {
                _indices.insert(_indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
        _painter.DrawTriangles(_sprite, _vertices, _indices);
    }

    /// A row of vertices across the band. A plain band fades out over one pixel, which smooths its edges.
    void AddRung(const Stretch& stretch, float distance, Vec2 across) {
        const Vec2 middle = stretch.At(distance);
        const float reach = WidthAt(distance) / 2;
        const float u = distance / Length();
        const Color color = ColorAt(distance);
        if (_sprite) {
            // The top of the picture lies on the left of the direction of travel.
            _vertices.push_back({middle + across * reach, {u, 0}, color});
            _vertices.push_back({middle - across * reach, {u, 1}, color});
            return;
        }
        const float halfPixel = 0.5f / _painter.PixelsPerUnit();
        // At 100 pixels a unit, a band 0.1 wide is solid to 0.045 from its middle and gone at
        // 0.055. Below a pixel in width the solid part shrinks to nothing and the fading edges
        // remain.
        const float solid = std::max(reach - halfPixel, 0.0f);
        _vertices.push_back({middle + across * (reach + halfPixel), {}, color.WithAlpha(0)});
        _vertices.push_back({middle + across * solid, {}, color});
        _vertices.push_back({middle - across * solid, {}, color});
        _vertices.push_back({middle - across * (reach + halfPixel), {}, color.WithAlpha(0)});
    }

    const RibbonRenderer& _look;
    Painter& _painter;
    std::vector<Stretch> _stretches;
    const Sprite* _sprite = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("material", &RibbonRenderer::material)
        .Add("startWidth", &RibbonRenderer::startWidth)
        .Add("endWidth", &RibbonRenderer::endWidth)
        .Add("startColor", &RibbonRenderer::startColor)
        .Add("endColor", &RibbonRenderer::endColor)
        .Add("color", &RibbonRenderer::color);
}

void RibbonRenderer::DrawRibbon(Painter& painter, std::span<const Vec2> path) const {
    Ribbon(*this, painter, path).Draw();
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<RibbonRenderer>().Add("points", &LineRenderer::points).Add("worldSpace", &LineRenderer::worldSpace);
}
REGISTER_TYPE(LineRenderer);

Bounds LineRenderer::WorldBounds() const { return BoundsAround(points, worldSpace ? Affine{} : Object().ToWorld()); }

void LineRenderer::Draw(Painter& painter) {
    // The points are placed here and not by the painter, so that the object's scale does not
    // change the width.
    const Affine placement = worldSpace ? Affine{} : PlacementOf(Object());
    std::vector<Vec2> path;
    for (Vec2 point : points) path.push_back(placement.Point(point));
    DrawRibbon(painter, path);
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<RibbonRenderer>().Add("time", &TrailRenderer::time).Add("emitting", &TrailRenderer::emitting);
}
REGISTER_TYPE(TrailRenderer);

TrailRenderer::TrailRenderer() {
    startWidth = 0.35f;
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::OnLateUpdate() {
    if (Screen::Mode() == VideoMode::HEADLESS) return;
    while (!_marks.empty() && Time::Now() - _marks.back().madeAt > time) _marks.pop_back();
    if (!emitting) return;
    const Vec2 here = PlacementOf(Object()).origin;
    // Measured from the last mark, so slow movement adds up until it earns one, and standing still
    // adds none.
    if (_marks.empty() || Math::Distance(here, _marks.front().position) >= TRAIL_MARK_DISTANCE) {
        _marks.push_front({here, Time::Now()});
    }
}

void TrailRenderer::Draw(Painter& painter) {
    std::vector<Vec2> path;
    // Keeps the head on the object between marks. A mark made at this very spot is skipped as too
    // close.
    if (emitting) path.push_back(PlacementOf(Object()).origin);
    for (const Mark& mark : _marks) path.push_back(mark.position);
    DrawRibbon(painter, path);
}
