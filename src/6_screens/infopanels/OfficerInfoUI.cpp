#include "6_screens/infopanels/OfficerInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/IdentifiableElementExtensions.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "1_foundation/ui/Tooltip.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::InfoPanels {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;
using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// The side an officer serves: its state's for an officer of a battleship, none for a bare definition.
Team OfficerTeam(const IOfficer& _officer) {
    if (const auto* deployed = dynamic_cast<const Fight::DeployableOfficer*>(&_officer))
        return deployed->OfficerState().Team();
    if (const auto* state = dynamic_cast<const PlayerStatus::OfficerState*>(&_officer)) return state->Team();
    if (const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(&_officer)) return teamed->Team();
    return Team::none;
}

const PlayerStatus::OfficerState* AsOfficerState(const IOfficer& _officer) {
    if (const auto* deployed = dynamic_cast<const Fight::DeployableOfficer*>(&_officer))
        return &deployed->OfficerState();
    return dynamic_cast<const PlayerStatus::OfficerState*>(&_officer);
}

std::string_view JobName(Expedition::OfficerJob _job) {
    switch (_job) {
        case Expedition::OfficerJob::Soldier:
            return "Soldier";
        case Expedition::OfficerJob::Scientist:
            return "Scientist";
        case Expedition::OfficerJob::Spy:
            return "Spy";
    }
    return "Soldier";
}

void SetActiveIfNeeded(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

int LineCount(const Engine::UIText& _text) {
    Engine::TextSettings settings = _text.Settings();
    settings.width = WidgetKit::RectOf(const_cast<Engine::GameObject&>(_text.gameObject())).GetRect().width;
    settings.height = 0.0f;
    return static_cast<int>(Engine::TextEngine::Layout(_text.Text(), settings).lines.size());
}

}  // namespace

OfficerInfoUI::~OfficerInfoUI() = default;

