/*
 * Shows the hull of one battleship as a row of bars, with a warning plate beside it for the
 * player's side. Init binds the view to a battleship state and subscribes to its life; each life
 * change then plays a sound, refreshes the bars, raises a floating amount and checks the warning.
 * Update follows the shield's regeneration delay and LateUpdate lays out the row. The bars are a
 * fixed pool created once, and Reset detaches the view so that the pool can serve the next
 * battleship.
 */
#include "6_screens/fight/hud/BattleshipLifeUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/HullPartUI.h"

#include "2_rules/fight/model/FightTuning.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <cmath>
#include <optional>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

BattleshipLifeUI::~BattleshipLifeUI() = default;

void BattleshipLifeUI::Build() {
    // A filled pool means the widgets exist, so a later Init reuses them.
    if (!bars.empty()) return;
    for (int i = 0; i < MAX_BARS; ++i) {
        Engine::GameObject& object =
            WidgetKit::Rect(gameObject(), "HullPart" + std::to_string(i), {0, 1}, {0, 1},
                            {HullPartUI::NORMAL_SIZE, HullPartUI::NORMAL_HEIGHT}, {}, {0, 1});
        auto& bar = object.AddComponent<HullPartUI>();
        bar.Build();
        // Bars start hidden; RefreshExistingBars shows as many as the battleship has parts.
        object.SetActive(false);
        bars.push_back(&bar);
    }
    // Beside the row of bars, on their line: below them it would lie under the room headers and in
    // the way of the amounts rising from the first bar. LateUpdate follows the row's width.
    lowLifeWarning = &WidgetKit::Rect(gameObject(), "LowLife", {0, 1}, {0, 1}, {120, LOW_LIFE_HEIGHT},
                                      {0, -(HullPartUI::NORMAL_HEIGHT - LOW_LIFE_HEIGHT) / 2.0f}, {0, 1});
    // A dark plate under it, as under the bars' numbers: it reads over any backdrop.
    WidgetKit::Image(*lowLifeWarning, Palette::WithAlpha(Palette::SPACE, 0.85f));
    Engine::GameObject& label = WidgetKit::Rect(*lowLifeWarning, "Label", {0, 0}, {1, 1}, {-8, 0}, {0, 0});
    lowLifeText =
        &WidgetKit::Text(label, "", 14, Palette::Colors().DefaultDanger(), Engine::TextAlignment::Left);
    // The label has to stay on one line, because LateUpdate sizes the plate from the width of a
    // single line.
    lowLifeText->EditSettings().wrap = false;
    lowLifeTranslate = &label.AddComponent<Tools::Internationalization::UITranslate>();
    lowLifeTranslate->UpdateKey(LOW_LIFE_KEY);
    lowLifeWarning->SetActive(false);
}

void BattleshipLifeUI::Init(std::shared_ptr<PlayerStatus::BattleshipState> _state, PlayerStatus::Team _team) {
    Build();
    // Reset comes before the new state is stored: it ends the subscriptions to the previous life
    // and clears the bars, which makes RefreshExistingBars set them up for the new team.
    Reset();
    state = std::move(_state);
    // `state` is held beside `life`, so the battleship state stays alive for as long as its life
    // is read here.
    life = state ? state->BattleshipLife() : nullptr;
    team = _team;
    if (life == nullptr) return;
    // This has to run before RefreshHullPartsLife, which skips bars that are not initialized and
    // logs a warning for them.
    RefreshExistingBars();
    RefreshHullPartsLife();
    RefreshArmoredBorders();
    subscriptions[0] = life->OnLifeChange.Subscribe(
        [this](PlayerStatus::BattleshipLife& _life, float _amount) { OnLifeChangeCb(_life, _amount); });
    subscriptions[1] = life->OnProtectionStatusChanged.Subscribe([this] { RefreshArmoredBorders(); });
    // The index is only noted here. The next life change uses it to choose the sound of the hit
    // and then clears it.
    subscriptions[2] = life->OnHullPartDestroyed.Subscribe(
        [this](PlayerStatus::BattleshipLife&, int _index) { partBrokenByTheHit = _index; });
    lifeState = LifeState::high;
}

