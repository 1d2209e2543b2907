/*
 * Shows the aiming line and the crosshair only while the orb above them in the hierarchy is being
 * aimed, asking it anew in each frame.
 */
#include "board/orbs/AimAids.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

void AimProjector::Describe(Fields<AimProjector>& fields) {
    fields.Add("maxLerp", &AimProjector::maxLerp).Add("_projectionIndicator", &AimProjector::_projectionIndicator);
}
REGISTER_TYPE(AimProjector);

void AimProjector::OnFirstRun() {
    if (!_renderer) _renderer = _projectionIndicator->Get<LineRenderer>();
}

void AimProjector::OnUpdate() {
    _renderer->SetEnabled(GetInParents<PachinkoBall>()->IsAiming());
    // The remainder makes the offset repeat: with a `maxLerp` of 1, at 3.25 seconds it is -0.25.
    _renderer->textureOffset = Vec2(-static_cast<float>(std::fmod(Time::Now(), maxLerp)));
}

REGISTER_TYPE(UpdateCrosshair);

void UpdateCrosshair::OnUpdate() { Get<SpriteRenderer>()->SetEnabled(GetInParents<PachinkoBall>()->IsAiming()); }
