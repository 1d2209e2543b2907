/*
 * Runs a conversation's steps as a state machine. `Start` and `Choose` enter `PlayFrom`, which
 * performs steps until one of them leaves `RUNNING`: an offer waits for `Choose`, an await waits
 * until `OnUpdate` finds its message, and the end returns to `IDLE`.
 */
#include "platform/conversation/ConversationPlayer.h"

#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/conversation/ConversationText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace {

// Jumps that lead back to each other without an offer or a wait would otherwise never let the
// frame finish.
constexpr int MOST_STEPS_WITHOUT_A_PAUSE = 10'000;

ConversationVariables& Variables() { return Service<ConversationVariables>(); }
std::string Wording(const Node& text) { return Variables().FillIn(TranslateConversationText(text)); }

/// Every other step waits until the line before it has been read.
bool MayFollowUnreadLine(const Conversation::Step& step) {
    return std::holds_alternative<Conversation::Ask>(step) || std::holds_alternative<Conversation::Jump>(step);
}

}  // namespace

void ConversationPlayer::Describe(Fields<ConversationPlayer>& fields) {
    fields.Add("OnEnded", &ConversationPlayer::OnEnded);
}
REGISTER_TYPE(ConversationPlayer);

void ConversationPlayer::Start(std::string_view title) {
    if (_current) _current->Abandon();
    _conversation = Content::Find<Conversation>(title);
    if (!_conversation) {
        Log::Error("There is no conversation \"{}\".", title);
        // Raises `OnEnded` although nothing began, so that whoever waits for the end is not left
        // waiting.
        return End();
    }
    // Set before the first step, so that a message sent by one of the hooks already reaches this
    // player.
    _current = this;
    PlayFrom(0);
}

void ConversationPlayer::Choose(int index) {
    if (_state != State::OFFERING || index < 0 || index >= std::ssize(_answers)) return;
    // A later wait must not be met by a message from before this choice.
    _received.clear();
    PlayFrom(_answerPlaces[index]);
}

void ConversationPlayer::RefreshAnswers() {
    if (_state != State::OFFERING) return;
    _answers.clear();
    _answerPlaces.clear();
    for (const Conversation::Answer& answer : _candidates) {
        if (answer.condition && !answer.condition(Variables()).AsBool()) continue;
        _answers.push_back(Wording(answer.text));
        _answerPlaces.push_back(answer.next);
    }
    if (_answers.empty()) {
        Log::Error("{} offers no answer after \"{}\".", _conversation->Name(), _line);
        // The place past the last step makes this answer end the conversation. It has no
        // condition, so the nested `RefreshAnswers` cannot end up here again.
        return Offer({{_conversation->ContinueText(), nullptr, _conversation->Steps().size()}});
    }
    OnAnswersChanged();
}

// A repeated message keeps the frame of its first arrival, as `emplace` does not overwrite.
void ConversationPlayer::Receive(std::string_view message) { _received.emplace(message, Time::FrameCount()); }

void ConversationPlayer::OnUpdate() {
    if (_state != State::WAITING) return;
    const auto message = _received.find(_awaited);
    // A message from this very frame is left for a later update, so it does not matter whether the
    // sender or the player updates first.
    if (message == _received.end() || message->second == Time::FrameCount()) return;
    _received.erase(message);
    // `PlayStep` had already moved the place past the await.
    PlayFrom(_place);
}

void ConversationPlayer::PlayFrom(Conversation::Place place) {
    _place = place;
    _state = State::RUNNING;
    _isLineUnread = false;
    _answers.clear();
    OnAnswersChanged();

    for (int steps = 0; _state == State::RUNNING; ++steps) {
        if (steps == MOST_STEPS_WITHOUT_A_PAUSE) {
            Log::Error("{} goes round in circles.", _conversation->Name());
            return End();
        }
        PlayStep();
    }
}

void ConversationPlayer::PlayStep() {
    const auto& steps = _conversation->Steps();
    const bool isOver = _place >= steps.size();
    if (_isLineUnread && (isOver || !MayFollowUnreadLine(steps[_place]))) {
        // The answer leads to this same step. Choosing it goes through `PlayFrom`, which marks the
        // line as read, so the step is then performed.
        Offer({{_conversation->ContinueText(), nullptr, _place}});
    } else if (isOver) {
        End();
    } else {
        // The place moves on before the step runs, so that a jump can overwrite it, and one whose
        // `unless` holds simply falls through.
        std::visit([this](const auto& step) { Perform(step); }, steps[_place++]);
    }
}

void ConversationPlayer::Perform(const Conversation::Say& say) {
    _line = Wording(say.text);
    _isLineUnread = true;
    OnLine(_line);
}

void ConversationPlayer::Perform(const Conversation::Ask& ask) { Offer(ask.answers); }

void ConversationPlayer::Perform(const Conversation::Hook& hook) {
    Entity& target = hook.asset ? static_cast<Entity&>(*hook.asset) : Object();
    Call(target, hook.method, hook.arguments, {})();
}

void ConversationPlayer::Perform(const Conversation::Assign& assign) {
    Variables().Set(assign.variable, assign.value(Variables()));
}

void ConversationPlayer::Perform(const Conversation::Await& await) {
    _awaited = await.message;
    _state = State::WAITING;
}

void ConversationPlayer::Perform(const Conversation::Jump& jump) {
    if (jump.unless && jump.unless(Variables()).AsBool()) return;
    const int count = static_cast<int>(jump.targets.size());
    _place = jump.targets[count == 1 ? 0 : Random::Range(0, count)];
}

void ConversationPlayer::Offer(std::vector<Conversation::Answer> answers) {
    _candidates = std::move(answers);
    _state = State::OFFERING;
    RefreshAnswers();
}

void ConversationPlayer::End() {
    // Going idle comes first, so that a listener may start the next conversation without having it
    // abandoned here.
    Abandon();
    OnEnded();
}

void ConversationPlayer::Abandon() {
    _state = State::IDLE;
    _answers.clear();
    _received.clear();
    // A player that is not the current one also gets here when it goes inactive, and must not
    // unseat the other.
    if (_current == this) _current = nullptr;
}
