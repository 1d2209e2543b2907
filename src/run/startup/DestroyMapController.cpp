/*
 * Empties two static run references on activation, then destroys the map controller's object if
 * there is one.
 */
#include "run/startup/DestroyMapController.h"

#include "run/data/StaticGameData.h"
#include "world/map/MapController.h"

REGISTER_TYPE(DestroyMapController);

void DestroyMapController::OnActivated() {
    StaticGameData::dataToLoad = nullptr;
    StaticGameData::currentNode = nullptr;
    if (const auto map = Map::MapController::instance) map->Object().Destroy();
}
