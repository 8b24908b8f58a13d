/*
 * Shows one support dock as a sliding dock button with a repair icon and an ability icon, and
 * picks one of three looks from the room's critical effects and the officer in the dock. Build
 * creates the child widgets, AttachTo stores the HUD and the room before attaching the dock, and
 * _Init subscribes to the dock and to its current officer. Those events run UpdateOfficerAbility,
 * which sets sprites and colours, and then a refresh, where _Refresh chooses the look and animates
 * towards it. The order matters because _Refresh reads the repair icon's colour to build its
 * fades. One sequence handle is shared by the refreshes, so a new animation replaces the one
 * before it.
 */
#include "6_screens/fight/hud/SupportDockUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/view/IconBadges.h"

#include "2_rules/fight/model/FightTuning.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using InfoPanels::OfficerAbilityType;

namespace {

void SetIcon(Engine::UIImage& _image, const std::string& _path) {
    _image.SetSprite(IconBadges::Get(_path));
}

}  // namespace

SupportDockUI::~SupportDockUI() {
    // The tweens capture raw pointers to the button and the icons, so a running sequence must not
    // outlive the widget.
    tweenSequence.Kill(false);
}

void SupportDockUI::Build() {
    // dockUI is set further down and doubles as the mark that the children exist. Both AttachTo
    // and _Init call Build, so without this test a second set of children would be drawn.
    if (dockUI != nullptr) return;
    Engine::GameObject& root = gameObject();
    placeholder =
        &WidgetKit::Image(WidgetKit::Rect(root, "Placeholder", {0, 0.5f}, {0, 0.5f}, {58, 38}, {29, 0}),
                          Palette::WithAlpha(Palette::BORDER, 0.45f));
    repairIcon =
        &WidgetKit::Image(WidgetKit::Rect(root, "RepairIcon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {16, 0}),
                          Palette::Colors().WarningBackgroundColor());
    repairIcon->gameObject().SetActive(false);
    // The ability icon starts fully transparent as well as inactive, so the deployed look can
    // switch it on at once and still fade it in from nothing.
    abilityIcon =
        &WidgetKit::Image(WidgetKit::Rect(root, "AbilityIcon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {84, 0}),
                          Palette::WithAlpha({1, 1, 1, 1}, 0.0f), true);
    abilityIcon->gameObject().SetActive(false);
    dockUI = &DockUI::Create(root, "SupportDock");
    Engine::RectTransform& button = WidgetKit::RectOf(dockUI->gameObject());
    button.SetAnchorMin({0, 0.5f});
    button.SetAnchorMax({0, 0.5f});
    button.SetPivot({0, 0.5f});
    // Halfway is (0 + 40) / 2 = 20, the same place the normal look moves to, so a dock whose first
    // look is normal does not slide.
    button.SetAnchoredPosition({(NORMAL_X + CRITICAL_X) * 0.5f, 0});
}

void SupportDockUI::Register() {
    Engine::ComponentRegistry::Register<SupportDockUI>("SupportDockUI");
}

void SupportDockUI::AttachTo(std::shared_ptr<Dock> _dock, BattleshipStateUI* _battleshipStateUI,
                             PlayerStatus::BattleshipRoom _room) {
    // _Init reads the HUD and _Refresh reads both the HUD and the room, so the children and these
    // two fields are in place before the base class attaches the dock.
    Build();
    battleshipStateUI = _battleshipStateUI;
    room = _room;
    AbstractAttachable::AttachTo(std::move(_dock), false);
}

DeployableOfficer* SupportDockUI::Officer() const {
    // Null for three cases alike: no dock attached, an empty dock, or a dock holding something
    // that is not an officer.
    Dock* dock = GetDock();
    return dock != nullptr ? dynamic_cast<DeployableOfficer*>(dock->CurrentDeployable()) : nullptr;
}

BattleshipStateForFight* SupportDockUI::FightBattleship() const {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || battleshipStateUI == nullptr || !battleshipStateUI->BattleshipState())
        return nullptr;
    return dynamic_cast<BattleshipStateForFight*>(
        battlefield->GetBattleship(battleshipStateUI->BattleshipState()->Team()));
}

void SupportDockUI::_Init() {
    Build();
    const std::shared_ptr<Dock>& dock = AttachedObject();
    if (battleshipStateUI != nullptr) {
        // On mobile and console the dock gets no candidates panel and no hover subscription;
        // elsewhere it gets both.
        const bool touchOrPad = Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
        dockUI->Init(touchOrPad ? nullptr : &battleshipStateUI->OfficerCandidatesPanelUI(), dock);
        if (!touchOrPad) {
            hoverSubscription = dockUI->OnHoveredChanged().Subscribe([this](UI::IHoverable&) {
                if (battleshipStateUI != nullptr) battleshipStateUI->OnSupportDockHoveredChangedCb(*dockUI);
            });
        }
    }
    if (dock) {
        dockSubscriptions.push_back(
            dock->OnStateChanged().Subscribe([this](Core::ModelState<DockState>&, DockState, DockState) {
                // The sprites and the repair colour come first, because the refresh builds its
                // fades from the colour it finds on the icon.
                UpdateOfficerAbility();
                Refresh(true);
            }));
        // A change of deployable only moves the ability subscription to the new officer; the icons
        // are brought up to date by the state handler above.
        dockSubscriptions.push_back(dock->OnDeployableChanged.Subscribe(
            [this](Dock&, AbstractDeployable*, AbstractDeployable*) { FollowOfficer(); }));
        UpdateOfficerAbility();
        FollowOfficer();
    }
    placeholder->gameObject().SetActive(false);
    repairIcon->color = Palette::Colors().WarningBackgroundColor();
}

void SupportDockUI::FollowOfficer() {
    // Dropped before looking for an officer, so the previous one stops driving this widget even
    // when the dock is now empty.
    officerSubscription.Reset();
    if (DeployableOfficer* officer = Officer()) {
        officerSubscription = officer->OnEffectiveAbilityChanged.Subscribe([this](IOfficer&) {
            UpdateOfficerAbility();
            Refresh(true);
        });
    }
}

void SupportDockUI::UpdateOfficerAbility() {
    if (const DeployableOfficer* officer = Officer()) {
        const OfficerAbilityType ability = officer->EffectiveOfficerAbilityType();
        abilityIconPath = InfoPanels::OfficerAbilityExtension::GetIcon(ability);
        repairIconPath = InfoPanels::OfficerAbilityExtension::GetCriticalRepairIcon(ability);
        SetIcon(*abilityIcon, abilityIconPath);
        repairIcon->color = Palette::Colors().DefaultNeutral();
    } else {
        // Without an officer the ability icon keeps its last sprite and path, so it can fade out
        // with its picture unchanged. The repair icon takes the picture for no ability.
        repairIconPath = InfoPanels::OfficerAbilityExtension::GetCriticalRepairIcon(OfficerAbilityType::none);
        repairIcon->color = Palette::Colors().WarningBackgroundColor();
    }
    SetIcon(*repairIcon, repairIconPath);
}

void SupportDockUI::_Refresh() {
    // Two live sequences would write the same position and colours, so the old one stops first and
    // the new one starts from wherever it had got to.
    tweenSequence.Kill(false);
    const DeployableOfficer* officer = Officer();
    const BattleshipStateForFight* battleship = FightBattleship();
    // An officer who speeds up critical repairs gives the critical look even when the room has no
    // critical effect.
    const bool critical = (battleship != nullptr && battleship->HasAnyCriticalEffect(std::nullopt, room)) ||
                          (officer != nullptr && officer->EffectiveOfficerAbilityType() ==
                                                     OfficerAbilityType::speedUpCriticalRepair);
    const bool boosting = officer != nullptr && InfoPanels::OfficerAbilityExtension::IsBoostingRoom(
                                                    officer->EffectiveOfficerAbilityType(), room);
    const bool occupied = GetDock() != nullptr && GetDock()->CurrentDeployable() != nullptr;
    // Critical wins over deployed: a boosting officer in a struck room shows the repair icon, not
    // the ability.
    look = critical ? Look::critical : boosting && occupied ? Look::deployed : Look::normal;

    Engine::RectTransform* button = &WidgetKit::RectOf(dockUI->gameObject());
    // Only x is animated; y is read back at each step so that it keeps its current value.
    const auto moveTo = [button](float _x) {
        return Engine::Tweens::To([button] { return button->AnchoredPosition().x; },
                                  [button](float _value) {
                                      button->SetAnchoredPosition({_value, button->AnchoredPosition().y});
                                  },
                                  _x, 0.25f);
    };
    const auto fade = [](Engine::UIImage* _image, Engine::Color _to, bool _deactivate) {
        auto tween =
            Engine::Tweens::To([_image] { return _image->color; },
                               [_image](Engine::Color _value) { _image->color = _value; }, _to, 0.15f);
        if (_deactivate) tween.OnComplete([_image] { _image->gameObject().SetActive(false); });
        return tween;
    };
    // The icon may be transparent or partly faded at this moment, so the target keeps its red,
    // green and blue and forces alpha to 1.
    const Engine::Color repairColor = Palette::WithAlpha(repairIcon->color, 1.0f);
    const Engine::Color clearWhite{1, 1, 1, 0};
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    switch (look) {
        case Look::critical:
            repairIcon->gameObject().SetActive(true);
            sequence.Insert(0.0f, fade(abilityIcon, clearWhite, true));
            sequence.Insert(0.0f, moveTo(CRITICAL_X));
            // Starts when the 0.25 s slide ends, so the icon appears once the button has reached x
            // = 40. The whole change takes 0.25 + 0.15 = 0.4 s.
            sequence.Insert(0.25f, fade(repairIcon, repairColor, false));
            break;
        case Look::deployed:
            abilityIcon->gameObject().SetActive(true);
            // The icon is switched off only when its fade completes, so it stays visible while it
            // fades.
            sequence.Insert(0.0f, fade(repairIcon, Palette::WithAlpha(repairIcon->color, 0.0f), true));
            sequence.Insert(0.0f, moveTo(NORMAL_X));
            sequence.Insert(0.0f, fade(abilityIcon, {1, 1, 1, 1}, false));
            break;
        case Look::normal:
            sequence.Insert(0.0f, moveTo((NORMAL_X + CRITICAL_X) * 0.5f));
            sequence.Insert(0.0f, fade(repairIcon, Palette::WithAlpha(repairIcon->color, 0.0f), true));
            sequence.Insert(0.0f, fade(abilityIcon, clearWhite, true));
            break;
    }
    sequence.SetUpdate(true);
    tweenSequence = sequence;
}

void SupportDockUI::_Reset() {
    // The handlers capture this widget, so all three groups of subscriptions go together with the
    // running animation.
    hoverSubscription.Reset();
    dockSubscriptions.clear();
    officerSubscription.Reset();
    tweenSequence.Kill(false);
}

void SupportDockUI::OnEnterAbilityIcon() {
    if (dockUI != nullptr) dockUI->OnHovered(true);
}
void SupportDockUI::OnExitAbilityIcon() {
    if (dockUI != nullptr) dockUI->OnHovered(false);
}

float SupportDockUI::ButtonX() const {
    // Read from the live transform, so during a slide it gives a value between the two looks'
    // positions. Build must have run.
    return WidgetKit::RectOf(dockUI->gameObject()).AnchoredPosition().x;
}
bool SupportDockUI::RepairIconShown() const {
    return repairIcon->gameObject().ActiveSelf();
}
bool SupportDockUI::AbilityIconShown() const {
    return abilityIcon->gameObject().ActiveSelf();
}

}  // namespace Velmora::Fight
