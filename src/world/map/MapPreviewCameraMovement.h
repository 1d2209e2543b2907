#pragma once

#include <optional>

#include "platform/scene/Component.h"

class Body;
class Button;
class ReturnCameraToDefaultPos;

namespace Map::MinimapView {

class MapPreviewOpenClose;

/// Takes a room's camera over to the map, lets the player scroll it up and down, and brings it back.
class MapPreviewCameraMovement : public Component {
public:
    enum class MapPreviewState { Closed = 0, Panning = 1, FreeMove = 2, Closing = 3 };

    static void Describe(Fields<MapPreviewCameraMovement>& fields);

    /// Opens the preview, or closes it.
    void MapButtonPressed();
    void StartFreeMove() { _state = MapPreviewState::FreeMove; }

    Ref<Button> mapButton;
    /// Pixels a second at which the start of a drag catches up with the pointer.
    float mouseDragDecaySpeed = 30;
    float mouseDragMult = 3;
    /// The force for each unit of scroll speed.
    float cameraMoveSpeed = 60;
    /// The share of its speed with which the camera comes back from an end of the map.
    float cameraBounceAmount = 0.6f;
    /// How far above the boss the camera stops.
    float bossIconOffset = 5;
    /// Seconds in which a drag dies down under a still pointer, and after its release.
    float mouseDecayTime = 0.5f;
    float slingshotDecayTime = 0.5f;
    /// There is no map to show.
    bool disabled = false;

private:
    void OnActivated() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void OpenPreview();
    void CloseMapAndLockCameraMovement();
    void CloseLerpComplete();
    void BlockShaking(bool blocked) const;
    float ScrollSpeed(float realStep);
    float DragSpeed(float realStep);
    void Push(float speed) const;

    MapPreviewState _state = MapPreviewState::Closed;
    Ref<MapPreviewOpenClose> _mapPreviewOpenClose;
    Ref<ReturnCameraToDefaultPos> _returnCamera;
    Ref<Body> _cameraBody;
    Ref<SceneObject> _hero;
    float _parchmentXPos = 0;
    float _minY = 0;
    float _maxY = 3;

    Vec2 _mouseDragOrigin{0, 0};
    std::optional<Vec2> _previousPointer;
    /// The speed of the last real movement of a drag, and what is left of it for the release.
    float _dragSpeed = 0;
    float _releaseSpeed = 0;
    float _mouseDecayTimer = 0;
    float _slingshotDecayTimer = 0;
};

}  // namespace Map::MinimapView