// Matches the pool to the current number of parts. It reads `life` without a check, so callers
// make sure that it is set.
void BattleshipLifeUI::RefreshExistingBars() {
    const int count = life->GetHullPartCount();
    const float lifePerTick = FightTuning::Fight().LifePerTick();
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(bars.size())) {
            Engine::PlatformLog::Write(Engine::LogType::Warning, "Battleship has too many hull part for UI");
            break;
        }
        HullPartUI& bar = *bars[static_cast<std::size_t>(i)];
        // The regenerating shield is the last part: with four parts and a shield it is index 3.
        const bool shield = life->HasRegenShield() && i == count - 1;
        // A bar is set up again only when it is new or changes between hull and shield. Bars that
        // still fit keep their state through each life change.
        if (!bar.Initialized() || bar.IsRegenShield() != shield) {
            bar.gameObject().SetActive(true);
            bar.Init(team, life->IsProtectedAgainstBattleshipWeaponDamage(i), shield, lifePerTick);
        }
    }
    // With three parts, the bars from index 3 on are cleared and hidden. As they are no longer
    // initialized, a part that returns gets a fresh setup. With more parts than bars the loop does
    // not run.
    for (std::size_t i = static_cast<std::size_t>(count); i < bars.size(); ++i) {
        bars[i]->Reset();
        bars[i]->gameObject().SetActive(false);
    }
}

void BattleshipLifeUI::RefreshHullPartsLife() {
    if (life == nullptr) return;
    const int current = life->GetLastNonBrokenHullPartIndex();
    for (int i = 0; i < life->GetHullPartCount() && i < static_cast<int>(bars.size()); ++i) {
        HullPartUI& bar = *bars[static_cast<std::size_t>(i)];
        if (!bar.Initialized()) {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Hull Gauge UI Is NOT initialized: " + bar.gameObject().Name());
            continue;
        }
        bar.UpdateLifeCursor(life->GetHullPartLife(i), life->GetHullPartMaxLife(i));
        const float max = life->GetHullPartMaxLife(i);
        // A part with a maximum of 0 counts as empty, which also avoids the division by zero.
        const float fraction = max > 0.0f ? life->GetHullPartLife(i) / max : 0.0f;
        // Parts at 100, 40 and 0 of 100, with index 1 the last one standing, end up deselected,
        // selected and broken.
        if (fraction <= 0.0f) {
            bar.TryBreak();
        } else if (i == current) {
            bar.TrySelect();
        } else {
            bar.TryDeselect();
        }
    }
}

void BattleshipLifeUI::RefreshArmoredBorders() {
    if (life == nullptr) return;
    for (int i = 0; i < life->GetHullPartCount() && i < static_cast<int>(bars.size()); ++i) {
        bars[static_cast<std::size_t>(i)]->DisplayArmoredFeedback(
            life->IsProtectedAgainstBattleshipWeaponDamage(i));
    }
}

// Null outside a battlefield, or when the battleship is not a fight state. The callers then play
// the sound without a place and let the amount rise over the bar.
const BattleshipStateForFight* BattleshipLifeUI::FightBattleship() const {
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    return dynamic_cast<const BattleshipStateForFight*>(
        (IsEnemyLife() ? battlefield->EnemyBattleship() : battlefield->PlayerBattleship()).get());
}

