#pragma once

#include "platform/conversation/ConversationVariables.h"

/// What the rest of the game can say to whichever conversation is playing. All of it is harmless when none is.
namespace Conversations {

/// Variables last as long as the application, across conversations.
void SetVariable(std::string_view name, ConversationValue value);
ConversationValue GetVariable(std::string_view name);

/// Works out the offered answers again, after variables have changed.
void RefreshAnswers();
/// A conversation that waits for this message goes on in a later frame.
void Send(std::string_view message);

}  // namespace Conversations
