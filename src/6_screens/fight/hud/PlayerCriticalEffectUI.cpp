/*
 * Displays one kind of critical effect in one battleship room as a badge with a timer bar, plus
 * either a label or a row of pips. Build must come first, because it stores the kind and room that
 * every later query uses; Init then attaches the fight state and refreshes. RefreshUIState
 * recomputes timer, pips and visibility together, while Update moves only the timer. The state is
 * held weakly, so each query locks it and treats a vanished fight as having no effect.
 * BuildApearingSequence animates a temporary second widget and refreshes this one when it ends.
 */
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"

#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

const char* NameKey(CriticalEffectType _type) {
    switch (_type) {
        case CriticalEffectType::damages:
            return "velx.fight.critical.damages";
        case CriticalEffectType::breach:
            return "velx.fight.critical.breach";
        case CriticalEffectType::fire:
            return "velx.fight.critical.fire";
    }
    // Reached only by a value outside the three cases, which then gets the damages text.
    return "velx.fight.critical.damages";
}

}  // namespace

PlayerCriticalEffectUI::~PlayerCriticalEffectUI() = default;

void PlayerCriticalEffectUI::Build(CriticalEffectType _type, PlayerStatus::BattleshipRoom _room,
                                   bool _isLabelDisplayed) {
    criticalType = _type;
    battleshipRoom = _room;
    isLabelDisplayed = _isLabelDisplayed;
    // The three settings above are taken on every call, while the pieces are drawn on the first
    // one only.
    if (content != nullptr) return;
    Engine::GameObject& root = gameObject();
    root.AddComponent<Engine::CanvasGroup>();
    const Engine::Color danger = Palette::Colors().DefaultDanger();
    content = &WidgetKit::Rect(root, "Badge", {0, 0.5f}, {0, 0.5f}, {SIZE, SIZE}, {SIZE / 2, 0});
    WidgetKit::Image(*content, danger, true);
    WidgetKit::Image(WidgetKit::Fill(*content, "Inner", 2.0f), Palette::PANEL);
    // The kind's picture, clear of the timer along the badge's foot.
    Widgets::IconImage::On(
        WidgetKit::Rect(*content, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {ICON_SIZE, ICON_SIZE}, {0, 2}),
        CriticalEffectTypeExtensions::Icon(_type), danger);
    timerImage = &WidgetKit::Image(WidgetKit::Rect(*content, "Timer", {0, 0}, {1, 0}, {-4, 2}, {0, 3}),
                                   Palette::Colors().DefaultWarning());
    // fillAmount has an effect only on a Filled image. Zero keeps the bar empty until an effect
    // with a timer is found.
    timerImage->type = Engine::UIImage::Type::Filled;
    timerImage->fillAmount = 0.0f;
    label = &WidgetKit::Text(WidgetKit::Rect(root, "Label", {0, 0.5f}, {0, 0.5f}, {80, SIZE}, {SIZE + 44, 0}),
                             Tools::Internationalization::i18n::t(NameKey(_type)), 14, danger,
                             Engine::TextAlignment::Left);
    label->gameObject().SetActive(_isLabelDisplayed);
    // The pips start just right of the badge, in the space the label also uses, which is why
    // RefreshUIState counts them only when no label is displayed.
    counterHolder =
        &WidgetKit::Rect(root, "Counters", {0, 0.5f}, {0, 0.5f}, {0, SIZE}, {SIZE + 2, 0}, {0, 0.5f});
}

void PlayerCriticalEffectUI::Init(std::shared_ptr<BattleshipStateForFight> _battleship,
                                  PlayerStatus::Team _team) {
    team = _team;
    battleship = _battleship;
    // Dropped before the null test, so passing no battleship also stops listening to the previous
    // one.
    removedSubscription.Reset();
    if (_battleship) {
        // Only removals are listened to, and only those of this kind and room cause a refresh. A
        // newly added critical needs a call to RefreshUIState, such as the one at the end of the
        // appearing sequence.
        removedSubscription = _battleship->OnCriticalRemoved.Subscribe(
            [this](BattleshipStateForFight&, CriticalEffect& _effect) {
                if (_effect.Type() == criticalType && _effect.Room() == battleshipRoom) RefreshUIState();
            });
    }
    RefreshUIState();
}