void OfficerInfoUI::Build(float _width) {
    if (officerNameTMP != nullptr) return;
    Engine::GameObject& root = gameObject();
    const ColorsConfiguration& colors = Palette::Colors();

    // The figure's frame; the figure goes after its first child.
    Engine::GameObject& vizFrame = WidgetKit::TopLeft(root, "OfficerViz", {8, 8}, {64, 84});
    officerVizHolder = &WidgetKit::TopLeft(vizFrame, "Holder", {0, 0}, {64, 84});
    WidgetKit::Image(WidgetKit::Fill(*officerVizHolder, "Frame"), Palette::WithAlpha(Palette::BORDER, 0.6f));
    Engine::GameObject& automate = WidgetKit::TopLeft(root, "AutomateIcon", {16, 18}, {48, 48});
    automateIcon = &WidgetKit::Image(automate, {1, 1, 1, 1});
    automateIcon->SetEnabled(false);
    // The tier marker sits on the frame's bottom right corner; its numeral is small text.
    tierIconHolder = &WidgetKit::TopLeft(root, "TierIcon", {50, 78}, {30, 20});

    const float textX = 80.0f;
    officerNameTMP = &WidgetKit::Label(root, "Name", {textX, 8}, {_width - textX - 34, 22}, 18.0f,
                                       colors.DefaultNeutral());
    officerNameTMP->EditSettings().bold = true;
    officerNameTMP->EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    specialOfficerInfo = &WidgetKit::Badge(root, "SpecialOfficer", {_width - 30, 8}, {22, 18}, "\u2605",
                                           colors.PrimaryColor());
    officerJobTMP =
        &WidgetKit::Label(root, "Job", {textX, 32}, {_width - textX - 8, 18}, 14.0f, Palette::SECONDARY);

    officerHullTMP = &WidgetKit::Label(root, "Hull", {textX, 54}, {36, 18}, 14.0f, Palette::TEXT,
                                       Engine::TextAlignment::TopRight);
    WidgetKit::Label(root, "HullSlash", {textX + 36, 54}, {12, 18}, 14.0f, Palette::SECONDARY,
                     Engine::TextAlignment::Top)
        .SetText("/");
    officerHullMaxTMP = &WidgetKit::Label(root, "HullMax", {textX + 48, 54}, {36, 18}, 14.0f, Palette::TEXT);
    officerHealth =
        &WidgetKit::Badge(root, "Injured", {_width - 30, 54}, {22, 18}, "\u271A", colors.DefaultDanger());
    incapacitatedIndicator = &WidgetKit::Badge(root, "Incapacitated", {_width - 56, 54}, {22, 18}, "\u2715",
                                               colors.DefaultDanger());
    outOfCombatIcon =
        &WidgetKit::Badge(root, "OutOfCombat", {_width - 82, 54}, {22, 18}, "\u25CC", colors.DefaultBroken());
    Engine::GameObject& bar = WidgetKit::TopLeft(root, "HullBar", {textX, 76}, {_width - textX - 8, 6});
    WidgetKit::Image(bar, Palette::BORDER);
    officerHullBarImage = &WidgetKit::Image(WidgetKit::Fill(bar, "Fill"), colors.DefaultPositive());
    officerHullBarImage->type = Engine::UIImage::Type::Filled;
    // The injury markers: the badge, and the stretch of the bar below the injury threshold.
    Engine::GameObject& injuredZone = WidgetKit::Rect(bar, "InjuredZone", {0, 0}, {1, 1}, {0, 0});
    WidgetKit::Image(injuredZone, Palette::WithAlpha(colors.DefaultDanger(), 0.35f));
    officerHealthIndicators = {officerHealth, &injuredZone};

    // The ability: icon, name, the three rooms it can work on, and its description.
    Engine::GameObject& iconFrame = WidgetKit::TopLeft(root, "AbilityIcon", {8, 100}, {28, 28});
    WidgetKit::Image(iconFrame, Palette::BORDER);
    abilityIcon = &WidgetKit::Image(WidgetKit::Fill(iconFrame, "Sprite", 2.0f), {1, 1, 1, 1});
    abilityName =
        &WidgetKit::Label(root, "AbilityName", {44, 104}, {_width - 44 - 86, 20}, 15.0f, Palette::TEXT);
    abilityName->EditSettings().bold = true;
    abilityName->EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    // A room the ability works on is a filled badge with the room's picture in dark; the others are
    // outlined, their picture in the secondary text colour.
    const char* roomNames[] = {"H", "S", "W"};
    const BattleshipRoom rooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& room =
            WidgetKit::TopLeft(root, std::string("Room") + roomNames[i],
                               {_width - 82 + static_cast<float>(i) * 26, 102}, {22, 22});
        roomIcons[static_cast<std::size_t>(i)] = &WidgetKit::Image(room, colors.DefaultNeutral());
        roomInsides[static_cast<std::size_t>(i)] =
            &WidgetKit::Image(WidgetKit::Fill(room, "Inside", 1.0f), Palette::PANEL);
        roomPictures[static_cast<std::size_t>(i)] =
            &Widgets::IconImage::On(WidgetKit::Fill(room, "Icon", 3.0f),
                                    IconPaths::Room(rooms[static_cast<std::size_t>(i)]), Palette::SPACE);
    }
    const float gridWidth = 3.0f * (OfficerSkillsGrid::CARD_CELL_SIZE + 8.0f);
    officerAbilityDescriptionTMP = &WidgetKit::Label(root, "AbilityDescription", {8, 136},
                                                     {_width - 24 - gridWidth, 116}, 14.0f, Palette::TEXT);
    officerAbilityDescriptionTMP->EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    officerAbilityDescriptionTooltip =
        &officerAbilityDescriptionTMP->gameObject().AddComponent<UI::Tooltip>();
    officerAbilityDescriptionTooltip->SetEnabled(false);
    officerSkillGrid = &OfficerSkillsGrid::Create(root, "Skills", {_width - 8 - gridWidth, 136},
                                                  OfficerSkillsGrid::CARD_CELL_SIZE);

    Engine::GameObject& panel =
        WidgetKit::Rect(root, "AbilityDescriptionPanel", {1, 1}, {1, 1}, {260, 200}, {8, 0}, {0, 1});
    abilityDescriptionPanel = &panel.AddComponent<Fight::AbilityDescriptionPanel>();
    abilityDescriptionPanel->Build();
    abilityDescriptionPanel->Hide(true);
}

void OfficerInfoUI::Detach() {
    lifeSubscription = {};
    healedSubscription = {};
    damagedSubscription = {};
    unit = nullptr;
}

