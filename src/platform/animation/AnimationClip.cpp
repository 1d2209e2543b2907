/*
 * Turns a clip's authored nodes into sorted curves and cues that playback can sample by time.
 * OnLoaded settles the length first, because the word "end", evenly spread sprite lists and the
 * closing key of a loop are computed from it. The tracks are read next and the events last.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Fields.h"
#include "platform/render/Sprite.h"

namespace {

constexpr std::string_view END = "end";

/// A key is a time, and may name the ease that leads up to it: "0.3" or "0.3 OutBack".
std::string TimeWord(const std::string& key) { return key.substr(0, key.find(' ')); }

// A clip does not know here which object will play it, so a name passes if at least one type in
// the registry has such a method.
bool IsDeclaredAnywhere(std::string_view method) {
    return std::ranges::any_of(Types::All(), [&](const TypeInfo* type) { return !type->MethodsNamed(method).empty(); });
}

}  // namespace

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::_length)
        .Add("loop", &AnimationClip::_loops)
        .Add("ease", &AnimationClip::_ease)
        .Add("tracks", &AnimationClip::_authoredTracks)
        .Add("events", &AnimationClip::_authoredEvents);
}
REGISTER_TYPE(AnimationClip);

void AnimationClip::OnLoaded() {
    // With no positive length given, the latest key decides: keys at 0.2 and 0.5 and an event at
    // 0.8 give 0.8. "end" cannot stretch the clip here, since it still reads as the given length
    // of 0 or less.
    if (_length <= 0) _length = LastKeyTime();
    for (const auto& [part, node] : _authoredTracks.Entries()) {
        if (!node.IsNone()) _tracks.push_back(ReadTrack(part, node));
    }
    ReadEvents();
}

float AnimationClip::LastKeyTime() const {
    float last = 0;
    const auto reach = [&](const Node& keys) {
        if (!keys.IsMap()) return;
        for (const auto& [key, value] : keys.Entries()) last = std::max(last, ReadTime(TimeWord(key), value));
    };
    for (const auto& [part, track] : _authoredTracks.Entries()) {
        if (track.IsNone()) continue;
        for (const auto& [property, keys] : track.Entries()) reach(keys);
    }
    reach(_authoredEvents);
    return last;
}

AnimationTrack AnimationClip::ReadTrack(const std::string& part, const Node& node) const {
    node.AllowOnly({"position", "x", "y", "rotation", "scale", "color", "alpha", "sprite", "active"});
    return {.part = part,
            .position = ReadMotion(node["position"], Vec2(0)),
            .x = ReadMotion(node["x"], 0.0f),
            .y = ReadMotion(node["y"], 0.0f),
            .rotation = ReadMotion(node["rotation"], 0.0f),
            .scale = ReadMotion(node["scale"], Vec2(1)),
            .color = ReadMotion(node["color"], Color::WHITE),
            .alpha = ReadMotion(node["alpha"], 1.0f),
            .sprite = ReadSprites(node["sprite"]),
            .active = ReadKeys<bool>(node["active"])};
}

template <class T>
Curve<T> AnimationClip::ReadKeys(const Node& node) const {
    Curve<T> curve;
    if (!node) return curve;
    if (!node.IsMap()) return {{{0, Values::Read<T>(node), _ease}}};
    for (const auto& [key, value] : node.Entries()) {
        const std::string time = TimeWord(key);
        // For "0.3 OutBack" the time is "0.3", and the ease starts one past its three characters,
        // at index 4. A key without a space takes the clip's ease.
        const Ease ease =
            time == key ? _ease : Values::Read<Ease>(Node::Scalar(key.substr(time.size() + 1), value.Origin()));
        curve.keys.push_back({ReadTime(time, value), Values::Read<T>(value), ease});
    }
    // Curve finds its keys by binary search, which needs them in order of time.
    std::ranges::stable_sort(curve.keys, {}, &Curve<T>::Key::time);
    return curve;
}

/// Motion starts from rest unless a key at 0 says otherwise, and in a loop returns to where it started.
template <class T>
Curve<T> AnimationClip::ReadMotion(const Node& node, T rest) const {
    Curve<T> curve = ReadKeys<T>(node);
    if (!curve) return curve;
    auto& keys = curve.keys;
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, rest, _ease});
    // In a loop of length 1, keys at 0 and 0.6 gain a third at 1 with the first value, so the wrap
    // does not jump. A lone key is constant and needs none.
    if (Loops() && keys.size() > 1 && keys.back().time < _length) keys.push_back({_length, keys.front().value, _ease});
    return curve;
}

Curve<Ref<Sprite>> AnimationClip::ReadSprites(const Node& node) const {
    if (!node.IsList()) return ReadKeys<Ref<Sprite>>(node);
    Curve<Ref<Sprite>> frames;
    for (const Node& frame : node.Items()) {
        // Four frames over 1 second start at 0, 0.25, 0.5 and 0.75. Multiplying by the float
        // length first keeps the division from being one of whole numbers.
        const float time = _length * frames.keys.size() / node.Items().size();
        frames.keys.push_back({time, Values::Read<Ref<Sprite>>(frame), _ease});
    }
    return frames;
}

void AnimationClip::ReadEvents() {
    for (const auto& [key, node] : _authoredEvents.Entries()) {
        if (node.IsNone()) continue;
        const float time = ReadTime(key, node);
        if (time > _length) node.Fail("expected an event within the clip's length");
        for (const Node& method : node.IsList() ? node.Items() : std::span(&node, 1)) {
            if (!IsDeclaredAnywhere(method.Text())) method.Fail("expected a declared method, not " + method.Text());
            _events.push_back({time, method.Text()});
        }
    }
    // Animator::FireEvents stops at the first cue that is not yet due, so the order matters. The
    // stable sort keeps the methods listed under one key as they were written.
    std::ranges::stable_sort(_events, {}, &Cue::time);
}

float AnimationClip::ReadTime(const std::string& word, const Node& where) const {
    return word == END ? _length : Node::Scalar(word, where.Origin()).Float();
}
