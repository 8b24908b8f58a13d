/*
 * Draws the card of one unit, or of an empty dock slot, and turns pointer input into actions and
 * hover state. A card with a DockUI owner stands for that dock; a card without one stands for a
 * unit in a hangar, and the two follow different rules for actions and dimming. Build makes the
 * pieces and Init binds the unit and dock; changes the events report go through UpdateVisual,
 * while timers, life and interactability are polled by Update. The tooltip text is prepared by
 * UpdateVisual before the pointer arrives, so OnPointerEnter only has to show it. Clicks pass
 * through the CanCall checks and leave as events for the subscribers to carry out.
 */
#include "6_screens/fight/hud/DeployableCandidateUI.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DockUI.h"

#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IDefinitionI18n.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "2_rules/playerstatus/FleetUnitState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"

#include <cmath>
#include <cstdio>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::Team;

// Only the base part is copied. The piece pointers, the bound unit and the subscriptions are not
// taken over, so a copy needs its own Build and Init.
DeployableCandidateUI::DeployableCandidateUI(const DeployableCandidateUI& _other)
    : ComponentOf<DeployableCandidateUI>(_other) {}

DeployableCandidateUI::~DeployableCandidateUI() = default;

void DeployableCandidateUI::Build() {
    // The content object doubles as the built flag: a second call returns here, and the refresh
    // methods do little or nothing until it is set.
    if (content != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& all = WidgetKit::Fill(root, "AllContent");
    content = &all;
    background = &WidgetKit::Image(WidgetKit::Fill(all, "Background"), Palette::BORDER, true);
    Engine::GameObject& inner = WidgetKit::Fill(all, "Inner", 1.0f);
    WidgetKit::Image(inner, Palette::PANEL, false);
    // The unit's picture on the left; its tier and its kind (squadron, weapon, officer) beside it.
    // Its name is told in the hover card.
    const auto icon = [&all](const char* _name, Engine::Vector2 _min, Engine::Vector2 _max,
                             Engine::Vector2 _size, Engine::Vector2 _position) -> Engine::UIImage& {
        return Widgets::IconImage::On(WidgetKit::Rect(all, _name, _min, _max, _size, _position), "",
                                      Palette::TEXT);
    };
    // The picture takes the left 64% of the width. The other 36% is a column split at half height,
    // with the tier above and the kind below.
    unitIcon = &icon("UnitIcon", {0, 0}, {0.64f, 1}, {-6, -14}, {1, 1});
    tierIcon = &icon("TierIcon", {0.64f, 0.5f}, {1, 1}, {-4, -5}, {-1, -3});
    kindIcon = &icon("KindIcon", {0.64f, 0}, {1, 0.5f}, {-4, -5}, {-1, 5});
    emptyVisual = &WidgetKit::Text(WidgetKit::Fill(all, "Empty"), "+", 22, Palette::TEXT);
    Engine::GameObject& life = WidgetKit::Rect(all, "Life", {0, 0}, {1, 0}, {-8, 3}, {0, 4});
    // The gauge is a child of its border, so switching the border's object on or off in
    // RefreshLife shows or hides both. Both are of the Filled type because their lengths are
    // driven by fillAmount.
    lifeGaugeBorder = &WidgetKit::Image(life, Palette::BORDER);
    lifeGaugeBorder->type = Engine::UIImage::Type::Filled;
    lifeGauge = &WidgetKit::Image(WidgetKit::Fill(life, "Gauge"), Palette::Colors().DefaultPositive());
    lifeGauge->type = Engine::UIImage::Type::Filled;
    loadingBar =
        &WidgetKit::Image(WidgetKit::Rect(all, "Loading", {0, 1}, {1, 1}, {-8, 3}, {0, -4}), Palette::ACCENT);
    loadingBar->type = Engine::UIImage::Type::Filled;
    weaponTimerText =
        &WidgetKit::Text(WidgetKit::Rect(all, "WeaponTimer", {0.5f, 0}, {1, 0.5f}, {0, -3}, {-2, 4}), "", 14,
                         Palette::TEXT, Engine::TextAlignment::Right);
    cannotActOverlay =
        &WidgetKit::Image(WidgetKit::Fill(all, "CannotAct"), Palette::WithAlpha(Palette::SPACE, 0.55f));
    hoveredFrame =
        &WidgetKit::Image(WidgetKit::Fill(all, "Hovered"), Palette::WithAlpha(Palette::ACCENT, 0.18f));
    selectedIndicator =
        &WidgetKit::Image(WidgetKit::Rect(all, "Selected", {0, 0}, {0, 1}, {2, 0}, {1, 0}), Palette::ACCENT);
    // UpdateVisual does not touch the hover frame, only the highlight methods do, so it has to
    // start hidden here.
    hoveredFrame->gameObject().SetActive(false);
    UpdateVisual();
}

// Binds the card to a unit, a dock, or both. A null unit with a dock gives an empty slot; a null
// dock gives a hangar card.
void DeployableCandidateUI::Init(std::shared_ptr<AbstractDeployable> _deployCandidate, DockUI* _dockUIOwner,
                                 std::optional<PlayerStatus::BattleshipRoom> _roomOrigin) {
    // The old binding goes first, and the owner is assigned after it because DeInit clears it.
    DeInit();
    dockUIOwner = _dockUIOwner;
    roomOrigin = _roomOrigin;
    // Slots 0 and 1 hold the dock's events, 2 and 3 the unit's. A slot whose source is missing
    // stays empty after DeInit's reset.
    if (Dock* dock = OwnerDock()) {
        subscriptions[0] = dock->OnActabilityChanged.Subscribe([this](Dock&) { UpdateVisual(); });
        subscriptions[1] = dock->OnUnDeployabilityChange.Subscribe([this](Dock&) { UpdateVisual(); });
    }
    if (_deployCandidate) {
        deployCandidate = std::move(_deployCandidate);
        if (FightDeployable* fight = Fight()) {
            subscriptions[2] =
                fight->OnDeployabilityChanged.Subscribe([this](FightDeployable&) { UpdateVisual(); });
            subscriptions[3] = fight->OnDeployableShouldBeRemoved.Subscribe(
                [this](FightDeployable&) { OnCandidateShouldBeRemoved.Raise(*this); });
        }
        // Weapon is the fallback: a unit that is neither an officer nor a squadron is treated as
        // one.
        deployableType = DeployableType::weapon;
        if (dynamic_cast<DeployableOfficer*>(deployCandidate.get()) != nullptr)
            deployableType = DeployableType::officer;
        if (dynamic_cast<DeployableSquadron*>(deployCandidate.get()) != nullptr)
            deployableType = DeployableType::squadron;
    }
    UpdateVisual();
}

void DeployableCandidateUI::DeInit() {
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    if (deployCandidate) {
        // The hover flag lives on the unit, which may outlive this card. It is cleared before the
        // pointer is released, or the unit would stay hovered with no card left to end it.
        if (FightDeployable* fight = Fight(); fight != nullptr && fight->Hovered()) fight->SetHovered(false);
        deployCandidate.reset();
    }
    dockUIOwner = nullptr;
    UpdateVisual();
}

Dock* DeployableCandidateUI::OwnerDock() const {
    return dockUIOwner != nullptr ? dockUIOwner->GetDock() : nullptr;
}

// Null both when the card is empty and when its unit is not a fight deployable, so callers test
// the result instead of the unit.
FightDeployable* DeployableCandidateUI::Fight() const {
    return dynamic_cast<FightDeployable*>(deployCandidate.get());
}

void DeployableCandidateUI::ShowIcon(Engine::UIImage& _image, std::string_view _path, Engine::Color _color) {
    const std::shared_ptr<const Engine::Sprite>& current = _image.GetSprite();
    // The sprite is loaded again only when the path differs from the last one shown on this image,
    // or when the current sprite was not drawn from an icon. The colour is written on every call,
    // since team and dimming change without a new path.
    if (current == nullptr || !Engine::VectorIcon::IsDrawnFromIcon(*current) ||
        shownIcons[&_image] != _path) {
        _image.LoadSprite(_path);
        shownIcons[&_image] = std::string(_path);
    }
    _image.color = _color;
}

// An officer's name key comes from its own definition, another unit's from a definition that
// implements IDefinitionI18n. A missing unit, state, definition or key gives an empty name, which
// the tooltip then leaves out.
std::string DeployableCandidateUI::UnitName() const {
    if (!deployCandidate) return {};
    const PlayerStatus::FleetUnitState* state = deployCandidate->DeployableGenericState();
    if (state == nullptr) return {};
    std::string key;
    if (const auto* officer = dynamic_cast<const PlayerStatus::OfficerState*>(state)) {
        if (officer->GetDefinition() != nullptr) key = officer->GetDefinition()->I18nNameKey();
    } else if (const auto* named = dynamic_cast<const IDefinitionI18n*>(state->GetGenericDefinition())) {
        key = named->I18nNameKey();
    }
    // A unit whose name the packs lack (a test's own) goes unnamed rather than asking for it.
    using Tools::Internationalization::i18n;
    return !key.empty() && i18n::HasT(key) ? i18n::t(key) : std::string();
}

bool DeployableCandidateUI::HasLinkedDock() const {
    return OwnerDock() != nullptr;
}

// The unit's team wins over the dock's; the dock answers for an empty slot. With neither, the team
// is none and the card counts as not the player's.
Team DeployableCandidateUI::Team() const {
    if (FightDeployable* fight = Fight()) return fight->DeployableTeam();
    if (Dock* dock = OwnerDock()) return dock->Team();
    return Team::none;
}

void DeployableCandidateUI::SetSelected(bool _selected) {
    if (selected == _selected) return;
    selected = _selected;
    UpdateVisual();
}

void DeployableCandidateUI::UpdateVisual() {
    if (content == nullptr) {
        // Before Build, and during OnDestroy, there are no pieces to draw on, but the tooltip
        // still has to follow the binding.
        UpdateTooltipKeys();
        return;
    }
    selectedIndicator->gameObject().SetActive(selected);
    const bool hasUnit = deployCandidate != nullptr;
    unitIcon->gameObject().SetActive(hasUnit);
    tierIcon->gameObject().SetActive(hasUnit);
    kindIcon->gameObject().SetActive(hasUnit);
    // The plus sign invites the player to fill a slot, so empty docks of other teams stay blank.
    emptyVisual->gameObject().SetActive(!hasUnit && Team() == Team::player);
    if (FightDeployable* fight = Fight()) {
        const std::string_view kind = deployableType == DeployableType::squadron  ? IconPaths::KindSquadron
                                      : deployableType == DeployableType::officer ? IconPaths::Officer
                                                                                  : IconPaths::KindWeapon;
        const std::string picture = fight->GetIcon();
        // Officers are drawn with their kind icon, and so is a unit whose picture is not an icon
        // path. The view may point into the local picture string, which lives to the end of this
        // block; ShowIcon stores its own copy.
        const std::string_view shown =
            deployableType != DeployableType::officer && Engine::VectorIcon::IsIconPath(picture)
                ? std::string_view(picture)
                : kind;
        const Engine::Color color = Palette::Team(Team());
        ShowIcon(*unitIcon, shown, color);
        ShowIcon(*kindIcon, kind, color);
        const PlayerStatus::FleetUnitState* state = deployCandidate->DeployableGenericState();
        const GenericDefinition* definition = state != nullptr ? state->GetGenericDefinition() : nullptr;
        const std::optional<int> tier = definition != nullptr ? definition->TryGetTier() : std::nullopt;
        // The tier icon was switched on with the unit above and is hidden again here when the
        // definition gives no tier.
        tierIcon->gameObject().SetActive(tier.has_value());
        if (tier) ShowIcon(*tierIcon, IconPaths::Tier(*tier), Palette::TEXT);
    }
    RefreshLoadingBar();
    // This has to come after the icons are set: ShowIcon writes the full team colour, and
    // RefreshInteractable then lowers its alpha on a hangar card that cannot be chosen.
    RefreshInteractable();
    RefreshLife();
    RefreshWeapon();
    UpdateTooltipKeys();
}

void DeployableCandidateUI::RefreshLoadingBar() {
    if (loadingBar == nullptr) return;
    FightDeployable* fight = Fight();
    // The dock is taken from the unit and not from the card's owner, so a hangar card also shows
    // the progress of its unit. A dock found here implies that fight is not null, which the hover
    // check below relies on.
    Dock* dock = fight != nullptr ? fight->LinkedFightDock() : nullptr;
    const bool loading =
        dock != nullptr && (dock->State() == DockState::deploying || dock->State() == DockState::undeploying);
    loadingBar->gameObject().SetActive(loading);
    if (!loading) return;
    loadingBar->fillAmount = dock->TimerPercent();
    loadingBar->color =
        dock->State() == DockState::deploying ? Palette::ACCENT : Palette::Colors().DefaultWarning();
    // When an undeploying dock's timer is down to 1% or less, the unit is about to leave, so its
    // hover ends now even if the pointer has not moved.
    if (dock->State() == DockState::undeploying && dock->TimerPercent() <= 0.01f && fight->Hovered()) {
        fight->SetHovered(false);
    }
}

Engine::Color DeployableCandidateUI::LifeGaugeColor(float _fraction) {
    const ColorsConfiguration& colors = Palette::Colors();
    // Both comparisons are strict, so a fraction equal to either threshold gets the middle colour.
    if (_fraction > SECOND_TIER) return colors.DefaultPositive();
    if (_fraction < FIRST_TIER) return colors.DefaultDanger();
    return colors.DefaultBroken();
}

void DeployableCandidateUI::RefreshLife() {
    if (lifeGauge == nullptr) return;
    // A negative life means that the unit has no life to show, as with a weapon or an empty slot,
    // and hides the gauge. Zero is a real value and keeps an empty gauge visible.
    float life = -1.0f, border = 1.0f;
    if (auto* squadron = dynamic_cast<DeployableSquadron*>(deployCandidate.get())) {
        const float max = squadron->LifeMax();
        // Both lengths are fractions of the full maximum: with LifeMax 100, CurrentMaxLife 70 and
        // Life 35, the gauge fills 0.35 and the border behind it 0.7, so the last 0.3 reads as
        // life that is out of reach for now. A maximum of zero gives 0 and avoids the division.
        life = max > 0.0f ? squadron->Life() / max : 0.0f;
        border = max > 0.0f ? squadron->CurrentMaxLife() / max : 0.0f;
    } else if (auto* officer = dynamic_cast<DeployableOfficer*>(deployCandidate.get())) {
        const float max = officer->LifeMax();
        // An officer has no lowered maximum here, so the border keeps its full length of 1.
        life = max > 0.0f ? officer->Life() / max : 0.0f;
    }
    lifeGaugeBorder->gameObject().SetActive(life >= 0.0f);
    if (life < 0.0f) return;
    const Engine::Color color = LifeGaugeColor(life);
    lifeGauge->fillAmount = life;
    lifeGauge->color = color;
    lifeGaugeBorder->fillAmount = border;
    lifeGaugeBorder->color = Palette::Scaled(color, 0.3f, color.a);
}

std::string DeployableCandidateUI::WeaponTimerText(float _timeLeft) {
    // One decimal below 10, even when the rounding reaches 10.0.
    if (_timeLeft < 10.0f) return Tools::FloatExtensions::EFixedStr(_timeLeft, 1);
    // From 10 up the decimal is dropped and the value is rounded to the nearest whole number,
    // halves going up: 10.4 gives "10" and 10.5 gives "11".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(std::lround(_timeLeft)));
    return buffer;
}

void DeployableCandidateUI::RefreshWeapon() {
    if (weaponTimerText == nullptr) return;
    auto* weapon = dynamic_cast<DeployableWeapon*>(deployCandidate.get());
    // The countdown is for a deployed weapon that is still charging, on a dock card and during a
    // fight. The null test on the weapon comes first because the later terms read it.
    const bool shown = weapon != nullptr && dockUIOwner != nullptr && GameState::IsInFight() &&
                       !weapon->IsReadyToFire() && weapon->LinkedFightDock() != nullptr &&
                       weapon->LinkedFightDock()->State() == DockState::deployed;
    weaponTimerText->gameObject().SetActive(shown);
    // The time left is the delay minus the time already run: a delay of 8 with the timer at 5.5
    // shows "2.5".
    if (shown) weaponTimerText->SetText(WeaponTimerText(weapon->ActionDelay() - weapon->ActionTimer()));
}

void DeployableCandidateUI::RefreshInteractable() {
    if (cannotActOverlay == nullptr) return;
    // Outside a fight no card is dimmed, whether or not its action could be called.
    const bool selectable = CanCallMainAction() || !GameState::IsInFight();
    // A dock card shows that it cannot act with the overlay alone and keeps its icon colours. A
    // hangar card never uses the overlay and fades its border and icons instead.
    if (dockUIOwner != nullptr) {
        cannotActOverlay->gameObject().SetActive(!selectable);
        return;
    }
    cannotActOverlay->gameObject().SetActive(false);
    const bool outOfCombat = deployCandidate && deployCandidate->DeployableGenericState() != nullptr &&
                             deployCandidate->DeployableGenericState()->IsOutOfCombat();
    // A unit out of combat keeps a full border although it cannot be chosen; its icons still fade
    // below.
    background->color =
        selectable || outOfCombat ? Palette::BORDER : Palette::WithAlpha(Palette::BORDER, 0.5f);
    for (Engine::UIImage* image : {unitIcon, tierIcon, kindIcon}) {
        // The alpha is written in both cases, so a card that becomes selectable again gets its
        // full colour back.
        if (image != nullptr) image->color = Palette::WithAlpha(image->color, selectable ? 1.0f : 0.5f);
    }
}

// Returns -1 when there is no hotkey to tell: no dock, a dock without a position in the
// battleship, or a dock that is not the player's.
int DeployableCandidateUI::HotkeyNumber() const {
    Dock* dock = OwnerDock();
    if (dock == nullptr || dockUIOwner == nullptr || dockUIOwner->PositionInBattleship() < 0) return -1;
    if (dock->Team() != Team::player) return -1;
    using Kind = UI::InputManager::DockKind;
    const Kind kind = dock->GetDockType() == DockType::squadron ? Kind::Squadron
                      : dock->GetDockType() == DockType::weapon ? Kind::Weapon
                                                                : Kind::Other;
    return UI::InputManager::GetDockHotKeyIndexFromDock(kind, dockUIOwner->PositionInBattleship());
}

void DeployableCandidateUI::UpdateTooltipKeys() {
    const int hotkey = HotkeyNumber();
    Dock* const ownerDock = OwnerDock();
    // These inputs are a snapshot of what the text depends on. When it equals the last one the
    // text is kept, so a new condition in the text below needs its own entry here, or the tooltip
    // would go stale.
    TooltipInputs inputs;
    inputs.pack = Tools::Internationalization::i18n::Instance().Pack();
    inputs.hotkey = hotkey;
    if (ownerDock != nullptr) {
        // The case numbers mirror the branches that build the text: 1 empty and damaged, 2 empty
        // and usable, 3 occupied and damaged, 4 undeploying, 5 occupied and selectable. Without a
        // dock, 6 stands for a unit that can deploy and 0 for no instruction.
        inputs.dockCase = ownerDock->CurrentDeployable() == nullptr      ? (ownerDock->Damaged() ? 1 : 2)
                          : ownerDock->Damaged()                         ? 3
                          : ownerDock->State() == DockState::undeploying ? 4
                                                                         : 5;
        // Only case 5 has a text that depends on this, so it stays false for the others and causes
        // no rebuild there.
        inputs.canUnDeploy = inputs.dockCase == 5 && ownerDock->CanUnDeploy();
    } else {
        inputs.dockCase = deployCandidate && deployCandidate->CanDeploy() ? 6 : 0;
    }
    // The offset keeps the other teams' cases apart from the player's: an occupied damaged dock is
    // 3 for the player and 13 for anyone else.
    inputs.dockCase += Team() == Team::player ? 0 : 10;
    inputs.name = UnitName();
    if (tooltipInputs == inputs) return;
    tooltipInputs = inputs;
    tooltipText.clear();
    const std::string number = std::to_string(hotkey);
    // Gives the line that names the key, or nothing when there is no hotkey. For hotkey 3 the
    // value reads "3", or "3 + U" when the undeploy key is asked for.
    const auto hotkeyLine = [&](bool _withUndeployKey) {
        if (hotkey < 0) return std::string();
        const std::string value = _withUndeployKey ? number + " + U" : number;
        return "\n" + Tools::Internationalization::i18n::t("velx.general.hotkey", {"HOTKEY", value});
    };
    Dock* dock = OwnerDock();
    if (dock != nullptr) {
        if (dock->CurrentDeployable() == nullptr) {
            tooltipText =
                dock->Damaged()
                    ? Tools::Internationalization::i18n::t("velx.deployable.tooltip.dock.empty.damaged")
                    : Tools::Internationalization::i18n::t("velx.deployable.tooltip.dock.empty.enabled") +
                          hotkeyLine(false);
        } else if (dock->Damaged()) {
            tooltipText = Tools::Internationalization::i18n::t("velx.deployable.tooltip.dock.full.damaged");
        } else if (dock->State() == DockState::undeploying) {
            tooltipText = Tools::Internationalization::i18n::t(
                              "velx.deployable.tooltip.dock.full.enabled.undeploying") +
                          hotkeyLine(true);
        } else {
            tooltipText =
                Tools::Internationalization::i18n::t("velx.deployable.tooltip.dock.full.enabled.select") +
                hotkeyLine(false);
            // A unit that can be withdrawn gets a second paragraph with the undeploy keys, below
            // the one for selecting it.
            if (dock->CanUnDeploy()) {
                tooltipText +=
                    "\n\n" +
                    Tools::Internationalization::i18n::t("velx.deployable.tooltip.dock.full.enabled") +
                    hotkeyLine(true);
            }
        }
    } else if (deployCandidate && deployCandidate->CanDeploy()) {
        tooltipText = Tools::Internationalization::i18n::t("velx.deployable.tooltip.deploy");
    }
    // The card draws its unit by icons: the hover card names it, on either side.
    if (dock != nullptr && Team() != Team::player) tooltipText.clear();
    // The name comes first, separated from the instruction by a blank line. When a dock is not the
    // player's the instruction was just cleared, so the name stands alone; with neither, the
    // tooltip is disabled.
    if (!inputs.name.empty())
        tooltipText = tooltipText.empty() ? inputs.name : inputs.name + "\n\n" + tooltipText;
    tooltipEnabled = !tooltipText.empty();
    // The text under the pointer follows the dock's changes.
    if (tooltipShown) {
        // If the text became empty while on screen, the panel is closed instead of being left with
        // the old words.
        if (!tooltipEnabled) {
            HideToolTip();
        } else if (UI::TooltipPanel* panel = UI::TooltipPanel::Instance()) {
            panel->SetTranslatedText(tooltipText);
        }
    }
}

// On a dock card the action needs the player's team. An empty dock then asks whether it can
// deploy, an officer in place can always be chosen, and other units depend on the dock's CanAct.
// On a hangar card the unit must be deployable, or be an officer who can deploy directly.
bool DeployableCandidateUI::CanCallMainAction() const {
    if (dockUIOwner != nullptr) {
        Dock* dock = OwnerDock();
        if (dock == nullptr || Team() != Team::player) return false;
        if (dock->CurrentDeployable() == nullptr) return dock->CanDeploy();
        if (deployableType == DeployableType::officer) return true;
        return dock->CanAct();
    }
    if (!deployCandidate) return false;
    if (deployCandidate->CanDeploy()) return true;
    const auto* officer = dynamic_cast<const DeployableOfficer*>(deployCandidate.get());
    return officer != nullptr && officer->CanDirectDeploy();
}

bool DeployableCandidateUI::CanCallSecondaryAction() const {
    if (dockUIOwner == nullptr) return false;
    Dock* dock = OwnerDock();
    if (dock == nullptr || Team() != Team::player || dock->CurrentDeployable() == nullptr) return false;
    // The action covers two opposite cases: withdrawing a unit that is deploying or deployed, and
    // sending back one that is already undeploying, if the dock's conditions for deploying hold.
    if (dock->IsDeployingOrDeployed() && dock->CanUnDeploy()) return true;
    return dock->State() == DockState::undeploying && dock->ValidatesConditionsForDeploy();
}

void DeployableCandidateUI::CallMainAction() {
    // The check is repeated at the time of the call, so callers need not test first; a call that
    // is not allowed does nothing.
    if (CanCallMainAction() && OnCandidateMainAction.HandlerCount() > 0) OnCandidateMainAction.Raise(*this);
}

void DeployableCandidateUI::CallSecondaryAction() {
    if (CanCallSecondaryAction() && OnCandidateSecondaryAction.HandlerCount() > 0)
        OnCandidateSecondaryAction.Raise(*this);
}

// With false, the card is marked as highlighted and the event is raised, but neither the frame nor
// the unit's hover is touched.
void DeployableCandidateUI::SetHighlighted(bool _highlightVisually) {
    if (highlighted) return;
    // The flag is set before the unit and the subscribers are told, so they read the new state and
    // a nested call returns at once.
    highlighted = true;
    if (_highlightVisually) {
        if (hoveredFrame != nullptr) hoveredFrame->gameObject().SetActive(true);
        if (FightDeployable* fight = Fight(); fight != nullptr && !fight->Hovered()) fight->SetHovered(true);
    }
    OnHighlightedStateChanged.Raise(*this);
}

void DeployableCandidateUI::SetUnHighlighted() {
    if (!highlighted) return;
    highlighted = false;
    // The frame and the hover are cleared whichever way the highlight began; both steps have no
    // effect if they were not set.
    if (hoveredFrame != nullptr) hoveredFrame->gameObject().SetActive(false);
    if (FightDeployable* fight = Fight(); fight != nullptr && fight->Hovered()) fight->SetHovered(false);
    OnHighlightedStateChanged.Raise(*this);
}

// Moves the content inside the card while the card's own rectangle stays put. The content is
// anchored to the left edge over the full height: an inset of 10 and a width of 80 cover 10 to 90.
// Before Build only the inset is recorded.
void DeployableCandidateUI::PlaceContent(float _inset, float _width) {
    contentInset = _inset;
    if (content == nullptr) return;
    Engine::RectTransform& rect = WidgetKit::RectOf(*content);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({_width, 0});
    rect.SetAnchoredPosition({_inset, 0});
}

void DeployableCandidateUI::OnPointerEnter(Engine::PointerEventData&) {
    SetHighlighted(true);
    // The highlight above applies on every platform, the tooltip only on standalone and when there
    // is text.
    if (!tooltipEnabled || !Tools::PlatformOverride::IsStandalone()) return;
    if (UI::TooltipPanel* panel = UI::TooltipPanel::Instance()) {
        panel->ShowTranslated(tooltipText);
        // Set only once a panel has really been asked to show the text, because HideToolTip and
        // the live update of the text depend on it.
        tooltipShown = true;
    }
}

void DeployableCandidateUI::OnPointerExit(Engine::PointerEventData&) {
    SetUnHighlighted();
    HideToolTip();
}

void DeployableCandidateUI::HideToolTip() {
    // The panel is shared, so a card closes it only if it opened it; otherwise leaving this card
    // could hide another one's text.
    if (!tooltipShown) return;
    tooltipShown = false;
    if (UI::TooltipPanel* panel = UI::TooltipPanel::Instance()) panel->Hide(0.0f);
}

void DeployableCandidateUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (_eventData.button == Engine::PointerEventData::InputButton::Left) CallMainAction();
    if (_eventData.button == Engine::PointerEventData::InputButton::Right) CallSecondaryAction();
}

// These values are read afresh each frame instead of waiting for an event. Icons, tier and tooltip
// are left to UpdateVisual.
void DeployableCandidateUI::Update() {
    if (content == nullptr) return;
    RefreshLoadingBar();
    RefreshWeapon();
    RefreshInteractable();
    RefreshLife();
}

void DeployableCandidateUI::OnDestroy() {
    // The card's pieces go with it: only the bindings are dropped.
    content = nullptr;
    // With content already null, the UpdateVisual call inside DeInit refreshes only the tooltip
    // and touches none of the pieces being destroyed. HideToolTip then closes the panel if that
    // refresh left it open.
    DeInit();
    HideToolTip();
}

}  // namespace Velmora::Fight
