// The authored fields of the rooms, and of what they are made of.

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "run/data/BackgroundData.h"
#include "run/data/EnemyAttack.h"
#include "run/data/MapDataBattle.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/MapDataShop.h"
#include "run/data/MapDataTreasure.h"

// assignedBackground and assignedPegboardFrame are left out because the map supplies them through
// the setters; what is listed here is the room's own, and background() and pegboardFrame() prefer
// it. Being a member lets Describe name the private _musicOverride and _sceneOverride.
void MapData::Describe(Fields<MapData>& fields) {
    fields.Add("backgroundOverride", &MapData::backgroundOverride)
        .Add("pegboardFrameOverride", &MapData::pegboardFrameOverride)
        .Add("_musicOverride", &MapData::_musicOverride)
        .Add("_sceneOverride", &MapData::_sceneOverride)
        .Add("ignoreRemove", &MapData::ignoreRemove);
}
REGISTER_TYPE(MapData);

// Base<MapData>() brings in the fields that all rooms share. A new room type with fields of its
// own needs the same call, or its overrides and ignoreRemove would go undescribed.
void MapDataTreasure::Describe(Fields<MapDataTreasure>& fields) {
    fields.Base<MapData>()
        .Add("rareChance", &MapDataTreasure::rareChance)
        .Add("scenarioDoodads", &MapDataTreasure::scenarioDoodads);
}
REGISTER_TYPE(MapDataTreasure);

// Rewards is not listed, since PopulateRewards draws it afresh. That method is pure virtual, so
// the rooms in use are of a derived type.
void MapDataPegMinigame::Describe(Fields<MapDataPegMinigame>& fields) {
    fields.Base<MapData>()
        .Add("bouncerPrefab", &MapDataPegMinigame::bouncerPrefab)
        .Add("pegLayout", &MapDataPegMinigame::pegLayout);
}
REGISTER_TYPE(MapDataPegMinigame);

void SpawnData::Describe(Fields<SpawnData>& fields) {
    fields.Add("enemyPrefab", &SpawnData::enemyPrefab)
        .Add("spawnSlot", &SpawnData::spawnSlot)
        .Add("SpawnPointInitialAnimationTrigger", &SpawnData::SpawnPointInitialAnimationTrigger)
        .Add("SpawnPointFinalAnimationTrigger", &SpawnData::SpawnPointFinalAnimationTrigger);
}
REGISTER_TYPE(SpawnData);

void EnemyAttack::Describe(Fields<EnemyAttack>& fields) {
    fields.Add("AttackRange", &EnemyAttack::AttackRange)
        .Add("MeleeAttackTrigger", &EnemyAttack::MeleeAttackTrigger)
        .Add("RangedAttackAnimation", &EnemyAttack::RangedAttackAnimation);
}
REGISTER_TYPE(EnemyAttack);

// The unset mark for the two nav fields is the lowest float, not 0 or -1, so that those stay
// usable as real coordinates. Each axis has its own mark and can be overridden alone.
void PegLayout::Describe(Fields<PegLayout>& fields) {
    fields.Add("PegLayoutPrefab", &PegLayout::PegLayoutPrefab)
        .Add("BallStartingPosition", &PegLayout::BallStartingPosition)
        .Add("navXOverride", &PegLayout::navXOverride)
        .Add("navYOverride", &PegLayout::navYOverride);
}
REGISTER_TYPE(PegLayout);

void BackgroundData::Describe(Fields<BackgroundData>& fields) {
    fields.Add("Background", &BackgroundData::Background)
        .Add("lengthOfRooms", &BackgroundData::lengthOfRooms)
        .Add("BouncerPrefab", &BackgroundData::BouncerPrefab);
}
REGISTER_TYPE(BackgroundData);

namespace Data {

// This struct, WaveGroup and StarterSpawn are not assets: they are held by value in the lists of
// their owner. They therefore have a Describe but no REGISTER_TYPE, while the SpawnData they point
// to is an asset with both.
void WaveData::Describe(Fields<WaveData>& fields) {
    fields.Add("turnNumber", &WaveData::turnNumber).Add("spawnData", &WaveData::spawnData);
}

// One group holds many WaveData entries, each with its own turn, so a single group can bring
// enemies on turn 2 and again on turn 5.
void WaveGroup::Describe(Fields<WaveGroup>& fields) {
    fields.Add("waveType", &WaveGroup::waveType)
        .Add("waveData", &WaveGroup::waveData)
        .Add("spawnPoint", &WaveGroup::spawnPoint);
}

void StarterSpawn::Describe(Fields<StarterSpawn>& fields) {
    fields.Add("spawnerType", &StarterSpawn::spawnerType)
        .Add("spawnData", &StarterSpawn::spawnData)
        .Add("slot", &StarterSpawn::slot);
}

// A battle reaches its enemies by two paths, waveGroups for those due on a turn and starterSpawns
// for those present at the start. Both end in a SpawnData.
void MapDataBattle::Describe(Fields<MapDataBattle>& fields) {
    fields.Base<MapData>()
        .Add("grantedRelicRarity", &MapDataBattle::grantedRelicRarity)
        .Add("availableGoldModifier", &MapDataBattle::availableGoldModifier)
        .Add("mapIconOverride", &MapDataBattle::mapIconOverride)
        .Add("mapIconColor", &MapDataBattle::mapIconColor)
        .Add("pegLayout", &MapDataBattle::pegLayout)
        .Add("waveGroups", &MapDataBattle::waveGroups)
        .Add("starterSpawns", &MapDataBattle::starterSpawns)
        .Add("battleDoodads", &MapDataBattle::battleDoodads)
        .Add("NumberOfSlots", &MapDataBattle::NumberOfSlots);
}
REGISTER_TYPE(MapDataBattle);

// The shop adds no fields and so has no Describe of its own; the name resolves to the one
// inherited from MapData.
REGISTER_TYPE(MapDataShop);

}  // namespace Data
