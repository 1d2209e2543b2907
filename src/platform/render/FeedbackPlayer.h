#pragma once

#include "platform/scene/Component.h"

/// Plays a list of small effects that answer a hit. They change only the picture, never a collider.
class FeedbackPlayer : public Component {
public:
    struct Effect {
        enum class Kind {
            SWELL,      ///< The target's sprite grows by `strength` and springs back.
            FLASH,      ///< The target's sprite is filled with `color` by `strength`, and fades back.
            PARTICLES,  ///< The target's particle emitter plays.
        };

        static void Describe(Fields<Effect>& fields);

        Kind kind = Kind::SWELL;
        /// Searched with its children; the player's own object when not given.
        Ref<SceneObject> target;
        float duration = 0.2f;
        float strength = 0.3f;
        Color color;
    };

    static void Describe(Fields<FeedbackPlayer>& fields);

    /// Starts all effects, afresh if they are still playing.
    void Play();

    std::vector<Effect> effects;

private:
    void OnDeactivated() override;

    Routine PlayOut();
    /// False when all are over by then.
    bool ShowAt(float seconds);
    SceneObject& TargetOf(const Effect& effect) const { return effect.target ? *effect.target : Object(); }

    Ref<RunningRoutine> _playing;
};