void BattleshipLifeUI::OnLifeChangeCb(PlayerStatus::BattleshipLife& _life, float _amount) {
    // Changes that truncate to 0 are silent: -0.6 gives no sound and no amount, while -1.4 gives
    // both. Nor does a change count once no part is standing. The bars are refreshed in either
    // case.
    const bool counts = std::trunc(_amount) != 0.0f && _life.GetLastNonBrokenHullPartIndex() >= 0;
    if (counts) {
        const int currentPart = _life.GetLastNonBrokenHullPartIndex();
        if (currentPart < static_cast<int>(bars.size()))
            previousNonBrokenHullPart = bars[static_cast<std::size_t>(currentPart)];
        const bool enemy = IsEnemyLife();
        using Life = PlayerStatus::BattleshipLife;
        // A hit sounds like what it struck: the bar it broke, else the one still standing.
        const Life::HitKind struck =
            _amount < 0.0f ? _life.HitKindOf(partBrokenByTheHit >= 0 ? partBrokenByTheHit : currentPart)
                           : Life::HitKind::Hull;
        // The hit is heard from the battleship's place on the field.
        std::optional<Engine::SoundPlacement::Scope> place;
        // The optional lives until the end of this block, so the placement covers whichever sound
        // is triggered below. Without a fight battleship it stays empty.
        if (const auto* battleship = FightBattleship())
            place.emplace(battleship->SoundPosition(),
                          Engine::SoundPlacement::SourceOf(enemy ? PlayerStatus::Team::enemy
                                                                 : PlayerStatus::Team::player));
        // Healing was given the hull kind above, so shield and armour sounds are for damage only,
        // and the last branch tells healing from damage by the sign.
        if (struck == Life::HitKind::Shield) {
            WwiseEventLinks::TriggerFromKey(enemy ? Life::SHIELD_HIT_ENEMY_KEY : Life::SHIELD_HIT_PLAYER_KEY);
        } else if (struck == Life::HitKind::Armour) {
            WwiseEventLinks::TriggerFromKey(enemy ? Life::ARMOUR_HIT_ENEMY_KEY : Life::ARMOUR_HIT_PLAYER_KEY);
        } else {
            WwiseEventLinks::TriggerNamedLink(
                _amount > 0.0f ? (enemy ? WwiseEventLinkNames::FightBattleshipHullPartHealDamageEnemy
                                        : WwiseEventLinkNames::FightBattleshipHullPartHealDamagePlayer)
                               : (enemy ? WwiseEventLinkNames::FightBattleshipHullPartTakeDamageEnemy
                                        : WwiseEventLinkNames::FightBattleshipHullPartTakeDamagePlayer));
        }
    }
    // Cleared even when the change did not count, or a later hit would sound like a part broken
    // earlier.
    partBrokenByTheHit = -1;
    // A change can add or remove parts, so the bars are matched to the parts before their life is
    // written.
    RefreshExistingBars();
    RefreshHullPartsLife();
    const int firstBroken = _life.GetFirstBrokenHullPartIndex();
    // Every initialized bar from the first broken part on is broken too: with index 2 in a pool of
    // five, bars 2 to 4. A negative index means that no part is broken.
    if (firstBroken >= 0) {
        for (std::size_t i = static_cast<std::size_t>(firstBroken); i < bars.size(); ++i) {
            if (bars[i]->Initialized()) bars[i]->TryBreak();
        }
    }
    const int current = _life.GetLastNonBrokenHullPartIndex();
    // Raised after the bars are refreshed, so listeners get the current part's bar in its new
    // state.
    if (current >= 0 && current < static_cast<int>(bars.size()))
        OnHullPartUIUpdated.Raise(*bars[static_cast<std::size_t>(current)]);
    if (counts && previousNonBrokenHullPart != nullptr) {
        Battlefield* battlefield = Battlefield::Instance();
        if (const BattleshipStateForFight* battleship = FightBattleship();
            battlefield != nullptr && battleship) {
            // In a fight the amount rises from the battleship's part that was struck (beside that
            // hit's heat gain), spread from the others that arrive at the part together.
            battlefield->RequireDisapearingTextAndIcon(
                battleship->HullChangePosition(), Tools::NumberText::Float(_amount), "",
                FeedbackColorType::Auto, battleship->HullChangeSource());
        } else {
            // The bars stand against the screen's edge: the amount rises over its bar, inside the screen.
            UI::GaugeFeedback::CreateGaugeFeedback(Tools::NumberText::Float(_amount),
                                                   previousNonBrokenHullPart->gameObject(),
                                                   UI::FeedbackColorType::Auto, nullptr, true);
        }
    }
    RefreshLowLife();
}

