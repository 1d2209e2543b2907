/*
 * Converts between screen pixels and world units, and draws the tint at the picture's edges. The
 * conversions all rest on `PixelsPerUnit`, and so on `OrthographicSize`, which means that the
 * widening for narrow screens reaches each of them.
 */
#include "platform/render/Camera.h"

#include <glm/common.hpp>

#include "platform/content/Fields.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float NARROWEST_ASPECT = 4.0f / 3;
constexpr int VIGNETTE_CELLS = 24;
/// How far in from the corners the tint reaches, as a multiple of the intensity, and how strong it is at most.
constexpr float VIGNETTE_REACH = 1.6f;
constexpr float VIGNETTE_OPACITY = 1.7f;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("size", &Camera::size).Add("backgroundColor", &Camera::backgroundColor);
}
REGISTER_TYPE(Camera);

namespace {

/// Those that are active and enabled, so that a world without a camera is not searched at every question.
int awakeCameras = 0;

}  // namespace

// This and `OnDeactivated` must stay paired: a count too low would hide cameras from `Main`, one
// too high would make it search for nothing.
void Camera::OnActivated() { ++awakeCameras; }

void Camera::OnDeactivated() { --awakeCameras; }

Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    // A camera outside the active scene fails this test even if it was the last answer. It is
    // looked up anew at each call, so one in the active scene can take over.
    if (main && main->IsActiveAndEnabled() && main->Object().GetScene() == Scenes::Active()) return main;
    if (awakeCameras == 0) return main = nullptr;
    const std::vector<Ref<Camera>> cameras = Scenes::FindAll<Camera>();
    const auto found = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->IsEnabled(); });
    main = found == cameras.end() ? nullptr : *found;
    return main;
}

// With size 12 on a square screen this is 12 * 4/3 = 16, so the width of 32 is the same as at 4:3.
float Camera::OrthographicSize() const { return size * std::max(1.0f, NARROWEST_ASPECT / Aspect()); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Bounds Camera::View() const { return Bounds::Around(Object().Position(), Screen::Size() / PixelsPerUnit()); }

// A 4:3 screen 720 pixels high with size 12 gives 720 / 24 = 30.
float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * OrthographicSize()); }

Vec2 Camera::ScreenToWorld(Vec2 position) const {
    return Vec2(Object().Position()) + (position - Screen::Size() * 0.5f) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 position) const {
    return (position - Vec2(Object().Position())) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

void Vignette::Describe(Fields<Vignette>& fields) {
    fields.Add("intensity", &Vignette::intensity).Add("color", &Vignette::color);
}
REGISTER_TYPE(Vignette);

// The tint is a grid of 25 by 25 vertices, and the triangles blend the opacity between them.
void Vignette::Draw(Painter& painter) const {
    if (intensity <= 0) return;
    constexpr int STRIDE = VIGNETTE_CELLS + 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row < STRIDE; ++row) {
        for (int column = 0; column < STRIDE; ++column) {
            const Vec2 place = Vec2(column, row) / static_cast<float>(VIGNETTE_CELLS);
            // 0 at the centre and 1 in the corners; the middle of an edge has about 0.71.
            const float towardCorner = Math::Distance(place, Vec2(0.5f)) / Math::Length(Vec2(0.5f));
            // Intensity 0.25 starts the tint at 1 - 0.4 = 0.6 and gives the corners an opacity of
            // 0.425. From 0.625 on, the start stays at the centre.
            const float depth = Math::InverseLerp(std::max(1 - intensity * VIGNETTE_REACH, 0.0f), 1, towardCorner);
            const float opacity = glm::smoothstep(0.0f, 1.0f, depth) * Math::Clamp01(intensity * VIGNETTE_OPACITY);
            vertices.push_back({place * Screen::Size(), {}, color.WithAlpha(color.a * opacity)});
            // Each later vertex closes the cell behind it, which the first row and column lack.
            // Vertex 26 joins 25, 1 and 0.
            if (row == 0 || column == 0) continue;
            const int here = row * STRIDE + column;
            indices.insert(indices.end(), {here, here - 1, here - STRIDE, here - 1, here - STRIDE - 1, here - STRIDE});
        }
    }
    painter.DrawTriangles(nullptr, vertices, indices);
}
