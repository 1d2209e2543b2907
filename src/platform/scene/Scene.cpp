/*
 * Scene owns root objects and takes in new ones; the Scenes functions search them and pass loading
 * on to SceneLoader. Searches start from ActiveRoots, which joins the active scene's roots with
 * the kept ones, and walk down through FindIn, parents before children. FindObject serves both
 * single and collecting searches, depending on what its `stop` returns.
 */
#include "platform/scene/Scene.h"

#include "platform/content/Content.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/scene/SceneLoader.h"

Scene::Scene(std::string name, int buildIndex, Kind kind)
    : _name(std::move(name)), _buildIndex(buildIndex), _kind(kind) {}

Scene::~Scene() = default;

// A fresh list of refs without destroyed roots, so a caller may destroy or add roots while looping
// over it.
std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) {
        if (!root->IsDestroyed()) roots.emplace_back(root.get());
    }
    return roots;
}

void Scene::Admit(std::vector<std::unique_ptr<SceneObject>> roots) {
    std::vector<Component*> woken;
    // Every root is adopted and its active state spread before a hook runs, so that hooks find the
    // whole scene in place.
    for (auto& root : roots) Adopt(std::move(root)).SpreadActive(woken);
    SceneObject::RunDueHooks(woken);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
    root->SetScene(this);
    return *_roots.emplace_back(std::move(root));
}

namespace Scenes {

namespace {

/// Visits the active objects of a tree until `stop` says so.
template <class Stop>
Ref<SceneObject> FindIn(SceneObject& object, const Stop& stop) {
    // Nothing below an inactive object is active, so the branch ends here.
    if (!object.IsActive()) return nullptr;
    if (stop(object)) return object;
    Ref<SceneObject> found;
    object.ForEachChild([&](SceneObject& child) {
        // The visitor returns nothing and cannot break off the loop, so it skips the later
        // children once something is found.
        if (!found) found = FindIn(child, stop);
    });
    return found;
}

template <class Stop>
Ref<SceneObject> FindObject(const Stop& stop) {
    for (const auto& root : ActiveRoots()) {
        if (const auto found = FindIn(*root, stop)) return found;
    }
    return nullptr;
}

}  // namespace

void Load(std::string_view name) { Service<SceneLoader>().Request(name, 0); }

void Load(int buildIndex) {
    const auto order = Content::Setting("scenes").Items();
    // With three scenes in the order, 0 to 2 are accepted.
    if (buildIndex < 0 || buildIndex >= std::ssize(order)) {
        return Log::Error("There is no scene with build index {} to load.", buildIndex);
    }
    Load(order[buildIndex].Text());
}

void LoadInBackground(std::string_view name) { Service<SceneLoader>().Request(name, 1); }
bool IsLoadPending() { return Service<SceneLoader>().HasRequest(); }
bool Exists(std::string_view name) { return Service<ContentLibrary>().FindScene(name) != nullptr; }

Ref<Scene> Active() { return Service<SceneLoader>().Active(); }
Ref<Scene> Kept() { return Service<SceneLoader>().Kept(); }
Ref<Scene> CreateSide(std::string name) { return Service<SceneLoader>().CreateSide(std::move(name)); }

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindObject([tag](const SceneObject& object) { return object.HasTag(tag); });
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    FindObject([&](SceneObject& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
        // Never stopping makes the walk cover every active object.
        return false;
    });
    return found;
}

Ref<SceneObject> FindNamed(std::string_view name) {
    return FindObject([name](const SceneObject& object) { return object.Name() == name; });
}

std::vector<Ref<SceneObject>> ActiveRoots() {
    auto roots = Active()->Roots();
    std::ranges::copy(Kept()->Roots(), std::back_inserter(roots));
    std::erase_if(roots, [](const auto& root) { return !root->IsActive(); });
    return roots;
}

}  // namespace Scenes
