/*
 * Mirrors the draw pile as a column of images and carries the drawn one into the slot. A shuffle
 * drops the column, rebuilds it from the deck while it is down, and pulls it up again. A draw
 * takes the last image, lifts the column by its height, and then moves and scales the image into
 * place. Between those two points the image is _nextOrb, and it becomes _currentOrb on arrival.
 * Firing or discarding shrinks and destroys it. The steps are chained by tween callbacks, and the
 * class-wide flags tell others when a shuffle or draw is under way.
 */
#include "hud/deck/DeckInfoManager.h"

#include "battle/attacks/Attack.h"
#include "battle/flow/BattleController.h"
#include "common/ObjectPoolerDict.h"
#include "hud/deck/UpcomingOrbDisplay.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "run/deck/DeckManager.h"

namespace {

/// The column has risen this many seconds before the drawn orb has grown to its size.
constexpr float BALL_DRAW_ANIM_SHORTCUT = 0.1f;
/// The scale of the image in the slot.
constexpr float ACTIVE_ORB_DISPLAY_HEIGHT = 0.85f;
/// The room that the plunger makes for each orb.
constexpr float ORB_SPRITE_OFFSET = 0.875f;
constexpr float FRAME_MASK_GROW_TIME = 0.35f;
constexpr int HIGHEST_LEVEL = 3;

}  // namespace

void DeckInfoManager::Describe(Fields<DeckInfoManager>& fields) {
    fields.Add("plungeTargetY", &DeckInfoManager::plungeTargetY)
        .Add("plungeDropTime", &DeckInfoManager::plungeDropTime)
        .Add("plungePullTime", &DeckInfoManager::plungePullTime)
        .Add("moveAndScaleActiveOrbTime", &DeckInfoManager::moveAndScaleActiveOrbTime)
        .Add("firedOrbScaleOutTime", &DeckInfoManager::firedOrbScaleOutTime)
        .Add("upcomingDisplayOrbFudgeFactor", &DeckInfoManager::upcomingDisplayOrbFudgeFactor)
        .Add("_orbLevelDisplaySprites", &DeckInfoManager::_orbLevelDisplaySprites)
        .Add("_displayObjectPrefab", &DeckInfoManager::_displayObjectPrefab)
        .Add("_topTransform", &DeckInfoManager::_topTransform)
        .Add("_plungerTransform", &DeckInfoManager::_plungerTransform)
        .Add("_currentOrbDisplayPos", &DeckInfoManager::_currentOrbDisplayPos)
        .Add("_deckManager", &DeckInfoManager::_deckManager)
        .Add("_ballInfoCanvas", &DeckInfoManager::_ballInfoCanvas)
        .Add("_plungerGraphic", &DeckInfoManager::_plungerGraphic)
        .Add("_currentOrbLevelRingRenderer", &DeckInfoManager::_currentOrbLevelRingRenderer);
}
REGISTER_TYPE(DeckInfoManager);

void DeckInfoManager::OnCreated() {
    // The tweens move this parent, and so the plunger and the images below it travel together.
    _plungerParent = _plungerTransform->Parent();
    _startingPlungerGraphicPosition = _plungerGraphic->LocalPosition();
    _ballWidgetPool = SceneObject::Create("InfoBoxPool", Object())->Add<ObjectPoolerDict>();
    available = true;
    // The last battle may have been left in the middle of either.
    animating = false;
    populatingDisplayOrb = false;
}

void DeckInfoManager::OnActivated() {
    Listen(DeckManager::onBallUsed, &DeckInfoManager::DrawNextOrb);
    Listen(DeckManager::onDeckShuffled, &DeckInfoManager::StartShuffleAnimation);
    Listen(BattleController::OnAttackStarted, &DeckInfoManager::HandleAttackStarted);
    Listen(BattleController::onOrbAttackEnded, &DeckInfoManager::UpdatePersistentInfo);
    Listen(BattleController::OnOrbDiscarded, &DeckInfoManager::HandleOrbDiscarded);
}

void DeckInfoManager::StartShuffleAnimation() {
    animating = true;
    Tweens::MoveY(_plungerParent, plungeTargetY, plungeDropTime)
        ->Eased(Ease::InOutSine)
        ->Then(this, &DeckInfoManager::PlungerPlungeComplete);
}

// Runs at the lowest point of the plunge, where the old images are swapped for the new ones.
void DeckInfoManager::PlungerPlungeComplete() {
    for (const auto& image : std::exchange(_displayOrbs, {})) image->Object().Destroy();

    // The column hangs below its parent, and is built from the bottom up.
    const auto& pile = _deckManager->shuffledDeck;
    // Room is reserved by count, so a pile of 4 starts at -3.5. The loop then stacks by the real
    // heights, and top ends at the upper edge of the last image.
    float top = -ORB_SPRITE_OFFSET * static_cast<float>(pile.size());
    _plungerGraphic->SetLocalPosition(_startingPlungerGraphicPosition + Vec2(0, top));
    for (const auto& orb : pile) {
        const Ref<Display> image = CreatePreviewSprite(orb);
        const float height = image->Height();
        // Half the height sets the image in the middle of its span: from -3.5, a height of 1 puts
        // it at -3, plus the fudge factor.
        image->Object().SetLocalPosition(Vec3(0, top + height / 2 + upcomingDisplayOrbFudgeFactor, 0));
        _displayOrbs.push_back(image);
        top += height;
    }

    // Solves for the parent height at which the column's upper edge meets _topTransform: with that
    // at 5 and top at 0.5, the parent goes to 4.5. Taller images thus leave the parent lower.
    Tweens::MoveY(_plungerParent, _topTransform->Position().y - top, plungePullTime)
        ->Eased(Ease::InOutSine)
        ->Then(this, &DeckInfoManager::ShuffleAnimComplete);
}

