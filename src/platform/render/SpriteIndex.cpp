/*
 * Writes and reads sprite entries as text, one to a line. Both directions must keep the same
 * fields in the same order, since nothing in the text labels them. Reading skips whitespace, so
 * the count of copies, not the line's end, closes an entry.
 */
#include "platform/render/SpriteIndex.h"

#include <iomanip>
#include <istream>
#include <ostream>

namespace {

// Begins with a space, so whoever writes a box puts none before it.
std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << ' ' << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height;
}

std::istream& operator>>(std::istream& in, PixelBox& box) { return in >> box.x >> box.y >> box.width >> box.height; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const SpriteEntry& entry) {
    // Quoting keeps a name with spaces whole and gives an empty one a token of its own.
    out << std::quoted(entry.name) << ' ' << std::quoted(entry.parentPart) << ' ' << std::quoted(entry.page) << ' '
        << entry.ownsPage << ' ' << entry.width << ' ' << entry.height << ' ' << entry.pixelsPerUnit;
    for (float number : entry.pivot) out << ' ' << number;
    for (float number : entry.borders) out << ' ' << number;
    out << entry.content << ' ' << entry.copies.size();
    for (const PixelBox& copy : entry.copies) out << copy;
    return out << '\n';
}

std::istream& operator>>(std::istream& in, SpriteEntry& entry) {
    in >> std::quoted(entry.name) >> std::quoted(entry.parentPart) >> std::quoted(entry.page) >> entry.ownsPage >>
        entry.width >> entry.height >> entry.pixelsPerUnit;
    for (float& number : entry.pivot) in >> number;
    for (float& number : entry.borders) in >> number;
    int copyCount = 0;
    in >> entry.content >> copyCount;
    // The caller may pass the same entry again, still holding the copies of the line before.
    entry.copies.clear();
    // An entry cut short leaves the stream failed, which ends the caller's loop before it is used.
    for (PixelBox copy; copyCount > 0 && in >> copy; --copyCount) entry.copies.push_back(copy);
    return in;
}
