#pragma once

#include "platform/scene/Component.h"

namespace RuntimeBuildscenes {

/// One scene of the build order.
struct BuildSceneRecord {
    bool IsLoaded() const;
    std::string ToString() const;

    std::string name;
    int buildIndex = 0;
    /// The content file that holds it.
    std::string path;
};

namespace BuildScenes {
std::vector<BuildSceneRecord> Records();
}

/// Writes the build order of the scenes into its text.
class ListSceneNamesInUiText : public Component {
    void OnCreated() override;
};

}  // namespace RuntimeBuildscenes
