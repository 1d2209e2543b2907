#pragma once

#include "run/data/MapData.h"

namespace Data {

/// A shop.
class MapDataShop : public MapData {
public:
    SceneType GetSceneType() const override { return SceneType::STORE; }
};

}  // namespace Data