CriticalEffect* PlayerCriticalEffectUI::FirstCriticalEffect() const {
    const auto fight = battleship.lock();
    return fight ? fight->GetFirstCriticalEffect(criticalType, battleshipRoom) : nullptr;
}

// The popup takes shared ownership while the fight returns a plain pointer, so this searches the
// fight's list for the shared_ptr holding that same effect. It gives null if the fight is gone or
// the effect is not in the list.
std::shared_ptr<CriticalEffect> PlayerCriticalEffectUI::FirstCriticalEffectHandle() const {
    const auto fight = battleship.lock();
    const CriticalEffect* first = FirstCriticalEffect();
    if (!fight || first == nullptr) return nullptr;
    for (const std::shared_ptr<CriticalEffect>& effect : fight->CriticalEffects()) {
        if (effect.get() == first) return effect;
    }
    return nullptr;
}

bool PlayerCriticalEffectUI::ShouldBeVisible() const {
    const auto fight = battleship.lock();
    // forceActive keeps the animated copy visible whatever the fight's count says.
    return forceActive || (fight && fight->GetCriticalEffectCount(criticalType, battleshipRoom) > 0);
}

void PlayerCriticalEffectUI::RefreshUIState() {
    if (timerImage != nullptr) {
        CriticalEffect* first = FirstCriticalEffect();
        timerImage->fillAmount = first != nullptr && first->HasTimer() ? first->TimerCompletion() : 0.0f;
    }
    // Pips are counted for fires only; the other kinds show the badge alone, however many there
    // are.
    if (criticalType == CriticalEffectType::fire && !isLabelDisplayed) RefreshCounters();
    alpha = ShouldBeVisible() ? 1.0f : 0.0f;
    if (auto* group = gameObject().GetComponent<Engine::CanvasGroup>()) {
        // An invisible group would still catch pointers, so interaction is switched off together
        // with the alpha.
        group->alpha = alpha;
        group->interactable = alpha > 0.0f;
        group->blocksRaycasts = alpha > 0.0f;
    }
}

void PlayerCriticalEffectUI::RefreshCounters() {
    if (counterHolder == nullptr) return;
    const auto fight = battleship.lock();
    // If the fight is gone the last count stays in use.
    if (fight) counterCount = fight->GetCriticalEffectCount(criticalType, battleshipRoom);
    // The badge itself stands for the first effect, so pip k appears from a count of k + 2. If the
    // count falls from 3 to 2, pip 0 stays (2 <= 2) and pip 1 is hidden (3 <= 2 fails), ready to
    // be reused.
    for (std::size_t k = 0; k < pips.size(); ++k) pips[k]->SetActive(static_cast<int>(k) + 2 <= counterCount);
    // Adds only the pips still lacking: a first count of 3 makes two, centred at 3 and 11, each 6
    // wide with a gap of 2. The size is cast to int because a count of 0 gives -1 here, which
    // would become a huge number in an unsigned comparison.
    while (static_cast<int>(pips.size()) < counterCount - 1) {
        const float x = static_cast<float>(pips.size()) * 8.0f;
        Engine::GameObject& pip =
            WidgetKit::Rect(*counterHolder, "Pip", {0, 0.5f}, {0, 0.5f}, {6, 6}, {x + 3, 0});
        WidgetKit::Image(pip, Palette::Colors().DefaultDanger());
        pips.push_back(&pip);
    }
}

int PlayerCriticalEffectUI::ShownPipCount() const {
    int count = 0;
    // Reads each pip's own switch, so the result doesn't depend on whether a parent is inactive.
    for (const Engine::GameObject* pip : pips) count += pip->ActiveSelf() ? 1 : 0;
    return count;
}

float PlayerCriticalEffectUI::TimerFill() const {
    return timerImage != nullptr ? timerImage->fillAmount : 0.0f;
}

