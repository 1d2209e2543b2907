#include <fstream>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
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

/// A built picture, and how many cells of a row it takes.
struct Picture {
    std::string name;
    int span = 1;
};

/// A wide picture, such as a strip of scenery, takes as many cells as it needs to be seen, up to a whole row.
int SpanOf(const SpriteEntry& entry) {
    const float aspect = static_cast<float>(entry.width) / static_cast<float>(std::max(entry.height, 1));
    return std::clamp(static_cast<int>(aspect / (PICTURE_WIDTH / PICTURE_HEIGHT)), 1, COLUMNS);
}

/// The built pictures by their first folder, in the order of the index. A figure counts once, whole.
std::map<std::string, std::vector<Picture>> PicturesByFolder() {
    std::ifstream index(Application::Options().assetFolder / "art" / SpriteEntry::INDEX_FILE);
    std::map<std::string, std::vector<Picture>> folders;
    for (SpriteEntry entry; index >> entry;) {
        if (entry.name.find(SpriteEntry::PART_SEPARATOR) != std::string::npos) continue;
        folders[entry.name.substr(0, entry.name.find('/'))].push_back({entry.name, SpanOf(entry)});
    }
    return folders;
}

/// Shows the picture centred in its cells, as large as fits, with its name below.
void Show(Studio& studio, Ref<SceneObject> page, const Picture& picture, int column, int row) {
    const float span = static_cast<float>(picture.span);
    const Vec2 centre{(static_cast<float>(column) + span / 2 - COLUMNS / 2.0f) * CELL_WIDTH,
                      ((ROWS - 1) / 2.0f - static_cast<float>(row)) * CELL_HEIGHT};
    const float labelSpace = LABEL_SIZE * 1.5f;
    const float width = span * CELL_WIDTH - (CELL_WIDTH - PICTURE_WIDTH);

    const auto shown = studio.Place(fmt::format("Picture: {{ sprite: \"{}\" }}", picture.name));
    const Bounds bounds = shown->Get<SpriteRenderer>()->sprite->LocalBounds();
    const Vec2 size = bounds.Size();
    const float scale = std::min({width / size.x, PICTURE_HEIGHT / size.y, LARGEST_ENLARGEMENT});
    shown->SetParent(page);
    shown->SetLocalScale(scale);
    shown->SetPosition(centre + Vec2(0, labelSpace / 2) - bounds.Center() * scale);

    const auto label = studio.Place(
        fmt::format("Label: {{ components: {{ Text: {{ text: \"{}\", size: {}, outline: 0.08, sortingOrder: 1 }} }} }}",
                    picture.name.substr(picture.name.find('/') + 1), LABEL_SIZE));
    // A long name shrinks to its cells rather than run into its neighbours'.
    const auto text = label->Get<Text>();
    if (text->PreferredWidth() > width) text->SetSize(LABEL_SIZE * width / text->PreferredWidth());
    label->SetParent(page);
    label->SetPosition(centre - Vec2(0, (CELL_HEIGHT - labelSpace) / 2));
}

/// Contact sheets of every picture, a folder at a time, for judging the art side by side.
const ScreenTour ART("art-sheets", [](Studio& studio) {
    studio.Place("Camera: { position: [0, 0, -10], components: { Camera: { size: 12, backgroundColor: night } } }");
    for (const auto& [folder, pictures] : PicturesByFolder()) {
        int pageNumber = 1;
        int column = 0;
        int row = 0;
        auto page = studio.Place("Page: {}");
        const auto snap = [&] {
            studio.Step();
            studio.Snap(fmt::format("art-{}-{}", folder, pageNumber++));
            page->Destroy();
            page = studio.Place("Page: {}");
        };
        for (const Picture& picture : pictures) {
            if (column + picture.span > COLUMNS) {
                column = 0;
                ++row;
            }
            if (row == ROWS) {
                snap();
                row = 0;
            }
            Show(studio, page, picture, column, row);
            column += picture.span;
        }
        snap();
        page->Destroy();
    }
});

}  // namespace
