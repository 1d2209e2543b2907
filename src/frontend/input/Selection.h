#pragma once

#include "platform/scene/SceneObject.h"

/// The element that the keys and the pad act on, in the present scene. All of this is harmless in a scene without an
/// event system.
namespace Selection {

Ref<SceneObject> Current();
/// The selection or, while there is none, the element that a push of a stick would select.
Ref<SceneObject> Last();
bool Is(const SceneObject& object);
/// None clears it.
void Set(Ref<SceneObject> object);
/// Makes it the element that the next push of a stick brings back.
void Remember(Ref<SceneObject> object);
/// What a window does as it opens: remembers the element and, unless the player is using a pointer, selects and
/// highlights it. Does nothing for none.
void Offer(Ref<SceneObject> object);

}  // namespace Selection
