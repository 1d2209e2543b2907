/*
 * Writes small SVG drawings, runs the atlas packer on them as a separate process and checks the
 * index and pages that it leaves. Draw makes the input, Pack runs the tool and hands back its
 * complaints, and Index reads the result, so a test calls them in that order. They share nothing
 * but the files in the test's data folder.
 */
#include <fstream>
#include <map>
#include <set>

#include "platform/render/SpriteIndex.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// Runs the asset build's packer on drawings of the test's own.
class AtlasToolTest : public GameTest {
protected:
    void Draw(const std::string& name, const std::string& attributes, const std::string& shapes) const {
        fs::create_directories(DataFolder() / "art/things");
        std::ofstream(DataFolder() / "art/things" / (name + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">\n"
            << shapes << "</svg>";
    }

    /// What the tool complains of; empty when it succeeds.
    std::string Pack() const {
        const fs::path tool = Application::Options().assetFolder.parent_path() / "nubbin_atlas";
        // Changing into the data folder first makes the relative paths for drawings, output, cache
        // and errors land there.
        const std::string command =
            fmt::format("cd '{}' && XDG_CACHE_HOME=cache '{}' art out 2>errors", DataFolder().string(), tool.string());
        if (std::system(command.c_str()) == 0) return "";
        std::ifstream errors(DataFolder() / "errors");
        return {std::istreambuf_iterator<char>(errors), {}};
    }

    std::vector<SpriteEntry> Index() const {
        std::ifstream file(DataFolder() / "out" / SpriteEntry::INDEX_FILE);
        return {std::istream_iterator<SpriteEntry>(file), {}};
    }
};

TEST_F(AtlasToolTest, TrimsReducesAndFollowsChanges) {
    Draw("dot", "viewBox='0 0 96 96'", "<rect x='20' y='30' width='56' height='8'/>");
    Draw("gone", "viewBox='0 0 8 8'", "");
    ASSERT_EQ(Pack(), "");
    const SpriteEntry before = Index().at(0);
    // The rectangle spans 20 to 76 by 30 to 38. A margin of 4 on all sides gives a box at (16, 26)
    // of 64 by 16, and the last copy is an eighth as wide: 64 / 8 = 8.
    EXPECT_THAT(before.content, testing::FieldsAre(16, 26, 64, 16));
    EXPECT_EQ(before.copies.back().width, 8);

    Draw("dot", "viewBox='0 0 96 96'", "<rect width='96' height='96'/>");
    fs::remove(DataFolder() / "art/things/gone.svg");
    ASSERT_EQ(Pack(), "");
    ASSERT_EQ(Index().size(), 1U);
    // The rectangle now fills the drawing, so the margin stops at its edge: 96, not 104.
    EXPECT_EQ(Index()[0].content.width, 96);
    EXPECT_TRUE(fs::exists(DataFolder() / "out" / Index()[0].page));
    EXPECT_FALSE(fs::exists(DataFolder() / "out" / before.page));
}

TEST_F(AtlasToolTest, GivesEachFigureAPageOfItsOwnAndPacksTheRestTogether) {
    const std::string parts =
        "<g id='body' data-pivot='0 0'><rect width='40' height='80'/></g>"
        "<g id='head' data-pivot='0 0' data-parent='body'><rect x='40' width='40' height='80'/></g>";
    for (const char* name : {"ant", "bee"}) Draw(name, "viewBox='0 0 80 80'", parts);
    for (const char* name : {"cup", "dot"}) Draw(name, "viewBox='0 0 80 80'", "<rect width='80' height='80'/>");
    ASSERT_EQ(Pack(), "");

    std::map<std::string, std::set<std::string>> pages;
    for (const SpriteEntry& entry : Index()) {
        // A part's name is cut back to its drawing's, so both parts of a figure fall into one set.
        // Without a separator, find returns npos and substr keeps the whole name.
        pages[entry.name.substr(0, entry.name.find(SpriteEntry::PART_SEPARATOR))].insert(entry.page);
    }
    ASSERT_EQ(pages.size(), 4U);
    for (const auto& [drawing, itsPages] : pages) EXPECT_EQ(itsPages.size(), 1U) << drawing;
    EXPECT_EQ(pages["things/cup"], pages["things/dot"]);
    const std::set<std::string> all{*pages["things/ant"].begin(), *pages["things/bee"].begin(),
                                    *pages["things/cup"].begin()};
    EXPECT_EQ(all.size(), 3U) << "neither figure shares a page";
}

TEST_F(AtlasToolTest, NamesEveryBrokenDrawingWithItsLine) {
    Draw("unclosed", "viewBox='0 0 8 8'", "<g>");
    Draw("sizeless", "", "");
    Draw("orphan", "viewBox='0 0 8 8'", "<g id='arm' data-pivot='1 1' data-parent='body'/>");
    Draw("shadowed", "viewBox='0 0 8 8'", "<filter><feDropShadow/></filter>");
    const std::string errors = Pack();
    for (const char* place : {"unclosed.svg:2", "sizeless.svg:1", "orphan.svg:2", "shadowed.svg:2"}) {
        EXPECT_THAT(errors, testing::HasSubstr(place));
    }
}

}  // namespace
