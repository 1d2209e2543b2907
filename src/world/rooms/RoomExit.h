#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Image;
class PachinkoBall;
class SceneObject;
class Tween;
namespace Relics {
class RelicManager;
}

/// The ways in and out that all rooms without a battle share.
namespace RoomExit {

/// The image of the object tagged "Curtain"; none when the scene has no such object.
Ref<Image> FindCurtain();
/// Blocks pausing until the curtain is clear, and then switches it off.
Ref<Tween> OpenCurtain(Ref<Image> curtain, float seconds);
/// Draws the curtain from where it stands, at the pace of a whole fade over `seconds`, blocking pausing until it is
/// opaque; then calls `then`, unless `owner` is gone. A curtain already opaque calls it at once, for fading it again
/// would show the room for a moment.
void CloseCurtain(Ref<Image> curtain, float seconds, const Entity& owner, std::function<void()> then);

/// While the pause menu or a window lies over the room, and in the frame of the press that closed it.
bool IsInputBlocked();

/// Whether more than one way leads on, so that a shot must choose.
bool IsAtFork();
void ChooseFirstBranch();
void ChooseLastBranch();

/// Makes an orb for choosing the way. It waits until `Arm`.
Ref<PachinkoBall> MakeOrb(Ref<SceneObject> orb, Vec3 position, Ref<Relics::RelicManager> relicManager,
                          Vec2 aim = {0, 0});
void Arm(PachinkoBall& orb);

/// True when the player has died in this room, which then leads nowhere: the map would save the dead run again. It
/// also lifts the curtain off the game-over screen.
bool IsBarredByDeath();
/// Loads that scene, or with an empty name the map.
void Load(const std::string& scene = {});

}  // namespace RoomExit
