/*
 * Turns local position, rotation and scale into a world place that is worked out on demand and
 * cached. A setter that changes a local value marks the whole subtree stale, and the next read
 * rebuilds the cache through the parents. World setters convert their value into the parent's
 * space and hand it to the local setters.
 */
#include "platform/scene/Component.h"

const SceneObject::WorldPlace& SceneObject::World() const {
    if (!_worldStale) return _world;
    const Vec2 right = Math::Heading(_localRotation);
    const Affine local{right * _localScale.x, Vec2(-right.y, right.x) * _localScale.y, Vec2(_localPosition)};
    if (_parent) {
        const WorldPlace& outer = _parent->World();
        // Inside a mirrored parent, turning goes the other way round.
        const float turn = _localRotation * Math::Sign(outer.map.Determinant());
        _world = {outer.map * local, outer.z + _localPosition.z, outer.rotation + turn};
    } else {
        _world = {local, _localPosition.z, _localRotation};
    }
    _worldStale = false;
    return _world;
}

// Children run their hooks before this object does. The flag is set first, so a hook that reads a
// place gets the new one.
void SceneObject::NotifyMoved() {
    _worldStale = true;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyMoved();
    TellRunning(&Component::OnMoved);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Stores the new value, then compares the old one, so setting the same place again runs no
    // hooks.
    if (std::exchange(_localPosition, position) != position) NotifyMoved();
}

Vec3 SceneObject::Position() const { return {World().map.origin, World().z}; }

void SceneObject::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    const WorldPlace& outer = _parent->World();
    SetLocalPosition(Vec3(outer.map.Inverse().Point(position), position.z - outer.z));
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) NotifyMoved();
}

float SceneObject::Rotation() const { return Math::Repeat(World().rotation, 360); }

void SceneObject::SetRotation(float degrees) {
    if (!_parent) return SetLocalRotation(degrees);
    const WorldPlace& outer = _parent->World();
    // Undoes the turn made in World(): in a mirrored parent at 10, asking for 40 stores -30, which
    // reads back as 10 + 30.
    SetLocalRotation((degrees - outer.rotation) * Math::Sign(outer.map.Determinant()));
}

void SceneObject::SetRight(Vec2 direction) {
    if (direction != Vec2(0)) SetRotation(Math::AngleOf(direction));
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) NotifyMoved();
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

// Summed afresh on each call and kept out of the cached place, so a new offset needs no
// NotifyMoved().
Vec2 SceneObject::DrawOffset() const { return _parent ? _parent->DrawOffset() + _drawOffset : _drawOffset; }
