/*
 * Turns the active scene objects into one picture. `Collect` walks the tree into a world list and
 * a screen list, `AppendBackToFront` sorts and flattens each, and `ScenePicture` draws the world,
 * then the camera's vignette, then the screen list on top. All of it goes through one `Batch`,
 * which must be flushed before its draw calls are read.
 */
#include "platform/render/SceneDrawing.h"

#include <tuple>

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/render/Batch.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace {

/// A renderer, or a sorting group with its members.
struct SortedItem {
    std::tuple<SortingLayer, int, float> order;
    Renderer* renderer = nullptr;
    std::vector<SortedItem> members;
};

template <class Sortable>
auto OrderOf(const Sortable& sortable) {
    // Tuples compare from left to right, so z matters only at equal layer and order. Negated, a z
    // of 5 sorts before a z of 1 and is drawn behind it.
    return std::tuple(sortable.sortingLayer, sortable.sortingOrder, -sortable.Object().Position().z);
}

void Collect(const SceneObject& object, std::vector<SortedItem>& world, std::vector<SortedItem>& screen) {
    // Leaves out the whole subtree, not just this object.
    if (!object.IsActive()) return;
    const Ref<SortingGroup> group = object.Get<SortingGroup>();
    const bool grouped = group && group->IsEnabled();
    if (grouped) world.push_back({OrderOf(*group), nullptr, {}});
    // The reference into `world.back()` stays valid because, while it is in use, a grouped object
    // and its children add to `members` and never to `world`. Screen-space renderers skip the
    // groups.
    std::vector<SortedItem>& members = grouped ? world.back().members : world;

    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        (renderer->IsScreenSpace() ? screen : members).push_back({OrderOf(*renderer), renderer.Get(), {}});
    }
    object.ForEachChild([&](const SceneObject& child) { Collect(child, members, screen); });
}

void AppendBackToFront(std::vector<SortedItem>& items, std::vector<Renderer*>& renderers) {
    // Stable, so that equal items stay in tree order. A group is sorted here as one item and its
    // members are sorted among themselves in the recursion.
    std::ranges::stable_sort(items, {}, &SortedItem::order);
    for (SortedItem& item : items) {
        if (item.renderer) renderers.push_back(item.renderer);
        AppendBackToFront(item.members, renderers);
    }
}

/// From world units to screen pixels.
Affine ViewOf(const Camera& camera) {
    const float scale = camera.PixelsPerUnit();
    // Shifting the world back by the camera's draw offset has the same effect as moving the camera
    // forward by it.
    return {{scale, 0}, {0, scale}, camera.WorldToScreen(-camera.Object().DrawOffset())};
}

/// One picture in the making.
class ScenePicture {
public:
    explicit ScenePicture(SDL_Texture* target)
        : _camera(Camera::Main()), _batch(target, _camera ? _camera->backgroundColor : Color::BLACK) {}

    int Draw() {
        std::vector<SortedItem> world;
        std::vector<SortedItem> screen;
        for (const Ref<SceneObject>& root : Scenes::ActiveRoots()) Collect(*root, world, screen);

        // Without a camera only the screen list is drawn, over black.
        if (_camera) {
            _worldView = ViewOf(*_camera);
            DrawSorted(world, _worldView);
            const Ref<Vignette> vignette = _camera->Get<Vignette>();
            if (vignette && vignette->IsEnabled()) DrawOne(*vignette, Affine{});
        }
        DrawSorted(screen, Affine{});
        _batch.Flush();
        return _batch.DrawCalls();
    }

private:
    /// Neighbours that are masked alike share one pass through the masks.
    void DrawSorted(std::vector<SortedItem>& items, const Affine& view) {
        std::vector<Renderer*> renderers;
        AppendBackToFront(items, renderers);
        for (auto next = renderers.begin(); next != renderers.end();) {
            const Masking masking = (*next)->masking;
            if (masking != Masking::NONE) _batch.BeginMaskedContent();
            // One run of equal masking: NONE, INSIDE, INSIDE, NONE takes three runs and a single
            // pass through the masks.
            for (; next != renderers.end() && (*next)->masking == masking; ++next) DrawOne(**next, view);
            if (masking != Masking::NONE) ApplyMasks(masking);
        }
    }

    void ApplyMasks(Masking masking) {
        _batch.BeginMask();
        for (const Ref<SpriteMask>& mask : Scenes::FindAll<SpriteMask>()) {
            // Masks lie in the world, so they use `_worldView` even when the masked content is in
            // screen pixels.
            if (mask->IsEnabled()) DrawOne(*mask, _worldView);
        }
        _batch.EndMask(masking == Masking::INSIDE);
    }

    template <class Drawable>
    void DrawOne(Drawable& drawable, const Affine& view) {
        // A new painter each time, so that no placement, effect or clip carries over to the next
        // drawable.
        Painter painter(_batch, view);
        Guard(&drawable, [&] { drawable.Draw(painter); });
    }

    // Must stay declared before `_batch`, whose initialiser reads the background colour from it.
    Ref<Camera> _camera;
    Batch _batch;
    Affine _worldView;
};

}  // namespace

int DrawScene(SDL_Texture* target) {
    // The temporary picture and its batch are gone by the end of this line, before sprites are
    // released.
    const int drawCalls = ScenePicture(target).Draw();
    Service<SpriteLibrary>().ReleaseUnused();
    return drawCalls;
}
