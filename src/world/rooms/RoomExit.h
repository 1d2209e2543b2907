#pragma once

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
/// Both block pausing until their fade ends. An opened curtain is then switched off.
Ref<Tween> OpenCurtain(Ref<Image> curtain, float seconds);
Ref<Tween> CloseCurtain(Ref<Image> curtain, float seconds);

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
