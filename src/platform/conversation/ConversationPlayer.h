#pragma once

#include <map>

#include "platform/content/Call.h"
#include "platform/conversation/Conversation.h"
#include "platform/scene/Component.h"

/// Plays conversations. It sits on the same object as their host and draws nothing: a view shows `Line` and `Answers`,
/// and calls `Choose`. One conversation plays at a time; going inactive abandons it without `OnEnded`.
class ConversationPlayer : public Component {
public:
    static void Describe(Fields<ConversationPlayer>& fields);
    /// The player that is in a conversation, if any.
    static Ref<ConversationPlayer> Current() { return _current; }

    /// Starts the conversation asset of that name and plays it up to its first answers or wait.
    void Start(std::string_view title);
    /// Takes one of `Answers`. Any other index does nothing.
    void Choose(int index);
    void RefreshAnswers();
    void Receive(std::string_view message);

    /// The latest line and the answers on offer, translated and with their variables filled in.
    const std::string& Line() const { return _line; }
    const std::vector<std::string>& Answers() const { return _answers; }

    Event<const std::string&> OnLine;
    /// Also raised when the answers go away.
    Event<> OnAnswersChanged;
    BoundEvent<> OnEnded;

private:
    enum class State { IDLE, RUNNING, OFFERING, WAITING };

    void OnUpdate() override;
    void OnDeactivated() override { Abandon(); }

    void PlayFrom(Conversation::Place place);
    void PlayStep();
    void Perform(const Conversation::Say& say);
    void Perform(const Conversation::Ask& ask);
    void Perform(const Conversation::Hook& hook);
    void Perform(const Conversation::Assign& assign);
    void Perform(const Conversation::Await& await);
    void Perform(const Conversation::Jump& jump);
    void Offer(std::vector<Conversation::Answer> answers);
    void End();
    void Abandon();

    static inline Ref<ConversationPlayer> _current;

    Ref<Conversation> _conversation;
    State _state = State::IDLE;
    Conversation::Place _place = 0;
    std::string _line;
    bool _isLineUnread = false;
    /// The answers at this point, whatever their conditions; then those on offer, and where each leads.
    std::vector<Conversation::Answer> _candidates;
    std::vector<std::string> _answers;
    std::vector<Conversation::Place> _answerPlaces;
    std::string _awaited;
    /// The messages since the last answer, each with the frame in which it came.
    std::map<std::string, std::int64_t> _received;
};
