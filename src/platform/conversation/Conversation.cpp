/*
 * Ties the fields of a conversation to its members and, once loaded, checks the continue text and
 * compiles the script into steps.
 */
#include "platform/conversation/Conversation.h"

#include "platform/content/Fields.h"
#include "platform/conversation/ConversationText.h"
#include "platform/conversation/ScriptCompiler.h"

void Conversation::Describe(Fields<Conversation>& fields) {
    fields.Add("host", &Conversation::_host)
        .Add("hooks", &Conversation::_hooks)
        .Add("continue", &Conversation::_continue)
        .Add("script", &Conversation::_script);
}
REGISTER_TYPE(Conversation);

void Conversation::OnLoaded() {
    if (!_script) return;  // a base for others
    // The player offers this text by itself after lines without answers, so no script can do
    // without it.
    if (!_continue) _script.Fail("expected the conversation to have a \"continue\" text");
    CheckConversationText(_continue);
    _steps = ScriptCompiler(_host, _hooks).Compile(_script);
}