void OfficerInfoUI::AttachTo(const IOfficer& _officer, Team _teamOverwrite) {
    Build();
    abilityDescriptionPanel->Hide(true);
    teamOverwrite = _teamOverwrite;
    Detach();
    unit = &_officer;
    lifeSubscription = const_cast<IOfficer&>(_officer).OnLifeChanged().Subscribe(
        [this](IOfficer&, float) { RefreshLife(); });
    UpdateOfficerStatus();

    const Fight::OfficerDefinition* definition = _officer.GetDefinition();
    const ColorsConfiguration& colors = Palette::Colors();
    officerNameTMP->SetText(definition != nullptr ? definition->I18nName() : std::string());
    const bool secondTier = definition != nullptr && definition->IsSecondTier();
    const bool special = definition != nullptr && definition->HasTag(Tools::Tag("unlockable"));
    SetActiveIfNeeded(specialOfficerInfo, special);
    officerNameTMP->color = secondTier ? colors.PrimaryColor() : colors.DefaultNeutral();
    officerJobTMP->SetText(
        i18n::t("velx.officer.job." + i18n::SanitizeKeyPart(JobName(_officer.Job())) + ".name"));

    const InfoPanels::OfficerAbilityType ability =
        definition != nullptr ? definition->OfficerAbillity() : InfoPanels::OfficerAbilityType::none;
    officerAbilityDescriptionTMP->SetText(OfficerAbilityExtension::GetI18nDescription(ability, ""));
    abilityIcon->SetSprite(ModifierIconSprites::Get(OfficerAbilityExtension::GetIcon(ability)));
    abilityName->SetText(OfficerAbilityExtension::GetI18nName(ability));
    const BattleshipRoom rooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons};
    for (std::size_t i = 0; i < roomIcons.size(); ++i) {
        const bool boosted = OfficerAbilityExtension::IsBoostingRoom(ability, rooms[i]);
        roomIcons[i]->color = boosted ? colors.DefaultNeutral() : Palette::BORDER;
        roomInsides[i]->color = boosted ? colors.DefaultNeutral() : Palette::PANEL;
        roomPictures[i]->color = boosted ? Palette::SPACE : Palette::SECONDARY;
    }

    SetOfficerViz();

    if (const PlayerStatus::OfficerState* state = AsOfficerState(_officer)) {
        auto& mutableState = const_cast<PlayerStatus::OfficerState&>(*state);
        healedSubscription =
            mutableState.OnHealed.Subscribe([this](PlayerStatus::OfficerState&) { UpdateOfficerStatus(); });
        damagedSubscription =
            mutableState.OnDamaged.Subscribe([this](PlayerStatus::OfficerState&) { UpdateOfficerStatus(); });
    }

    if (AreSkillsVisible()) {
        SetActiveIfNeeded(&officerSkillGrid->gameObject(), true);
        officerSkillGrid->LoadSkills(_officer.Skills(), std::nullopt, teamOverwrite);
    } else {
        SetActiveIfNeeded(&officerSkillGrid->gameObject(), false);
    }

    RefreshLife();
    UpdateAvailability();

    // The tier marker: the definition's own template, never on an automaton.
    if (tierIconHolder != nullptr) {
        while (tierIconHolder->ChildCount() > 0)
            Engine::EngineObject::DestroyImmediate(*tierIconHolder->GetChild(0));
        const PrefabDefinition* tierTemplate =
            definition != nullptr ? definition->GetTierIconPrefab() : nullptr;
        if (tierTemplate != nullptr && !IsAutomatedOfficer())
            tierTemplate->InstantiateInSync(tierIconHolder, false);
    }

    TryInitOnceActive();
}

void OfficerInfoUI::UpdateOfficerStatus() {
    if (unit == nullptr) return;
    const bool injured = unit->Damaged();
    SetActiveIfNeeded(officerHealth, injured);
    for (Engine::GameObject* indicator : officerHealthIndicators) SetActiveIfNeeded(indicator, injured);
    SetActiveIfNeeded(incapacitatedIndicator, injured && unit->Life() <= 0.0f);
}

