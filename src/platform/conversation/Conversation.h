#pragma once

#include <variant>

#include "platform/content/Asset.h"
#include "platform/content/Node.h"
#include "platform/conversation/Expression.h"

/// A branching text with answers, conditions and calls into the game; docs/content/conversations.md says how to write
/// one. Loading checks the script and flattens it into steps for a `ConversationPlayer`.
class Conversation : public Asset {
public:
    /// An index into the steps. Past the last one the conversation is over.
    using Place = std::size_t;

    /// A text is a map from language code to wording, or from `term` to a term of the string tables.
    struct Say {
        Node text;
    };
    struct Answer {
        Node text;
        Expression condition;
        Place next;
    };
    struct Ask {
        std::vector<Answer> answers;
    };
    struct Hook {
        /// None for a method of the host.
        Ref<Asset> asset;
        Node method;
        Node arguments;
    };
    struct Assign {
        std::string variable;
        Expression value;
    };
    struct Await {
        std::string message;
    };
    /// Goes to one of its targets, at random, unless there is a condition and it holds.
    struct Jump {
        std::vector<Place> targets;
        Expression unless;
    };
    using Step = std::variant<Say, Ask, Hook, Assign, Await, Jump>;

    static void Describe(Fields<Conversation>& fields);

    const std::vector<Step>& Steps() const { return _steps; }
    /// The lone answer under a line that has no others.
    const Node& ContinueText() const { return _continue; }

private:
    void OnLoaded() override;

    /// The type of the component, beside the player, whose methods the script may call.
    Node _host;
    /// The assets whose methods it may call.
    std::vector<Ref<Asset>> _hooks;
    Node _continue;
    Node _script;
    std::vector<Step> _steps;
};
