/*
 * Checks a mesh's triangles and hands them to the painter in a single colour.
 */
#include "platform/render/Mesh.h"

#include "platform/content/Fields.h"
#include "platform/render/Painter.h"

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("vertices", &Mesh::vertices).Add("uvs", &Mesh::uvs).Add("triangles", &Mesh::triangles);
}

void Mesh::Draw(Painter& painter, const Sprite* picture, Color color) const {
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
    // The painter looks vertices up by these numbers without a check of its own.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw std::invalid_argument("The triangles of a mesh do not match its vertices");
    }
    std::vector<Vertex> corners;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A vertex without a uv takes the middle of the picture.
        const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2(0.5f);
        // Mesh uvs count upward, the painter's downward.
        corners.push_back({vertices[i], {uv.x, 1 - uv.y}, color});
    }
    painter.DrawTriangles(picture, corners, triangles);
}
