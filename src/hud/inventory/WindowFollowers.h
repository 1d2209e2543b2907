#pragma once

#include "platform/scene/Component.h"

namespace UI {

/// Hides an object, or switches a component off, while a blocking window is open or the game is paused.
class GameBlockingWindowHide : public Component {
public:
    static void Describe(Fields<GameBlockingWindowHide>& fields);

    /// Either may be none.
    Ref<SceneObject> toControl;
    Ref<Component> altControl;

private:
    void OnActivated() override;
    void ToggleActive();
};

/// Lets the deck button look open while the deck view is.
class DeckButton : public Component {
    void OnActivated() override;
};

/// Lets the map button look open while the map preview is.
class MapButton : public Component {
    void OnActivated() override;
};

/// Lets a button inside the map preview close it.
class MapButtonCloseAction : public Component {
public:
    static void Describe(Fields<MapButtonCloseAction>& fields);

    static void MapButtonPressed();
};

}  // namespace UI
