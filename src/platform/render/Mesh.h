#pragma once

#include <vector>

#include "platform/core/Math.h"

class Painter;
class Sprite;
template <class T>
class Fields;

/// Flat triangles.
struct Mesh {
    static void Describe(Fields<Mesh>& fields);

    /// With no picture the triangles are plain colour.
    void Draw(Painter& painter, const Sprite* picture, Color color) const;

    std::vector<Vec2> vertices;
    /// One for each vertex, from (0, 0) at the picture's bottom left to (1, 1) at its top right.
    std::vector<Vec2> uvs;
    /// Three vertex numbers make a triangle.
    std::vector<int> triangles;
};
