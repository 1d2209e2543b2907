/*
 * Parses an SVG with expat into a flat list of elements in document order, each with its depth and
 * byte range, and makes pictures by cutting the source text at those ranges. The root's attributes
 * give the entry for the whole drawing; each direct child with both an id and a data-pivot gives a
 * part, whose entry starts as a copy of the whole's. Sizes and pivots stay in the drawing's own
 * units until ReadPictures refines every entry at the end. Problems found in the drawing end in
 * Fail, which throws with file and line.
 */
#include "Picture.h"

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr float LARGEST_SIDE = 8000;
/// What a screen 1080 pixels high shows of a unit, the camera showing 24 units from top to bottom.
constexpr float SCREEN_PIXELS_PER_UNIT = 45;
constexpr int LARGEST_REFINED_SIDE = 4096;

/// Scenery is drawn with few pixels to the unit. It is converted at the density of the screen, which keeps it as
/// sharp as the screen can show, and no larger: it is the biggest art that a room keeps on the device.
void Refine(SpriteEntry& entry) {
    if (entry.pixelsPerUnit >= SCREEN_PIXELS_PER_UNIT) return;
    // A drawing of 300 by 200 at 15 pixels per unit gets scale 3 and becomes 900 by 600 at 45,
    // which covers the same 20 units across.
    const float scale = SCREEN_PIXELS_PER_UNIT / entry.pixelsPerUnit;
    // A drawing that would grow too large keeps its own density instead of being scaled part of
    // the way: 2000 pixels at 15 per unit would become 6000, so it stays at 2000.
    if (scale * static_cast<float>(std::max(entry.width, entry.height)) > LARGEST_REFINED_SIDE) return;
    entry.width = static_cast<int>(std::lround(static_cast<float>(entry.width) * scale));
    entry.height = static_cast<int>(std::lround(static_cast<float>(entry.height) * scale));
    entry.pixelsPerUnit = SCREEN_PIXELS_PER_UNIT;
    // Pivot and borders are counted in pixels, so they must grow with the picture.
    for (float& pixels : entry.pivot) pixels *= scale;
    for (float& pixels : entry.borders) pixels *= scale;
}

/// A tag of the drawing with the bytes that it spans.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    // 0 for the root, 1 for its direct children, which are the only candidates for parts.
    int depth = 0;
    unsigned long line = 0;
    // Byte offsets into the SVG text; `end` lies one past the closing tag and is known only once
    // Close has run.
    size_t begin = 0;
    size_t end = 0;

    // An absent attribute reads as an empty one; callers that must tell them apart ask
    // `attributes` itself.
    std::string Attribute(const std::string& name) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? "" : found->second;
    }
};

/// A parsed SVG file.
class Drawing {
public:
    Drawing(const std::string& svg, const std::string& file) : _svg(svg), _file(file) {
        Parse();
        for (const Element& element : _elements) {
            if (element.tag == "feDropShadow") Fail(element.line, "the converter cannot draw feDropShadow");
        }
    }

    Picture Whole(const std::string& name) const {
        // A document that parsed without error has a root, and it was opened first.
        const Element& root = _elements.front();
        // A missing viewBox becomes four zeros, which the check on the sides then rejects.
        const auto viewBox = Numbers<4>(root, "viewBox").value_or(std::array<float, 4>{});
        const auto [left, top, width, height] = viewBox;
        if (left != 0 || top != 0 || std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
            Fail(root.line, "expected viewBox=\"0 0 W H\" with sides from 1 to 8000");
        }
        SpriteEntry entry;
        entry.name = name;
        entry.width = static_cast<int>(std::lround(width));
        entry.height = static_cast<int>(std::lround(height));
        entry.pivot = Numbers<2>(root, "data-pivot").value_or(std::array{width / 2, height / 2});
        entry.borders = Numbers<4>(root, "data-slice").value_or(entry.borders);
        entry.pixelsPerUnit = Numbers<1>(root, "data-ppu").value_or(std::array{entry.pixelsPerUnit})[0];
        if (entry.pixelsPerUnit <= 0) Fail(root.line, "expected data-ppu above 0");
        return {entry, _svg, _file};
    }

    std::vector<Picture> Parts(const SpriteEntry& figure) const {
        std::vector<Picture> parts;
        for (const Element& group : _elements) {
            if (!IsPart(group)) continue;
            CheckParents(group);
            // A part keeps the size and borders of its figure because its SVG keeps the same
            // viewBox. Only name, parent and pivot differ.
            SpriteEntry entry = figure;
            entry.name += SpriteEntry::PART_SEPARATOR + group.Attribute("id");
            entry.parentPart = group.Attribute("data-parent");
            // IsPart has made sure that the attribute exists, and malformed numbers throw, so
            // there is always a value here.
            entry.pivot = *Numbers<2>(group, "data-pivot");
            parts.push_back({entry, ShowingOnly(group), _file});
        }
        return parts;
    }

private:
    static bool IsPart(const Element& element) {
        return element.depth == 1 && element.attributes.contains("id") && element.attributes.contains("data-pivot");
    }

