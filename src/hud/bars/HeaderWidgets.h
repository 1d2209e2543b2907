#pragma once

#include "platform/scene/Component.h"

class Image;
class Scene;
class Sprite;
class Text;

namespace NubbinUI {

/// The button that speeds the game up, and shows when and by how much it is.
class SpeedupIndicator : public Component {
public:
    static void Describe(Fields<SpeedupIndicator>& fields);

    static void ToggleSpeedup();

    Ref<Sprite> SpeedupNotPressed, SpeedupPressed;
    Ref<::Text> Text;

private:
    void OnActivated() override;
    void OnUpdate() override;
    void UpdateText();
    void ShowState();

    Ref<Image> _img;
    bool speedupState = false;
};

/// Lets its button pause and resume. It looks for the pause menu at each press, since it outlives scenes.
class PauseButton : public Component {
public:
    static void Pause();

private:
    void OnActivated() override;
};

/// Hides its kept canvas in the scenes outside a run. All on the canvas goes on listening.
class HiddenInScenes : public Component {
public:
    static void Describe(Fields<HiddenInScenes>& fields);

private:
    void OnActivated() override;
    void FollowScene(Ref<Scene> scene);

    std::vector<std::string> _scenes;
};

}  // namespace NubbinUI
