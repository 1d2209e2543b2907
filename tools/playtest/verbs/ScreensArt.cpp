#include <fstream>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "playtest/verbs/Screens.h"

namespace {

constexpr int COLUMNS = 8;
constexpr int ROWS = 5;
/// The cells fill x ±16, which every shape of screen shows, and leave a margin above and below.
constexpr float CELL_WIDTH = 4;
constexpr float CELL_HEIGHT = 4.6f;
constexpr float PICTURE_WIDTH = 3.6f;
constexpr float PICTURE_HEIGHT = 3.4f;
/// A small picture is shown at most this much larger, so that its pixels still tell how it was drawn.
constexpr float LARGEST_ENLARGEMENT = 2;
constexpr float LABEL_SIZE = 0.55f;

/// The names of the built pictures by their first folder, in the order of the index. A figure counts once, whole.
std::map<std::string, std::vector<std::string>> PicturesByFolder() {
    std::ifstream index(Application::Options().assetFolder / "art" / SpriteEntry::INDEX_FILE);
    std::map<std::string, std::vector<std::string>> folders;
    for (SpriteEntry entry; index >> entry;) {
        if (entry.name.find(SpriteEntry::PART_SEPARATOR) != std::string::npos) continue;
        folders[entry.name.substr(0, entry.name.find('/'))].push_back(entry.name);
    }
    return folders;
}

Vec2 CellCentre(int cell) {
    const int column = cell % COLUMNS;
    const int row = cell / COLUMNS;
    return {(static_cast<float>(column) - (COLUMNS - 1) / 2.0f) * CELL_WIDTH,
            ((ROWS - 1) / 2.0f - static_cast<float>(row)) * CELL_HEIGHT};
}

/// Shows the picture centred in its cell, as large as fits, with its name below.
void Show(Studio& studio, Ref<SceneObject> page, const std::string& name, int cell) {
    const Vec2 centre = CellCentre(cell);
    const auto picture = studio.Place(fmt::format("Picture: {{ sprite: \"{}\" }}", name));
    const Bounds bounds = picture->Get<SpriteRenderer>()->sprite->LocalBounds();
    const Vec2 size = bounds.Size();
    const float scale = std::min({PICTURE_WIDTH / size.x, PICTURE_HEIGHT / size.y, LARGEST_ENLARGEMENT});
    const float labelSpace = LABEL_SIZE * 1.5f;
    picture->SetParent(page);
    picture->SetLocalScale(scale);
    picture->SetPosition(centre + Vec2(0, labelSpace / 2) - bounds.Center() * scale);

    const auto label = studio.Place(
        fmt::format("Label: {{ components: {{ Text: {{ text: \"{}\", size: {}, outline: 0.08, sortingOrder: 1 }} }} }}",
                    name.substr(name.find('/') + 1), LABEL_SIZE));
    label->SetParent(page);
    label->SetPosition(centre - Vec2(0, (CELL_HEIGHT - labelSpace) / 2));
}

/// Contact sheets of every picture, a folder at a time, for judging the art side by side.
const ScreenTour ART("art-sheets", [](Studio& studio) {
    studio.Place("Camera: { position: [0, 0, -10], components: { Camera: { size: 12, backgroundColor: night } } }");
    for (const auto& [folder, names] : PicturesByFolder()) {
        constexpr std::size_t PER_PAGE = COLUMNS * ROWS;
        for (std::size_t first = 0; first < names.size(); first += PER_PAGE) {
            const auto page = studio.Place("Page: {}");
            for (std::size_t i = first; i < std::min(names.size(), first + PER_PAGE); ++i) {
                Show(studio, page, names[i], static_cast<int>(i - first));
            }
            studio.Step();
            studio.Snap(fmt::format("art-{}-{}", folder, first / PER_PAGE + 1));
            page->Destroy();
        }
    }
});

}  // namespace
