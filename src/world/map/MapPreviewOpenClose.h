#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

namespace Map::MinimapView {

/// Shows the act's map while the player is in a room. It sits beside the map's controller.
class MapPreviewOpenClose : public Component {
public:
    static inline Event<bool> onMapPreviewToggled;
    static inline bool& isOpen = ClassWide(false);
    /// Stays true to the end of the frame in which the preview closes, so that the closing press does nothing else.
    static inline bool& wasOpenThisFrame = ClassWide(false);

    static void Describe(Fields<MapPreviewOpenClose>& fields);

    void Open();
    void Close();
    /// Takes the preview's own interface off the map, and tells nobody.
    void CloseMapUI();
    void CloseButtonPressed() const;

    Ref<SceneObject> mapContents;
    Ref<SceneObject> mapPreviewBackground;
    Ref<SceneObject> closeButton;

private:
    void OnActivated() override;
    void OnDeactivated() override { ClearFlags(); }

    void ClearFlags();
    void Show(bool shown) const;
    Routine FinishClosing();

    Ref<SceneObject> _previouslySelected;
};

}  // namespace Map::MinimapView
