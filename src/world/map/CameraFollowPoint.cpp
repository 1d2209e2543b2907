/*
 * Records the camera's height on activation, then after each update centres the camera on the
 * target, unless the lock forbids that height.
 */
#include "world/map/CameraFollowPoint.h"

#include "platform/render/Camera.h"

void CameraFollowPoint::Describe(Fields<CameraFollowPoint>& fields) {
    fields.Add("_targetTransform", &CameraFollowPoint::_targetTransform)
        .Add("_bossIconTransform", &CameraFollowPoint::_bossIconTransform)
        .Add("_offset", &CameraFollowPoint::_offset)
        .Add("_lockY", &CameraFollowPoint::_lockY);
}
REGISTER_TYPE(CameraFollowPoint);

void CameraFollowPoint::OnActivated() { _initialHeight = Camera::Main()->Object().Position().y; }

void CameraFollowPoint::OnLateUpdate() {
    if (!_targetTransform || _lockY == MovementLock::ALL) return;
    const Vec2 target = _targetTransform->Position();
    const float height = std::max(target.y + _offset, _bossIconTransform->Position().y);
    // A locked direction skips the whole move, sideways as well: with a start at 2, POSITIVE and a
    // wanted height of 4, the camera stays put.
    if (_lockY == MovementLock::POSITIVE && height > _initialHeight) return;
    if (_lockY == MovementLock::NEGATIVE && height < _initialHeight) return;
    Camera::Main()->Object().SetPosition(Vec2(target.x, height));
}
