/*
 * Passes calls from the game on to the shared variables, which need no player, and to the current
 * player if there is one.
 */
#include "platform/conversation/Conversations.h"

#include "platform/conversation/ConversationPlayer.h"
#include "platform/core/Service.h"

namespace Conversations {

void SetVariable(std::string_view name, ConversationValue value) {
    Service<ConversationVariables>().Set(name, std::move(value));
}

ConversationValue GetVariable(std::string_view name) { return Service<ConversationVariables>().Get(name); }

void RefreshAnswers() {
    if (const auto player = ConversationPlayer::Current()) player->RefreshAnswers();
}

void Send(std::string_view message) {
    // Without a player the message is dropped, not kept for a later conversation.
    if (const auto player = ConversationPlayer::Current()) player->Receive(message);
}

}  // namespace Conversations
