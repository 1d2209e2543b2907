#pragma once

#include "platform/content/Node.h"

/// Throws a `ContentError` unless the node is a known term, or a wording for every language of the game.
void CheckConversationText(const Node& text);

/// The text in the current language.
std::string TranslateConversationText(const Node& text);
