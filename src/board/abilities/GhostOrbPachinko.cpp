/*
 * Switches the orb between a solid and a piercing state by its vertical velocity, in the fixed
 * update for the real orb and through DoUpdate in the simulation. SetOnAscent changes the layer,
 * CanPierce and the tint together, so that they agree.
 */
#include "board/abilities/GhostOrbPachinko.h"

#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float ASCENT_SPEED = 0.2f;
constexpr Color GHOST_TINT{1, 1, 1, 0.5f};

}  // namespace

void GhostOrbPachinko::Describe(Fields<GhostOrbPachinko>& fields) {
    fields.Add("_regularColour", &GhostOrbPachinko::_regularColour);
}
REGISTER_TYPE(GhostOrbPachinko);

void GhostOrbPachinko::OnActivated() {
    if (const auto renderer = GetInChildren<SpriteRenderer>(); renderer && !_regularColour)
        _regularColour = renderer->color;
    SetOnAscent(false);
}

void GhostOrbPachinko::RestartPierceForSimulation() {
    PierceBehavior::RestartPierceForSimulation();
    if (IsOnDummy()) SetOnAscent(false);
}

void GhostOrbPachinko::FollowVelocity() {
    const float rise = Get<Body>()->velocity.y;
    // Speeds from 0 to 0.2 keep the current state, so the orb does not flicker near the top of its
    // arc: at 0.1 a piercing orb still pierces and a solid one stays solid.
    if (_onAscent ? rise < 0 : rise > ASCENT_SPEED) SetOnAscent(!_onAscent);
}

void GhostOrbPachinko::SetOnAscent(bool onAscent) {
    _onAscent = onAscent;
    CanPierce = onAscent;
    Object().SetLayer(onAscent ? PACHINKO_TRIGGER_LAYER : PACHINKO_COLLISION_LAYER);

    const auto renderer = GetInChildren<SpriteRenderer>();
    if (renderer && _regularColour) renderer->color = onAscent ? *_regularColour * GHOST_TINT : *_regularColour;
}
