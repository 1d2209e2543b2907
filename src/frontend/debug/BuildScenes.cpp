/*
 * Reads the scene names from the content settings, pairs each with its position and file, and can
 * print the list into a text component.
 */
#include "frontend/debug/BuildScenes.h"

#include "platform/content/ContentLibrary.h"
#include "platform/text/Text.h"

namespace RuntimeBuildscenes {

// Compares positions, not names, so the record must come from the current build order.
bool BuildSceneRecord::IsLoaded() const { return Scenes::Active()->BuildIndex() == buildIndex; }

std::string BuildSceneRecord::ToString() const { return fmt::format("[{0}] \"{1}\" ({2})", buildIndex, name, path); }

std::vector<BuildSceneRecord> BuildScenes::Records() {
    std::vector<BuildSceneRecord> records;
    for (const Node& name : Content::Setting("scenes").Items()) {
        const Node* scene = Service<ContentLibrary>().FindScene(name.Text());
        // The size before the push is the scene's index. A name without a scene keeps its place,
        // with an empty path.
        records.push_back({name.Text(), static_cast<int>(records.size()), scene ? scene->Origin().file : ""});
    }
    return records;
}

REGISTER_TYPE(ListSceneNamesInUiText);

void ListSceneNamesInUiText::OnCreated() {
    std::string lines;
    for (const auto& record : BuildScenes::Records()) lines += record.ToString() + "\n";
    Get<Text>()->SetText(lines);
}

}  // namespace RuntimeBuildscenes
