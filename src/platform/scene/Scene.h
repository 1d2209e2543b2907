#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Entity {
public:
    enum class Kind {
        LOADED,
        /// Holds the objects that outlive scene loads. It shares the physics world of the loaded scene.
        KEPT,
        /// Made at run time with a physics world of its own. It is never drawn or searched, and goes with the next
        /// load.
        SIDE
    };

    Scene(std::string name, int buildIndex, Kind kind);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    std::string Path() const override { return _name; }
    /// -1 for a scene outside the build order.
    int BuildIndex() const { return _buildIndex; }
    bool IsSide() const { return _kind == Kind::SIDE; }
    std::vector<Ref<SceneObject>> Roots() const;

    /// The matching components of this scene's active objects, in tree order.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots()) {
            if (!root->IsActive()) continue;
            const auto inRoot = root->GetAllInChildren<T>();
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
        return found;
    }

    /// Takes in finished objects and runs their hooks, in order.
    void Admit(std::vector<std::unique_ptr<SceneObject>> roots);

private:
    friend class Cloner;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> root);

    std::string _name;
    int _buildIndex;
    Kind _kind;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// Loading and searching scenes. The setting `scenes` gives the build order.
namespace Scenes {

/// Raised after the created and active hooks of a loaded scene, before its first runs.
inline Event<Ref<Scene>> OnLoaded;

/// Asks for a load, which happens at the end of the frame. The last request of a frame wins.
void Load(std::string_view name);
void Load(int buildIndex);
/// Lets the present scene show one more frame first.
void LoadInBackground(std::string_view name);
bool IsLoadPending();
/// Whether the content holds a scene of that name.
bool Exists(std::string_view name);

Ref<Scene> Active();
Ref<Scene> Kept();
Ref<Scene> CreateSide(std::string name);

// Searches skip inactive objects and side scenes, and look at the active scene before the kept objects.

Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
Ref<SceneObject> FindNamed(std::string_view name);
std::vector<Ref<SceneObject>> ActiveRoots();

template <class T>
Ref<T> Find() {
    for (const auto& root : ActiveRoots()) {
        if (const auto found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll() {
    auto found = Active()->FindAll<T>();
    const auto kept = Kept()->FindAll<T>();
    found.insert(found.end(), kept.begin(), kept.end());
    return found;
}

}  // namespace Scenes
