#pragma once

#include <span>

#include "board/pegs/LongPeg.h"

/// Builds the long pegs of one rail, and holds what they all share.
class BezierMeshGenerator : public Component {
public:
    static constexpr int PEG_COLLIDER_LAYER = 15;

    static void Describe(Fields<BezierMeshGenerator>& fields);

    /// Makes one child for each two neighbouring positions. A normal reaches from the rail's middle to its edge.
    void GenerateMeshArray(std::span<const Vec2> positions, std::span<const Vec2> normals);

    Ref<LongPeg> longPegPrefab;
    Ref<SceneObject> pegTextPrefab;
    Ref<Material> activeMaterial;
    Ref<Material> refreshMaterial;
    Ref<Material> critMaterial;
    Ref<Material> destroyedMaterial;
    Ref<PhysicsMaterial> physicsMaterial;
    float timeToDisappear = 0.5f;
    Ref<Relics::RelicManager> relicManager;
    LongPeg::LongPegColors colors;
    float damageMultiplier = 1;
    Ref<Sprite> resetSprite;
    Ref<Sprite> critSprite;

private:
    /// The corners of a piece that runs from west to east.
    struct Quad {
        Vec2 sw, nw, se, ne;
    };

    void GenerateMesh(const Quad& quad);
    void Shape(SceneObject& piece, const Quad& quad) const;
};