    // Walks from the part up to one without a parent. The part's own id is in `seen` from the
    // start, so with A under B and B under A the walk from A adds B, meets A again and fails.
    // Without this, code that follows parents might never end.
    void CheckParents(const Element& part) const {
        std::set<std::string> seen{part.Attribute("id")};
        for (std::string parent = part.Attribute("data-parent"); !parent.empty();) {
            const auto found = std::ranges::find_if(
                _elements, [&](const Element& other) { return IsPart(other) && other.Attribute("id") == parent; });
            if (found == _elements.end()) Fail(part.line, "data-parent \"" + parent + "\" is no part of this figure");
            if (!seen.insert(parent).second) Fail(part.line, "data-parent leads round in a circle");
            parent = found->Attribute("data-parent");
        }
    }

    /// The other elements move into <defs> and not out of the file, since the part may refer to their shapes.
    std::string ShowingOnly(const Element& part) const {
        std::string text;
        // How far the source has been copied. Direct children come in document order and do not
        // overlap, so this only moves forward.
        size_t done = 0;
        for (const Element& other : _elements) {
            if (other.depth != 1 || &other == &part) continue;
            text += _svg.substr(done, other.begin - done);
            text += "<defs>" + _svg.substr(other.begin, other.end - other.begin) + "</defs>";
            done = other.end;
        }
        // Takes in whatever follows the last wrapped element: the root's closing tag, and the part
        // itself if it came last.
        return text + _svg.substr(done);
    }

    template <size_t COUNT>
    std::optional<std::array<float, COUNT>> Numbers(const Element& element, const std::string& name) const {
        if (!element.attributes.contains(name)) return std::nullopt;
        std::istringstream in(element.Attribute(name));
        std::array<float, COUNT> numbers{};
        for (float& number : numbers) in >> number;
        std::string rest;
        // Too few numbers leave the stream failed, and anything left over is an error too, so "0 0
        // 100" and "0 0 100 50 px" are both refused for four numbers. Only white space separates
        // them; a comma fails.
        if (!in || in >> rest) Fail(element.line, "expected " + std::to_string(COUNT) + " number(s) in " + name);
        return numbers;
    }

    void Parse() {
        XML_SetUserData(_parser.get(), this);
        XML_SetElementHandler(
            _parser.get(),
            [](void* self, const char* tag, const char** pairs) { static_cast<Drawing*>(self)->Open(tag, pairs); },
            [](void* self, const char*) { static_cast<Drawing*>(self)->Close(); });
        // The last argument says that this is the entire document, so unclosed tags are reported
        // as errors.
        if (XML_Parse(_parser.get(), _svg.data(), static_cast<int>(_svg.size()), true) != XML_STATUS_OK) {
            Fail(XML_GetCurrentLineNumber(_parser.get()), XML_ErrorString(XML_GetErrorCode(_parser.get())));
        }
    }

    void Open(const char* tag, const char** pairs) {
        Element element;
        element.tag = tag;
        // Expat passes names and values in turn, ended by a null pointer.
        for (; *pairs; pairs += 2) element.attributes[pairs[0]] = pairs[1];
        // Read before this element is pushed, so it counts only the ancestors.
        element.depth = static_cast<int>(_open.size());
        element.line = XML_GetCurrentLineNumber(_parser.get());
        element.begin = XML_GetCurrentByteIndex(_parser.get());
        // An index, since pointers into `_elements` would not survive its growth.
        _open.push_back(_elements.size());
        _elements.push_back(std::move(element));
    }

    void Close() {
        // During this callback expat's position is that of the closing tag, so adding its length
        // gives the end of the element.
        _elements[_open.back()].end = XML_GetCurrentByteIndex(_parser.get()) + XML_GetCurrentByteCount(_parser.get());
        _open.pop_back();
    }

    [[noreturn]] void Fail(unsigned long line, const std::string& problem) const {
        throw std::runtime_error(_file + ":" + std::to_string(line) + ": error: " + problem);
    }

    std::string _svg;
    std::string _file;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _parser{XML_ParserCreate(nullptr), XML_ParserFree};
    std::vector<Element> _elements;
    // Indices of the elements not yet closed, innermost last.
    std::vector<size_t> _open;
};

}  // namespace

std::vector<Picture> ReadPictures(const std::string& name, const std::string& svg, const std::string& sourceFile) {
    const Drawing drawing(svg, sourceFile);
    const Picture whole = drawing.Whole(name);
    std::vector<Picture> pictures = drawing.Parts(whole.entry);
    // The whole drawing must come first, because Sheet::NameFor takes the front entry for it and
    // further ones as the sign of a figure.
    pictures.insert(pictures.begin(), whole);
    for (Picture& picture : pictures) Refine(picture.entry);
    return pictures;
}
