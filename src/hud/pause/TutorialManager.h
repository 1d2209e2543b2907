#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Canvas;

namespace Tutorial {

class TutorialElement;
class TutorialWindow;

/// Stops the game for an orb's lesson, the first time that the player draws it.
class TutorialManager : public Component {
public:
    /// Whether a lesson had the game stopped at the end of the previous frame.
    static inline bool& WasPausedAtStartOfFrame = ClassWide(false);

    static void Describe(Fields<TutorialManager>& fields);

    /// Opens the window, unless the lesson has been given before.
    bool ShouldPopupTutorial(Ref<TutorialElement> element);

private:
    void OnActivated() override;
    void OnLateUpdate() override { WasPausedAtStartOfFrame = _paused; }

    void HandleBallDrawn(Ref<SceneObject> orb);
    void HandleTutorialFinished();
    Routine ReleaseInputAtEndOfFrame();

    Ref<Canvas> _tutorialCanvas;
    Ref<SceneObject> _tutorialWindowPrefab;
    Ref<SceneObject> _fadePanel;
    Ref<TutorialWindow> _tutorialWindow;
    bool _paused = false;
};

}  // namespace Tutorial