// Returns a paused sequence that the caller has to play to its end, since the copy is destroyed in
// the completion step. The copy grows from 1 to 5 in 0.3 seconds, holds until 0.6, then shrinks
// back to 1 while fading out, ending at 1.1. It is placed under the same parent, or under this
// object if there is none.
Engine::TweenHandle PlayerCriticalEffectUI::BuildApearingSequence() {
    Engine::GameObject* parent = gameObject().Parent();
    Engine::GameObject& copy =
        WidgetKit::Rect(parent != nullptr ? *parent : gameObject(), "AppearingCritical", {0, 1}, {0, 1},
                        {SIZE, SIZE}, WidgetKit::RectOf(gameObject()).AnchoredPosition(), {0, 1});
    auto& group = copy.AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& widget = copy.AddComponent<PlayerCriticalEffectUI>();
    widget.Build(criticalType, battleshipRoom, true);
    // Set before Init, whose refresh decides the visibility.
    widget.forceActive = true;
    widget.Init(battleship.lock(), team);
    // Stays inactive until the callback at 0.01, so nothing shows while the sequence waits to be
    // played.
    copy.SetActive(false);
    // The copy is reached through a handle: it may be gone (a scene torn down) before the end.
    const Engine::ObjectHandle<Engine::GameObject> handle = copy.Handle();
    auto scale = [handle](float _s) {
        if (Engine::GameObject* object = handle.Get()) object->transform().SetLocalScale({_s, _s, 1});
    };
    const Engine::ObjectHandle<PlayerCriticalEffectUI> self(this);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // Fixed starting values for the three tweens, returned by their getters in place of the copy's
    // current scale or alpha.
    const float grow = 1.0f, shrink = 5.0f, fade = 1.0f;
    sequence.Insert(0.0f, Engine::Tweens::To([grow] { return grow; }, scale, 5.0f, 0.3f));
    sequence.InsertCallback(0.01f, [handle] {
        if (Engine::GameObject* object = handle.Get()) object->SetActive(true);
    });
    sequence.Insert(0.6f, Engine::Tweens::To([shrink] { return shrink; }, scale, 1.0f, 0.5f));
    sequence.Insert(0.6f, Engine::Tweens::To([fade] { return fade; },
                                             [handle](float _a) {
                                                 if (Engine::GameObject* object = handle.Get()) {
                                                     object->GetComponent<Engine::CanvasGroup>()->alpha = _a;
                                                 }
                                             },
                                             0.0f, 0.5f));
    sequence.OnComplete([handle, self] {
        if (Engine::GameObject* object = handle.Get()) {
            object->SetActive(false);
            Engine::EngineObject::Destroy(*object);
        }
        // The source widget may be gone by now, hence the handle. If it remains, this refresh
        // brings the new critical into its badge and pips.
        if (PlayerCriticalEffectUI* source = self.Get()) source->RefreshUIState();
    });
    sequence.SetUpdate(true).Pause();
    return sequence;
}

namespace {

// The command centre's popup, where a pointer hovers (phones and pads show criticals on a tap).
IHudInfoPopup* HoverPopup() {
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) return nullptr;
    IHudCommandCenter* commandCenter = IHudCommandCenter::Get();
    return commandCenter != nullptr ? commandCenter->UnitInfoPopup() : nullptr;
}

}  // namespace

void PlayerCriticalEffectUI::OnPointerEnter(Engine::PointerEventData&) {
    IHudInfoPopup* popup = HoverPopup();
    const std::shared_ptr<CriticalEffect> first = FirstCriticalEffectHandle();
    if (popup == nullptr || first == nullptr) return;
    // The parent serves as the anchor, so the popup is placed under the whole row and not under
    // this one badge.
    popup->ShowCritical(first, WidgetKit::RectOf(gameObject()), gameObject().Parent());
}

void PlayerCriticalEffectUI::OnPointerExit(Engine::PointerEventData&) {
    IHudInfoPopup* popup = HoverPopup();
    if (popup == nullptr || FirstCriticalEffect() == nullptr) return;
    popup->Hide();
}

void PlayerCriticalEffectUI::OnPointerClick(Engine::PointerEventData&) {
    // The effect is null when this kind and room have none, so listeners must accept null.
    OnCriticalClicked.Raise(FirstCriticalEffect());
}

// Runs each frame to keep the bar moving. Visibility and pips are left alone here and change only
// through RefreshUIState.
void PlayerCriticalEffectUI::Update() {
    if (timerImage == nullptr) return;
    CriticalEffect* first = FirstCriticalEffect();
    timerImage->fillAmount = first != nullptr && first->HasTimer() ? first->TimerCompletion() : 0.0f;
}

}  // namespace Velmora::Fight
