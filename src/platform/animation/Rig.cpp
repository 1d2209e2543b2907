/*
 * Lays a clip's motion over scene objects while keeping the values they have apart from it.
 * Rig::Pose binds the clip's tracks to parts by name when needed, then has each part sample its
 * track, blend from the earlier motion and write the result. A part remembers its rest and what it
 * wrote last, which lets it tell its own motion from changes made elsewhere. Sprites and active
 * flags are switched in steps and take no part in blending.
 */
#include "platform/animation/Rig.h"

#include <utility>

#include "platform/animation/AnimationClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

PosedPart::PosedPart(SceneObject& object) : _object(object) { FindLook(); }

void PosedPart::Remap(const CloneMap& map) {
    map.Remap(_object);
    // The old look points into the original's components; without an owner, the next Follow finds
    // the copy's own.
    _lookOwner = nullptr;
}

void PosedPart::Follow(const AnimationTrack* track) {
    _track = track;
    // `_motion` is the mixture last shown, so a clip that interrupts a blend goes on from there
    // without a jump.
    _blendFrom = _motion;
    if (!_lookOwner && _object) FindLook();
}

void PosedPart::Pose(float time, float blend) {
    _motion = Sample(time);
    if (blend < 1) {
        for (int i = 0; i < CHANNEL_COUNT; ++i) _motion[i] = Math::Mix(_blendFrom[i], _motion[i], blend);
    }
    Apply(_motion);
    ApplySteps(time);
}

PosedPart::Channels PosedPart::Sample(float time) const {
    if (!_track) return NEUTRAL;
    const auto at = [time](const auto& curve, auto neutral) { return curve ? curve.At(time) : neutral; };
    const Vec2 offset = at(_track->position, Vec2(0)) + Vec2(at(_track->x, 0.0f), at(_track->y, 0.0f));
    const float rotation = at(_track->rotation, 0.0f);
    const Vec2 scale = at(_track->scale, Vec2(1));
    const Color tint = at(_track->color, Color::WHITE) * Color::WHITE.WithAlpha(at(_track->alpha, 1.0f));
    return {offset.x, offset.y, rotation, scale.x, scale.y, tint.r, tint.g, tint.b, tint.a};
}

PosedPart::Channels PosedPart::Read() const {
    const SceneObject& object = *_object;
    const Vec3 position = object.LocalPosition();
    const Vec3 scale = object.LocalScale();
    const Look look = CurrentLook();
    const Color color = look.color ? *look.color : Color::WHITE;
    const float alpha = look.alpha ? *look.alpha : 1;
    return {position.x, position.y, object.LocalRotation(), scale.x, scale.y, color.r, color.g, color.b, alpha};
}

void PosedPart::Apply(const Channels& motion) {
    const Channels now = Read();
    Channels next;
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        // A value that differs from the one written was changed elsewhere and becomes the new
        // rest. With rest 5 and motion 2 it writes x as 7; if a rule then sets 10, the rest is 10
        // and the next result 12.
        if (now[i] != _written[i]) _rest[i] = now[i];
        next[i] = i < SCALE_X ? _rest[i] + motion[i] : _rest[i] * motion[i];
    }
    _written = now;
    if (next == now) return;

    SceneObject& object = *_object;
    if (next[X] != now[X] || next[Y] != now[Y]) object.SetLocalPosition(Vec2(next[X], next[Y]));
    if (next[ROTATION] != now[ROTATION]) object.SetLocalRotation(next[ROTATION]);
    if (next[SCALE_X] != now[SCALE_X] || next[SCALE_Y] != now[SCALE_Y]) {
        object.SetLocalScale(Vec3(next[SCALE_X], next[SCALE_Y], object.LocalScale().z));
    }
    const Look look = CurrentLook();
    // Alpha goes through its own pointer because the look of a CanvasGroup has alpha but no
    // colour.
    if (look.color) *look.color = {next[RED], next[GREEN], next[BLUE], look.color->a};
    if (look.alpha) *look.alpha = next[ALPHA];
    // Reads back what the object holds, so a setter that stores a slightly different value is not
    // mistaken for a change from elsewhere.
    _written = Read();
}

