#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Takes the first character off `text`, which is not empty. A broken sequence gives a question mark.
char32_t TakeFirst(std::string_view& text);

void Append(std::string& text, char32_t code);

}  // namespace Utf8
