/*
 * Carries out scene changes: Request stores one load, and LoadRequested later empties the old
 * scenes, builds the new one and raises OnLoaded. Emptying destroys the roots and has Lifecycle
 * release them, so their hooks run while the old scenes still exist.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/scene/Lifecycle.h"

namespace {

int BuildIndexOf(std::string_view name) {
    const auto order = Content::Setting("scenes").Items();
    const auto found = std::ranges::find(order, name, &Node::Text);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace

void SceneLoader::Request(std::string_view name, int framesToWait) {
    // An unknown name leaves an earlier request standing.
    if (!Scenes::Exists(name)) return Log::Error("There is no scene \"{}\" to load.", name);
    _request = {std::string(name), framesToWait};
}

void SceneLoader::LoadRequested() {
    // With 1 frame to wait, the first call counts down to 0 and returns, and the second loads.
    if (!_request || _request->framesToWait-- > 0) return;
    // Taken out before any hook runs, so a load requested from a hook is kept for a later call.
    const std::string name = std::exchange(_request, std::nullopt)->name;

    Empty(PassingScenes());
    _sides.clear();
    _active = std::make_unique<Scene>(name, BuildIndexOf(name), Scene::Kind::LOADED);

    auto& library = Service<ContentLibrary>();
    _active->Admit(library.BuildRoots(*library.FindScene(name)));
    Log::Info("Loaded {}", name);
    Scenes::OnLoaded(*_active);
}

void SceneLoader::UnloadEverything() {
    auto scenes = PassingScenes();
    scenes.push_back(&_kept);
    Empty(scenes);
}

Scene& SceneLoader::CreateSide(std::string name) {
    return *_sides.emplace_back(std::make_unique<Scene>(std::move(name), -1, Scene::Kind::SIDE));
}

std::vector<Scene*> SceneLoader::PassingScenes() const {
    std::vector<Scene*> scenes{_active.get()};
    for (const auto& side : _sides) scenes.push_back(side.get());
    return scenes;
}

// The hooks of the objects that go may make new ones, hence the rounds.
void SceneLoader::Empty(const std::vector<Scene*>& scenes) {
    // Roots leaves out destroyed objects, so only ones made in the meantime call for another
    // round.
    do {
        for (const Scene* scene : scenes) {
            for (const auto& root : scene->Roots()) root->Destroy();
        }
        Service<Lifecycle>().ReleaseDestroyed();
    } while (std::ranges::any_of(scenes, [](const Scene* scene) { return !scene->Roots().empty(); }));
}
