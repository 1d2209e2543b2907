/*
 * Builds a rail as a chain of four-cornered long pegs. Each pair of neighbouring positions,
 * widened by their normals, gives a Quad; GenerateMesh instantiates a peg from it, with Shape
 * fitting colliders, mesh and slime, and then hands over the shared materials and settings.
 */
#include "board/layouts/BezierMeshGenerator.h"

#include "board/pegs/PegSlime.h"
#include "platform/render/MeshRenderer.h"
#include "run/relics/RelicManager.h"

void BezierMeshGenerator::Describe(Fields<BezierMeshGenerator>& fields) {
    fields.Add("longPegPrefab", &BezierMeshGenerator::longPegPrefab)
        .Add("pegTextPrefab", &BezierMeshGenerator::pegTextPrefab)
        .Add("activeMaterial", &BezierMeshGenerator::activeMaterial)
        .Add("refreshMaterial", &BezierMeshGenerator::refreshMaterial)
        .Add("critMaterial", &BezierMeshGenerator::critMaterial)
        .Add("destroyedMaterial", &BezierMeshGenerator::destroyedMaterial)
        .Add("physicsMaterial", &BezierMeshGenerator::physicsMaterial)
        .Add("timeToDisappear", &BezierMeshGenerator::timeToDisappear)
        .Add("relicManager", &BezierMeshGenerator::relicManager)
        .Add("colors", &BezierMeshGenerator::colors)
        .Add("damageMultiplier", &BezierMeshGenerator::damageMultiplier)
        .Add("resetSprite", &BezierMeshGenerator::resetSprite)
        .Add("critSprite", &BezierMeshGenerator::critSprite);
}
REGISTER_TYPE(BezierMeshGenerator);

// Four positions make three pegs; none or one makes no peg. Neighbours use the same position and
// normal at their joint, so their edges meet without a gap.
void BezierMeshGenerator::GenerateMeshArray(std::span<const Vec2> positions, std::span<const Vec2> normals) {
    for (std::size_t east = 1; east < positions.size(); ++east) {
        const std::size_t west = east - 1;
        GenerateMesh({.sw = positions[west] - normals[west],
                      .nw = positions[west] + normals[west],
                      .se = positions[east] - normals[east],
                      .ne = positions[east] + normals[east]});
    }
}

void BezierMeshGenerator::GenerateMesh(const Quad& quad) {
    const auto shape = [&](SceneObject& piece) { Shape(piece, quad); };
    const auto peg = Instantiate(longPegPrefab, {.parent = Object(), .prepare = shape});
    peg->SetMaterials(activeMaterial, refreshMaterial, critMaterial, destroyedMaterial);
    peg->relicManager = relicManager;
    peg->DamageMultiplier = damageMultiplier;
    peg->pegTextPrefab = pegTextPrefab;
    // Initialize comes last, when the materials, relic manager, multiplier and text prefab are
    // already set.
    peg->Initialize(timeToDisappear, colors, resetSprite, critSprite);
}

void BezierMeshGenerator::Shape(SceneObject& piece, const Quad& quad) const {
    piece.SetTag(Object().Tag());
    piece.SetLayer(PEG_COLLIDER_LAYER);
    for (const auto& collider : piece.GetAllInChildren<PolygonCollider>(Search::INCLUDE_INACTIVE)) {
        // The collider's points go round the outline. The mesh's vertex order would make the
        // polygon cross itself.
        collider->SetPoints({quad.sw, quad.se, quad.ne, quad.nw});
        collider->SetMaterial(physicsMaterial);
    }

    const auto renderer = piece.Get<MeshRenderer>();
    renderer->material = activeMaterial;
    // The two triangles share the edge from nw to se and both wind clockwise; u runs from west to
    // east and v from south to north. Vertices, uvs and indices must be reordered together.
    renderer->mesh = {.vertices = {quad.sw, quad.nw, quad.se, quad.ne},
                      .uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                      .triangles = {0, 1, 2, 3, 2, 1}};

    if (const auto slime = piece.GetInChildren<Battle::PegBehaviour::LongPegSlimeBehaviour>(Search::INCLUDE_INACTIVE)) {
        const Vec2 center = renderer->LocalBounds().Center();
        Mesh& coat = slime->Get<MeshRenderer>()->mesh;
        // The slime gets its own copy of the peg's mesh, so that moving the corners below leaves
        // the peg's shape as it is.
        coat = renderer->mesh;
        // Corners are scaled about the centre of the peg's bounds: a scaleMod of 1 keeps the peg's
        // size, and 0.5 puts each corner halfway to the centre.
        for (Vec2& corner : coat.vertices) corner = Math::Mix(center, corner, slime->scaleMod);
    }
}