/// Sprite and active flag are replaced outright, and put back when no track sets them any more.
void PosedPart::ApplySteps(float time) {
    if (Ref<Sprite>* sprite = CurrentLook().sprite) {
        if (_track && _track->sprite) {
            if (!_restSprite || *sprite != _writtenSprite) _restSprite = *sprite;
            *sprite = _writtenSprite = _track->sprite.StepAt(time);
        } else if (_restSprite) {
            // A sprite set by someone else in the meantime stays.
            if (*sprite == _writtenSprite) *sprite = *_restSprite;
            _restSprite.reset();
        }
    }

    std::optional<bool> active;
    if (_track && _track->active) {
        if (!_restActive) _restActive = _object->IsActiveSelf();
        active = _track->active.StepAt(time);
    } else {
        active = std::exchange(_restActive, std::nullopt);
    }
    if (active && *active != _object->IsActiveSelf()) _object->SetActive(*active);
}

void PosedPart::FindLook() {
    _look = {};
    if (const auto renderer = _object->Get<SpriteRenderer>()) {
        _lookOwner = renderer;
        _look = {&renderer->color, &renderer->color.a, &renderer->sprite};
    } else if (const auto group = _object->Get<CanvasGroup>()) {
        // The group goes before a Graphic on the same object, so there colour and sprite tracks
        // have nothing to write to.
        _lookOwner = group;
        _look.alpha = &group->alpha;
    } else if (const auto graphic = _object->Get<Graphic>()) {
        const auto image = graphic.As<Image>();
        _lookOwner = graphic;
        _look = {&graphic->color, &graphic->color.a, image ? &image->sprite : nullptr};
    }
}

void Rig::Load(const Node& node, const LoadContext&) { node.Fail("expected no rig: the animator makes it"); }

void Rig::CopyFrom(const Rig& original, const CloneMap& map) {
    // The parts bring their rest along; without it the copy could take a posed value for its rest.
    _parts = original._parts;
    for (PosedPart& part : _parts) part.Remap(map);
}

void Rig::Begin(Ref<AnimationClip> clip, float blendTime) {
    _clip = clip;
    _isBound = false;
    _blendTime = blendTime;
    _blendElapsed = 0;
}

void Rig::Pose(SceneObject& root, float time) {
    const auto isGone = [](const PosedPart& part) { return !part.Object() || part.Object()->IsDestroyed(); };
    // A figure that was assembled anew has other objects under the same names.
    if (std::erase_if(_parts, isGone) > 0) _isBound = false;
    if (!std::exchange(_isBound, true)) Bind(root);
    if (std::exchange(_cuts, false)) _blendTime = 0;

    // A blend time of 0 gives 1 without dividing.
    const float blend = _blendElapsed < _blendTime ? _blendElapsed / _blendTime : 1;
    for (PosedPart& part : _parts) part.Pose(time, blend);
    // Parts without a track are kept until the blend has brought them back to rest.
    if (blend == 1) std::erase_if(_parts, [](const PosedPart& part) { return !part.HasTrack(); });
}

void Rig::ReleaseRoot(const SceneObject& root) {
    for (PosedPart& part : _parts) {
        if (part.Object() == &root) part.Release();
    }
}

void Rig::Bind(SceneObject& root) {
    // Parts that the new clip does not name are left without a track and so return to rest.
    for (PosedPart& part : _parts) part.Follow(nullptr);
    if (!_clip) return;
    for (const AnimationTrack& track : _clip->Tracks()) {
        const Ref<SceneObject> object =
            track.part == AnimationTrack::SELF ? Ref<SceneObject>(root) : root.FindDescendant(track.part);
        if (!object) continue;
        // A known part is reused, since it holds the rest and the motion to blend from.
        const auto known = std::ranges::find_if(_parts, [&](const PosedPart& part) { return part.Object() == object; });
        (known == _parts.end() ? _parts.emplace_back(*object) : *known).Follow(&track);
    }
}