Ref<DeckInfoManager::Display> DeckInfoManager::CreatePreviewSprite(Ref<SceneObject> orb) {
    const Ref<Display> image = Instantiate(_displayObjectPrefab, {.parent = _plungerParent});
    image->Initialize(orb, _ballWidgetPool, _ballInfoCanvas);
    return image;
}

void DeckInfoManager::ShuffleAnimComplete() {
    // Cleared before the event, so that listeners already find the shuffle over.
    animating = false;
    onShuffleAnimComplete();
}

void DeckInfoManager::DrawNextOrb() {
    if (_displayOrbs.empty()) {
        // An orb that joined the pile after the shuffle has no image, but the board still waits to hear of it.
        populatingDisplayOrb = false;
        onActiveOrbScaleCompleted();
        return;
    }
    populatingDisplayOrb = true;
    // The pile was stacked in order, so its last orb is the topmost image.
    _nextOrb = _displayOrbs.back();
    _displayOrbs.pop_back();
    ShowLevelRing(*_nextOrb);

    // Rising by the height of the drawn image lifts it out of the tube and brings the upper edge
    // of the next one to where its own was.
    Tweens::MoveY(_plungerParent, _plungerParent->Position().y + _nextOrb->Height(),
                  BattleController::BALL_DRAW_ANIM_TIME - BALL_DRAW_ANIM_SHORTCUT)
        ->Eased(Ease::InOutSine)
        ->Then(this, &DeckInfoManager::BallDrawFinished);

    const Ref<SceneObject> frameMask = _nextOrb->mainOrbLevelFrameMask();
    frameMask->SetActive(true);
    Tweens::Scale(frameMask, frameMask->LocalScale(), FRAME_MASK_GROW_TIME)->From(0.0f);
}

void DeckInfoManager::ShowLevelRing(const Display& drawn) {
    // Levels are held to 1 to 3 and picked by index, so level 5 uses sprite 2. An orb without an
    // attack gets the ring of level 2. The list needs three sprites, or at() throws.
    const int level = drawn.attack() ? Math::Clamp(drawn.attack()->Level, 1, HIGHEST_LEVEL) : 2;
    _currentOrbLevelRingRenderer->sprite = _orbLevelDisplaySprites.at(level - 1);
}

void DeckInfoManager::BallDrawFinished() {
    if (!_nextOrb) return;
    onActiveOrbScaleStarted(_nextOrb);
    _nextOrb->StartTextCanvasFade();
    _nextOrb->PreSetActive();

    // Out of the tube, it no longer rises and plunges with the column.
    SceneObject& image = _nextOrb->Object();
    image.SetParent(Object());
    Tweens::Move(image, _currentOrbDisplayPos->Position(), moveAndScaleActiveOrbTime);
    // Move and scale take equally long, so one callback is enough to mark the end of both.
    Tweens::Scale(image, ACTIVE_ORB_DISPLAY_HEIGHT, moveAndScaleActiveOrbTime)
        ->Then(this, &DeckInfoManager::EndCurrentOrbScale);
}

void DeckInfoManager::EndCurrentOrbScale() {
    if (!_nextOrb) return;
    // The old image must go before _currentOrb is overwritten, or nothing would refer to it any
    // more and it would stay in the slot.
    DisableCurrentOrb();
    _currentOrb = std::exchange(_nextOrb, nullptr);
    _currentOrb->SetActive();
    _currentOrb->Get<Animator>()->speed = 1;
    // Listeners run while populatingDisplayOrb is still set, unlike in the empty case of
    // DrawNextOrb.
    onActiveOrbScaleCompleted();
    populatingDisplayOrb = false;
}

void DeckInfoManager::HandleAttackStarted() {
    // From a persist level of 0 upwards the orb keeps its place, and UpdatePersistentInfo
    // refreshes its image after the attack.
    if (BattleController::currentBallPersistLevel < 0) ShrinkCurrentOrb(firedOrbScaleOutTime);
}

void DeckInfoManager::HandleOrbDiscarded() { ShrinkCurrentOrb(firedOrbScaleOutTime / 2); }

void DeckInfoManager::ShrinkCurrentOrb(float seconds) {
    if (!_currentOrb) return;
    // Stops an earlier shrink, so that two tweens don't drive the same scale.
    Tweens::Stop(_currentOrb->Object());
    Tweens::Scale(_currentOrb->Object(), 0.0f, seconds)->Then(this, &DeckInfoManager::DisableCurrentOrb);
}

// Called both when a shrink ends and when the next orb arrives, whichever comes first; an empty
// slot is left alone.
void DeckInfoManager::DisableCurrentOrb() {
    if (!_currentOrb) return;
    // The callback of a shrink goes by _currentOrb, not by the image it shrank. Left running, it
    // could remove the orb that comes next.
    Tweens::Stop(_currentOrb->Object());
    std::exchange(_currentOrb, nullptr)->Object().Destroy();
}

void DeckInfoManager::UpdatePersistentInfo(int persistLevel) {
    if (_currentOrb) _currentOrb->UpdatePersistentOrb(persistLevel);
}