void OfficerInfoUI::SetOfficerViz() {
    if (unit == nullptr) return;
    if (OfficerTeam(*unit) == Team::enemy && IsAutomatedOfficer()) {
        automateIcon->SetEnabled(true);
        const Configuration* configuration = GameConfig::Configuration();
        automateIcon->SetSprite(
            configuration != nullptr
                ? ModifierIconSprites::Get(configuration->IconsConfiguration().AutomatedOfficerIcon())
                : nullptr);
        SetActiveIfNeeded(&officerNameTMP->gameObject(), false);
        SetActiveIfNeeded(&officerJobTMP->gameObject(), false);
        return;
    }
    automateIcon->SetEnabled(false);
    SetActiveIfNeeded(officerVizHolder->Parent(), true);
    SetActiveIfNeeded(&officerNameTMP->gameObject(), true);
    SetActiveIfNeeded(&officerJobTMP->gameObject(), true);
    while (officerVizHolder->ChildCount() > 1)
        Engine::EngineObject::DestroyImmediate(
            *officerVizHolder->GetChild(officerVizHolder->ChildCount() - 1));
    officerViz = nullptr;
    // Officers get their figures with the bridge crew; until a definition carries one the card
    // shows its empty frame instead of asking for a template that is not there.
    const Fight::OfficerDefinition* definition = unit->GetDefinition();
    if (definition == nullptr || definition->OfficerSkeletonCanvasPrefab().Get() == nullptr) return;
    officerViz = definition->InstantiateInCanvas(officerVizHolder->transform());
    ScaleFigure();
}

void OfficerInfoUI::ScaleFigure() {
    if (officerViz == nullptr || officerVizHolder == nullptr) return;
    const float height = WidgetKit::RectOf(*officerVizHolder).GetRect().height;
    const float scale = height / FIGURE_REFERENCE_HEIGHT * FIGURE_SCALE;
    officerViz->gameObject().transform().SetLocalScale({scale, scale, scale});
}

void OfficerInfoUI::RefreshLife() {
    if (unit == nullptr) return;
    const Fight::OfficerDefinition* definition = unit->GetDefinition();
    const float maxLife = definition != nullptr ? definition->Life() : 0.0f;
    const float life = unit->Life();
    const std::string maxText = Tools::NumberText::Float(maxLife);
    if (officerHullMaxTMP == nullptr) {
        officerHullTMP->SetText(std::to_string(static_cast<int>(std::ceil(life))) + "/" + maxText);
    } else {
        officerHullTMP->SetText(std::to_string(static_cast<long>(std::lround(life))));
        officerHullMaxTMP->SetText(maxText);
    }
    const float ratio = maxLife > 0.0f ? life / maxLife : 0.0f;
    officerHullBarImage->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
    const ColorsConfiguration& colors = Palette::Colors();
    officerHullBarImage->color = ratio > SECOND_TIER  ? colors.DefaultPositive()
                                 : ratio < FIRST_TIER ? colors.DefaultDanger()
                                                      : colors.DefaultBroken();
    if (officerHealthIndicators.size() >= 2 && definition != nullptr && definition->FullLife() > 0.0f) {
        Engine::RectTransform& zone = WidgetKit::RectOf(*officerHealthIndicators[1]);
        zone.SetAnchorMin({definition->HurtLife() / definition->FullLife(), zone.AnchorMin().y});
    }
}

void OfficerInfoUI::UpdateAvailability() {
    bool out = false;
    if (const auto* deployed = dynamic_cast<const Fight::DeployableOfficer*>(unit))
        out = deployed->OfficerState().IsOutOfCombat();
    SetActiveIfNeeded(outOfCombatIcon, out);
}

bool OfficerInfoUI::IsAutomatedOfficer() const {
    const Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    if (battlefield == nullptr || unit == nullptr) return false;
    const PlayerStatus::IBattleshipStateForFight* battleship = battlefield->GetBattleship(OfficerTeam(*unit));
    if (battleship == nullptr) return false;
    const Fight::BattleshipDefinition* definition = battleship->BattleshipState().BattleshipDef();
    return definition != nullptr && definition->IsAutomated();
}

bool OfficerInfoUI::AreSkillsVisible() const {
    if (skillVisibility.has_value()) return *skillVisibility;
    return unit != nullptr && (!GameState::IsInFight() || teamOverwrite == Team::player);
}

void OfficerInfoUI::SetSkillsVisibility(bool _visible) {
    skillVisibility = _visible;
    Build();
    SetActiveIfNeeded(&officerSkillGrid->gameObject(), _visible);
    if (unit != nullptr) officerSkillGrid->LoadSkills(unit->Skills(), std::nullopt, teamOverwrite);
}

bool OfficerInfoUI::IsNeedingBigContainer() const {
    if (officerAbilityDescriptionTMP == nullptr) return false;
    return LineCount(*officerAbilityDescriptionTMP) > maxDescriptionLineForSmallContainer;
}

