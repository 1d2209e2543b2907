/*
 * Shows a question or exclamation mark and makes it bob. The text's height at creation is the
 * centre of the swing, and updates move the mark around it only while the text is active.
 * ShowEmote may start a timer that ends in HideEmote.
 */
#include "battle/flow/Emoter.h"

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/text/Text.h"

namespace {
/// Radians a second.
constexpr double BOB_SPEED = 2;
}  // namespace

void Emoter::Describe(Fields<Emoter>& fields) {
    fields.Add("_emoteText", &Emoter::_emoteText).Add("_exclaimHeight", &Emoter::_exclaimHeight);
}
REGISTER_TYPE(Emoter);

void Emoter::OnCreated() { _emoteStartHeight = _emoteText->Object().Position().y; }

void Emoter::ShowEmote(Emote emote, float duration) {
    if (duration > 0) Run(HideAfter(duration));
    if (emote != Emote::QUESTION && emote != Emote::EXCLAMATION) {
        Log::Warning("Unsupported Emote requested: {}", EnumName(emote));
        return;
    }
    _emoteText->SetText(emote == Emote::QUESTION ? "?" : "!");
    _emoteText->Object().SetActive(true);
}

void Emoter::HideEmote() { _emoteText->Object().SetActive(false); }

Routine Emoter::HideAfter(float seconds) {
    co_await Seconds(seconds);
    HideEmote();
}

void Emoter::OnUpdate() {
    if (!_emoteText->IsActiveAndEnabled()) return;
    SceneObject& mark = _emoteText->Object();
    const auto bob = static_cast<float>(std::sin(BOB_SPEED * Time::Now()));
    // Height is computed afresh from the stored start, so the swing can't drift. With
    // _exclaimHeight at 0.2 the mark stays within 0.2 of its start and takes about 3.14 seconds a
    // cycle. A y set elsewhere is overwritten, while x is kept.
    mark.SetPosition(Vec2(mark.Position().x, _emoteStartHeight + _exclaimHeight * bob));
}
