/*
 * Moves a text for a short time, then destroys or disables it. Activate enables the component,
 * which records the starting position, and only then calls the virtual Move; the end of its tween,
 * natural or not, leads to DieOrDeactivate. Disabling puts a FloatingText back where it started,
 * while BouncingText replaces both the movement and the clean-up.
 */
#include "hud/bars/FloatingText.h"

#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float HOP_TIME = 1.5f;
constexpr float HOP_SHRINK_TIME = 2;
constexpr float HOP_FADE_DELAY = 0.5f;
constexpr float HOP_FADE_TIME = 0.7f;

}  // namespace

void FloatingText::Describe(Fields<FloatingText>& fields) {
    fields.Add("_velocity", &FloatingText::_velocity).Add("timeToFade", &FloatingText::timeToFade);
}
REGISTER_TYPE(FloatingText);

void FloatingText::OnCreated() {
    _text = Get<Text>();
    _text->SetEnabled(false);
    SetEnabled(false);
}

void FloatingText::OnDeactivated() {
    if (Object().IsDestroyed()) return;
    _text->SetEnabled(false);
    // Only x and y are remembered, so a depth given for one use goes back to 0.
    Object().SetLocalPosition(Vec3(_startingPosition, 0));
    Object().SetActive(false);
}

void FloatingText::Activate(bool shouldDie) {
    Object().SetActive(true);
    if (!_text) return;
    _text->SetEnabled(true);
    SetEnabled(true);
    _shouldDie = shouldDie;
    Move();
}

void FloatingText::Activate(std::string text, bool shouldDie) {
    Get<Text>()->SetText(std::move(text));
    Activate(shouldDie);
}

void FloatingText::ActivateLocalized(std::string locKey, bool shouldDie) {
    Get<Text>()->SetTerm(std::move(locKey));
    Activate(shouldDie);
}

void FloatingText::SetColor(Color color) { Get<Text>()->color = color; }

void FloatingText::Move() {
    // _velocity is a distance, not a speed: by default 1 unit over 1 second. Both endings call
    // DieOrDeactivate, or a stopped label would stay out of its pool.
    Tweens::MoveLocal(Object(), Object().LocalPosition() + _velocity, timeToFade)
        ->Then(this, &FloatingText::DieOrDeactivate)
        ->IfStopped(this, &FloatingText::DieOrDeactivate);  // a won battle stops every tween
}

void FloatingText::DieOrDeactivate() {
    if (_shouldDie) {
        Object().Destroy();
    } else {
        SetEnabled(false);
    }
}

void BouncingText::Describe(Fields<BouncingText>& fields) {
    fields.Base<FloatingText>()
        .Add("_maxHeight", &BouncingText::_maxHeight)
        .Add("_maxWidth", &BouncingText::_maxWidth)
        .Add("_minWidth", &BouncingText::_minWidth)
        .Add("_endScale", &BouncingText::_endScale);
}
REGISTER_TYPE(BouncingText);

void BouncingText::OnDeactivated() {
    // The list is emptied first, because stopping the path calls DieOrDeactivate, which may lead
    // back here.
    for (const auto& tween : std::exchange(_tweens, {})) Tweens::Stop(tween);
}

void BouncingText::Move() {
    const float roll = Random::Looks().Range(-_maxWidth, _maxWidth);
    // Keeps the side but enforces the minimum: with the default widths a roll of -0.2 gives -0.5,
    // and 1.5 stays.
    const float width = Math::Sign(roll) * std::max(std::abs(roll), _minWidth);
    const float height = Random::Looks().Range(_maxHeight / 2, _maxHeight);
    const Vec3 start(Vec2(Object().Position()), 0);

    // The text has faded out after 0.5 + 0.7 = 1.2 s, before the hop lands at 1.5 s. The end of
    // the hop also cuts off the shrinking, which is set for 2 s.
    _tweens = {
        Tweens::Path(Object(), {start + Vec3(width / 2, height, 0), start + Vec3(width, 0, 0)}, HOP_TIME)
            ->Then(this, &BouncingText::DieOrDeactivate)
            ->IfStopped(this, &BouncingText::DieOrDeactivate),
        Tweens::Scale(Object(), _endScale, HOP_SHRINK_TIME),
        Tweens::Fade(_text, 0, HOP_FADE_TIME)->Delayed(HOP_FADE_DELAY),
    };
}
