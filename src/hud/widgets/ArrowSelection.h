#pragma once

#include "platform/scene/Component.h"

class EventSystem;
class Image;

/// An arrow that shows while the keys or the pad have its parent selected.
class ArrowSelection : public Component {
public:
    static void Describe(Fields<ArrowSelection>& fields);

    /// Hands the scene's event system to every arrow below `root`, shown or not.
    static void ShareEventSystem(const SceneObject& root);

    /// Watched in place of the parent.
    Ref<SceneObject> overrideParent;
    /// The scene's, unless another is handed over.
    Ref<EventSystem> inputEventSystem;

private:
    void OnActivated() override;
    void OnUpdate() override;

    Ref<Image> _image;
};

/// Hands the scene's event system to the arrows below it.
class InputEventFinder : public Component {
    void OnCreated() override;
};
