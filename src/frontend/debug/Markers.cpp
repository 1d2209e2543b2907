/*
 * Registers three small components; DebugHideSprite also switches off its object's sprite renderer
 * on its first run.
 */
#include "frontend/debug/DebugHideSprite.h"
#include "frontend/debug/Destroyer.h"
#include "frontend/debug/WinWhenDestroyed.h"
#include "platform/render/SpriteRenderer.h"

REGISTER_TYPE(Destroyer);
REGISTER_TYPE(WinWhenDestroyed);
REGISTER_TYPE(DebugHideSprite);

void DebugHideSprite::OnFirstRun() { Get<SpriteRenderer>()->SetEnabled(false); }
