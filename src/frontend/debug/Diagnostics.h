#pragma once

#include "platform/scene/Component.h"

class AudioSource;

/// Logs the interface's selection in every frame.
class DebugCheckSelectedObject : public Component {
    void OnUpdate() override;
};

/// Logs how many pegs were hit between one thrown bomb and the next.
class CountPegsHit : public Component {
public:
    int count = 0;

private:
    void OnActivated() override;
};

/// Lets the up and down keys try a sound at other pitches.
class AudioPitchUp : public Component {
public:
    static void Describe(Fields<AudioPitchUp>& fields);

    float PitchUpAmount = 0.25f;

private:
    void OnUpdate() override;

    void PlayShifted(float shift);

    Ref<AudioSource> _audioSource;
};

/// Fills its object's mesh with a square, to check a material.
class MeshShapeTest : public Component {
    void OnFirstRun() override;
};

/// Draws plain lines from a map node to its children.
class MapNodeDebugRenderer : public Component {
    void OnFirstRun() override;
};

namespace NubbinDebug {

/// In a debug build, outlines the space that a board's layout may fill.
class DebugDisplayPegBoundaries : public Component {
public:
    static void Describe(Fields<DebugDisplayPegBoundaries>& fields);

    /// Half the width and half the height.
    float xBoundary = 8;
    float yBoundary = 5.6f;
    float yOffset = -2.12f;
    Vec2 spawnPointOffset{0, -1.5f};
    Vec2 orbSpawnPoint{0, 4};
    std::vector<Vec2> alternateSpawns;
    std::vector<Vec2> bottomBumperPositions{{-5.5f, -8}, {-2, -8}, {2, -8}, {5.5f, -8}};
    float bottomBumperSize = 0;
    /// Counted when the guides are drawn.
    int numPegs = 0;

private:
    void OnCreated() override { SetEnabled(Application::IS_DEBUG_BUILD); }
    void OnFirstRun() override;
};

}  // namespace NubbinDebug
