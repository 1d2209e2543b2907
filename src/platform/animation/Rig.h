#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/content/TypeInfo.h"
#include "platform/core/Math.h"

class AnimationClip;
class Component;
class Sprite;
struct AnimationTrack;

/// An object that a clip moves. The clip's motion is laid over the object's rest pose; whatever else writes to the
/// object thereby sets a new rest pose.
class PosedPart {
public:
    explicit PosedPart(SceneObject& object);

    Ref<SceneObject> Object() const { return _object; }
    void Remap(const CloneMap& map);

    /// Fades from the present pose to that track's, or with none to rest.
    void Follow(const AnimationTrack* track);
    void Pose(float time, float blend);
    /// Goes to rest until the next `Pose`.
    void Release() { Apply(NEUTRAL); }
    bool HasTrack() const { return _track != nullptr; }

private:
    /// Those before `SCALE_X` are added to the rest pose; the others multiply it.
    enum Channel { X, Y, ROTATION, SCALE_X, SCALE_Y, RED, GREEN, BLUE, ALPHA, CHANNEL_COUNT };
    using Channels = std::array<float, CHANNEL_COUNT>;
    static constexpr Channels NEUTRAL{0, 0, 0, 1, 1, 1, 1, 1, 1};

    /// The fields that show the object, whichever component has them.
    struct Look {
        Color* color = nullptr;
        float* alpha = nullptr;
        Ref<Sprite>* sprite = nullptr;
    };

    Channels Sample(float time) const;
    Channels Read() const;
    void Apply(const Channels& motion);
    void ApplySteps(float time);
    void FindLook();
    Look CurrentLook() const { return _lookOwner ? _look : Look{}; }

    Ref<SceneObject> _object;
    Ref<Component> _lookOwner;
    Look _look;
    const AnimationTrack* _track = nullptr;
    Channels _rest{};
    Channels _written{};
    Channels _motion = NEUTRAL;
    Channels _blendFrom = NEUTRAL;
    std::optional<Ref<Sprite>> _restSprite;
    Ref<Sprite> _writtenSprite;
    std::optional<bool> _restActive;
};

/// The parts that an animator is moving.
class Rig {
public:
    /// A rig is a field only so that the clone of a moving figure knows its rest pose.
    void Load(const Node& node, const LoadContext& context);
    void CopyFrom(const Rig& original, const CloneMap& map);

    void Begin(Ref<AnimationClip> clip, float blendTime);
    /// Has the next pose show at once, with no blending.
    void CutNext() { _cuts = true; }
    void AdvanceBlend(float seconds) { _blendElapsed += seconds; }
    void Pose(SceneObject& root, float time);
    void ReleaseRoot(const SceneObject& root);

private:
    void Bind(SceneObject& root);

    std::vector<PosedPart> _parts;
    Ref<AnimationClip> _clip;
    bool _isBound = false;
    bool _cuts = true;
    float _blendTime = 0;
    float _blendElapsed = 0;
};
