/*
 * Converts between UTF-8 bytes and code points, one character at a time.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace {

constexpr int BITS_PER_FOLLOWER = 6;
constexpr unsigned FOLLOWER_MARK = 0x80;
constexpr unsigned FOLLOWER_BITS = 0x3F;

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // Drops the length mark from the lead byte. For three bytes the mask is 0x0F, so E2 82 AC
    // starts with 2 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, because it may start the next character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return U'?';
        code = code << BITS_PER_FOLLOWER | (static_cast<unsigned char>(text.front()) & FOLLOWER_BITS);
        text.remove_prefix(1);
    }
    return code;
}

void Utf8::Append(std::string& text, char32_t code) {
    const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // With two followers the shift gives 0x3FE0, and the cast to a byte leaves the mark 0xE0.
    const unsigned leadMark = followers == 0 ? 0 : 0xFF80u >> followers;
    text += static_cast<char>(leadMark | code >> (followers * BITS_PER_FOLLOWER));
    for (int i = followers - 1; i >= 0; --i) {
        text += static_cast<char>(FOLLOWER_MARK | (code >> (i * BITS_PER_FOLLOWER) & FOLLOWER_BITS));
    }
}
