#pragma once

#include <string>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/content/Asset.h"
#include "platform/content/Node.h"

class Sprite;

/// How one named part of a figure moves. Position and rotation are added to the part's own; scale and colour multiply.
struct AnimationTrack {
    static constexpr std::string_view SELF = "self";

    std::string part;
    Curve<Vec2> position;
    Curve<float> x, y;
    Curve<float> rotation;
    Curve<Vec2> scale;
    Curve<Color> color;
    Curve<float> alpha;
    Curve<Ref<Sprite>> sprite;
    Curve<bool> active;
};

/// A stretch of keyed motion, with the methods to call along the way.
class AnimationClip : public Asset {
public:
    struct Cue {
        float time;
        std::string method;
    };

    static void Describe(Fields<AnimationClip>& fields);

    /// In seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loops && _length > 0; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<Cue>& Events() const { return _events; }

private:
    void OnLoaded() override;

    float LastKeyTime() const;
    AnimationTrack ReadTrack(const std::string& part, const Node& node) const;
    template <class T>
    Curve<T> ReadKeys(const Node& node) const;
    template <class T>
    Curve<T> ReadMotion(const Node& node, T rest) const;
    Curve<Ref<Sprite>> ReadSprites(const Node& node) const;
    void ReadEvents();
    float ReadTime(const std::string& word, const Node& where) const;

    float _length = 0;
    bool _loops = false;
    Ease _ease = Ease::InOutSine;
    Node _authoredTracks;
    Node _authoredEvents;
    std::vector<AnimationTrack> _tracks;
    std::vector<Cue> _events;
};