void OfficerInfoUI::ShowAbilityPanel() {
    if (abilityDescriptionPanel == nullptr || unit == nullptr) return;
    abilityDescriptionPanel->Init(*unit);
    if (auto* scroll = abilityDescriptionPanel->gameObject().GetComponentInChildren<Engine::ScrollRect>(true))
        scroll->SetNormalizedPosition({0.0f, 1.0f});
    abilityDescriptionPanel->Show();
}

void OfficerInfoUI::ScrollAbilityPanel(int _direction) {
    if (abilityDescriptionPanel == nullptr) return;
    auto* scroll = abilityDescriptionPanel->gameObject().GetComponentInChildren<Engine::ScrollRect>(true);
    if (scroll == nullptr) return;
    Engine::Vector2 position = scroll->NormalizedPosition();
    position.y = std::clamp(position.y + static_cast<float>(_direction) * 0.4f, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(position);
}

void OfficerInfoUI::HideAbilityPanel() {
    if (abilityDescriptionPanel != nullptr) abilityDescriptionPanel->Hide(false);
}

void OfficerInfoUI::ToggleAbilityPanelFromInput() {
    if (!IsActiveAndEnabled() || abilityDescriptionPanel == nullptr) return;
    if (abilityDescriptionPanel->gameObject().ActiveSelf())
        HideAbilityPanel();
    else
        ShowAbilityPanel();
}

bool OfficerInfoUI::GoBack() {
    if (abilityDescriptionPanel == nullptr || !abilityDescriptionPanel->IsActiveAndEnabled()) return false;
    abilityDescriptionPanel->Hide(false);
    return true;
}

bool OfficerInfoUI::HasIdentifiableElement() const {
    if (unit == nullptr) return false;
    const Fight::OfficerDefinition* definition = unit->GetDefinition();
    if (definition == nullptr) return false;
    const std::optional<FactionName> faction = definition->Faction();
    if (faction == FactionName::pragmah || faction == FactionName::phalanx) return true;
    return OfficerAbilityExtension::IsFromBrenvaleAddon(definition->OfficerAbillity());
}

const Engine::Camera* OfficerInfoUI::ProjectionCamera() const {
    return UI::IdentifiableElementExtensions::ExGetCameraFromCanvas(*this);
}

void OfficerInfoUI::TryInitOnceActive() {
    if (gameObject().ActiveInHierarchy()) {
        tooltipCheckPending = true;
        shouldInit = false;
    } else {
        shouldInit = true;
    }
}

void OfficerInfoUI::RunTooltipCheck() {
    tooltipCheckPending = false;
    if (officerAbilityDescriptionTooltip == nullptr || officerAbilityDescriptionTMP == nullptr) return;
    Engine::TextSettings settings = officerAbilityDescriptionTMP->Settings();
    const Engine::Rect box = WidgetKit::RectOf(officerAbilityDescriptionTMP->gameObject()).GetRect();
    settings.width = box.width;
    settings.height = box.height;
    const bool truncated =
        Engine::TextEngine::Layout(officerAbilityDescriptionTMP->Text(), settings).truncated;
    if (truncated) {
        officerAbilityDescriptionTooltip->SetEnabled(true);
        officerAbilityDescriptionTooltip->tooltipTranslationKey.clear();
        officerAbilityDescriptionTooltip->additionalTranslationKeys.clear();
        officerAbilityDescriptionTooltip->SetTranslatedText(officerAbilityDescriptionTMP->Text());
    } else {
        // A text that fits needs no tooltip, on this officer or any later one.
        Engine::EngineObject::DestroyImmediate(*officerAbilityDescriptionTooltip);
        officerAbilityDescriptionTooltip = nullptr;
    }
}

void OfficerInfoUI::Update() {
    UpdateAvailability();
    ScaleFigure();
}

void OfficerInfoUI::LateUpdate() {
    // After the frame's layout, when the description's box is known.
    if (tooltipCheckPending) RunTooltipCheck();
}

void OfficerInfoUI::OnEnable() {
    UI::IdentifierOverlay::RegisterElement(this);
    if (shouldInit) {
        shouldInit = false;
        tooltipCheckPending = true;
    }
}

void OfficerInfoUI::OnDisable() {
    UI::IdentifierOverlay::UnregisterElement(this);
}

void OfficerInfoUI::OnDestroy() {
    if (officerSkillGrid != nullptr) officerSkillGrid->HideToolTip();
    Detach();
}

}  // namespace Velmora::InfoPanels