void BattleshipLifeUI::RefreshLowLife() {
    // An enemy's life never brings up the warning or the notification.
    if (team != PlayerStatus::Team::player || life == nullptr) return;
    const int current = life->GetLastNonBrokenHullPartIndex();
    // Low means that no part beyond the first is standing and the first is under 33%. A first part
    // at 30% is not low while part 1 still stands, and becomes low when that one breaks.
    const bool low = current <= 0 && life->GetHullPartCount() > 0 && life->GetHullPartLifePercent(0) < 0.33f;
    // The notification goes out on the step from high to low only. Further hits while low do not
    // repeat it; healing back above the limit arms it again.
    if (lifeState == LifeState::high && low) {
        if (Battlefield* battlefield = Battlefield::Instance())
            battlefield->RequireNotification(NotificationType::HullStateCritical);
    }
    lifeState = low ? LifeState::low : LifeState::high;
    if (lowLifeWarning == nullptr) return;
    // Read again as it shows: the language may have changed while it was hidden.
    if (low && !lowLifeWarning->ActiveSelf()) lowLifeTranslate->Refresh();
    lowLifeWarning->SetActive(low);
}

bool BattleshipLifeUI::LowLifeWarningShown() const {
    return lowLifeWarning != nullptr && lowLifeWarning->ActiveSelf();
}

int BattleshipLifeUI::ActiveBarCount() const {
    int count = 0;
    for (const HullPartUI* bar : bars) count += bar->gameObject().ActiveSelf() ? 1 : 0;
    return count;
}

void BattleshipLifeUI::Reset() {
    // The subscriptions end first, so no callback can arrive once `life` is null.
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    life = nullptr;
    state.reset();
    team = PlayerStatus::Team::none;
    lifeState = LifeState::high;
    previousNonBrokenHullPart = nullptr;
    if (lowLifeWarning != nullptr) lowLifeWarning->SetActive(false);
    for (HullPartUI* bar : bars) bar->Reset();
}

void BattleshipLifeUI::Update() {
    if (life == nullptr) return;
    const int count = life->GetHullPartCount();
    // With no parts the index below would be -1, and with more parts than bars the last part has
    // no bar.
    if (count == 0 || count > static_cast<int>(bars.size())) return;
    HullPartUI& last = *bars[static_cast<std::size_t>(count - 1)];
    // The delay runs on with time and not with life changes, so it is read on every update. Both
    // calls need the same 2.0, or the gauge would not match the span in which it is shown.
    if (life->HasRegenShield() && life->IsInDamageDelay(2.0f)) {
        last.UpdateShieldRegen(life->GetRegenDelayPercent(2.0f));
    } else {
        last.HideShieldRegen();
    }
}

// Places the bars anew each time, from their current widths. Hidden bars take no room: visible
// widths of 100 and 60 put the second bar at 100 + BAR_SPACING and the plate at 160 + 2 *
// BAR_SPACING + LOW_LIFE_GAP.
void BattleshipLifeUI::LateUpdate() {
    float x = 0.0f;
    for (HullPartUI* bar : bars) {
        if (!bar->gameObject().ActiveSelf()) continue;
        WidgetKit::RectOf(bar->gameObject()).SetAnchoredPosition({x, 0});
        x += bar->Width() + BAR_SPACING;
    }
    if (lowLifeWarning == nullptr) return;
    Engine::RectTransform& plate = WidgetKit::RectOf(*lowLifeWarning);
    plate.SetAnchoredPosition({x + LOW_LIFE_GAP, -(HullPartUI::NORMAL_HEIGHT - LOW_LIFE_HEIGHT) / 2.0f});
    // The plate takes the label's length in the language in use, measured again when the text changes.
    if (lowLifeWarning->ActiveSelf() && lowLifeText->Text() != lowLifeMeasuredText) {
        lowLifeMeasuredText = lowLifeText->Text();
        const float width = Engine::TextEngine::LineWidth(lowLifeMeasuredText, lowLifeText->Settings());
        plate.SetSizeDelta({width + LOW_LIFE_PADDING, LOW_LIFE_HEIGHT});
    }
}

}  // namespace Velmora::Fight
