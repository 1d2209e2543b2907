/*
 * Holds one loaded scene, one kept scene and the side scenes, with a single slot for the next
 * load.
 */
#pragma once

#include "platform/scene/Scene.h"

/// Owns the scenes, and swaps the loaded one at the end of a frame.
class SceneLoader {
public:
    void Request(std::string_view name, int framesToWait);
    bool HasRequest() const { return _request.has_value(); }
    void LoadRequested();
    void UnloadEverything();

    Scene& Active() { return *_active; }
    Scene& Kept() { return _kept; }
    Scene& CreateSide(std::string name);

private:
    struct LoadRequest {
        std::string name;
        // Calls of LoadRequested still to let pass before loading.
        int framesToWait;
    };

    static void Empty(const std::vector<Scene*>& scenes);
    std::vector<Scene*> PassingScenes() const;

    Scene _kept{"Kept", -1, Scene::Kind::KEPT};
    // Empty and nameless at first, so that Active has a scene before the first load.
    std::unique_ptr<Scene> _active = std::make_unique<Scene>("", -1, Scene::Kind::LOADED);
    std::vector<std::unique_ptr<Scene>> _sides;
    std::optional<LoadRequest> _request;
};
