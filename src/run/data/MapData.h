#pragma once

#include "platform/content/Asset.h"

class AudioClip;
class SceneObject;

enum class SceneType { NONE = 0, BATTLE = 1, TREASURE = 2, STORE = 3, SCENARIO = 4, PEG_MINIGAME = 5 };

/// What lies in one room of the map.
class MapData : public Asset {
public:
    static void Describe(Fields<MapData>& fields);

    virtual SceneType GetSceneType() const = 0;

    /// The map assigns a background and a frame, but the room's own win.
    Ref<SceneObject> background() const { return backgroundOverride ? backgroundOverride : assignedBackground; }
    void SetBackground(Ref<SceneObject> assigned) { assignedBackground = assigned; }
    Ref<SceneObject> pegboardFrame() const {
        return pegboardFrameOverride ? pegboardFrameOverride : assignedPegboardFrame;
    }
    void SetPegboardFrame(Ref<SceneObject> assigned) { assignedPegboardFrame = assigned; }
    Ref<AudioClip> GetMusicOverride() const { return _musicOverride; }
    const std::string& GetSceneOverride() const { return _sceneOverride; }

    Ref<SceneObject> backgroundOverride;
    Ref<SceneObject> pegboardFrameOverride;
    Ref<SceneObject> assignedBackground;
    Ref<SceneObject> assignedPegboardFrame;
    /// The room stays in its pool after the map has used it.
    bool ignoreRemove = false;

private:
    Ref<AudioClip> _musicOverride;
    std::string _sceneOverride;
};
