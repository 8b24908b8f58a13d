/*
 * Presents one point's expedition and decides whether it may start. Init binds the point and
 * chooses between two looks, the explored label or the title with requirements and start button,
 * then lets UpdateRequirements and UpdateAlert fill in the rest. The subscriptions made in Awake
 * run the same two updates when commandos, officers or upgrades change, so the permission to start
 * follows the player's state. That permission is kept in startInteractable, which a click checks
 * before the event is raised.
 */
#include "6_screens/navigation/view/ExpeditionInfo.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

constexpr float WIDTH = 4.2f;
// Why the expedition cannot start, in the art direction's critical red: the point's hostile alert
// colour (a ring colour) comes to 4.43:1 on the panel, short of the 4.5:1 text needs.
constexpr Engine::Color REFUSAL = Palette::CRITICAL;

void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

}  // namespace

// Copies none of the child pointers, the point or the subscriptions: the copy starts with a null
// title, so its own Build and Subscribe set it up.
ExpeditionInfo::ExpeditionInfo(const ExpeditionInfo& _other) : ComponentOf(_other) {}

void ExpeditionInfo::Awake() {
    Build();
    Subscribe();
}

void ExpeditionInfo::Build() {
    // title doubles as the mark that the panel has been built, which lets Init and the update
    // methods call Build freely.
    if (title != nullptr) return;
    Engine::GameObject& self = gameObject();
    StarMapStyle::Panel(self, "Background", WIDTH, 2.3f, 40);
    // The margin that the left-aligned parts share: -4.2 / 2 + 0.2 = -1.9.
    const float left = -WIDTH / 2.0f + 0.2f;
    missionImage = &self.CreateChild("MissionImage");
    auto& badge = missionImage->AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.stroked = true;
    style.strokeWidth = 0.02f;
    style.strokeColor = Palette::ACCENT;
    // A triangle over a ground line: the expedition's mark.
    badge.Add(Engine::VectorShape::Polyline(
        {{left + 0.1f, 0.62f, 0}, {left + 0.3f, 0.95f, 0}, {left + 0.5f, 0.62f, 0}}, true, style));
    badge.Add(Engine::VectorShape::Line({left, 0.6f, 0}, {left + 0.6f, 0.6f, 0}, style));
    badge.sortingOrder = 41;
    title = &StarMapStyle::Text(self, "Title", {left + 0.8f, 0.8f, 0}, 22.0f, Palette::TEXT,
                                Engine::TextAlignment::Left, 42);
    requirements = &StarMapStyle::Text(self, "Requirements", {left, 0.25f, 0}, 15.0f, Palette::SECONDARY,
                                       Engine::TextAlignment::Left, 42);
    requirements->EditSettings().wrap = true;
    contentContainer = &self.CreateChild("ContentContainer");
    content = &StarMapStyle::Text(*contentContainer, "Content", {left, 0.1f, 0}, 16.0f, Palette::TEXT,
                                  Engine::TextAlignment::Left, 42);
    reasonContainer = &self.CreateChild("ReasonContainer");
    reason = &StarMapStyle::Text(*reasonContainer, "Reason", {left, -0.45f, 0}, 15.0f, REFUSAL,
                                 Engine::TextAlignment::Left, 42);
    startOfficerSelectionButton =
        &StarMapStyle::Text(self, "StartOfficerSelectionButton", {0.0f, -0.85f, 0}, 18.0f, Palette::ACCENT,
                            Engine::TextAlignment::Center, 42);
    startOfficerSelectionButton->SetText("[" + i18n::t("velx.expedition.start") + "]");
}

// Needs a player in the current game; without one nothing is subscribed and the panel changes just
// through Init and direct calls. The callbacks ignore the event's values and read the state
// afresh.
void ExpeditionInfo::Subscribe() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    commandosChanged = player->OnCommandosChanged.Subscribe([this](int, int) { OnResourcesChangedCb(); });
    if (std::shared_ptr<PlayerStatus::BattleshipState> battleship = player->Battleship()) {
        officersChanged = battleship->OnOfficerListChanged.Subscribe(
            [this](PlayerStatus::BattleshipState&) { OnResourcesChangedCb(); });
        if (PlayerStatus::UpgradeModel* upgrades = battleship->UpgradeModel()) {
            levelUpgraded = upgrades->OnLevelUpgraded().Subscribe(
                [this](PlayerStatus::UpgradeItem&) { OnResourcesChangedCb(); });
        }
    }
}

void ExpeditionInfo::OnResourcesChangedCb() {
    UpdateRequirements();
    // The point is held weakly and may be gone by the time a resource changes; the alert line is
    // then left as it was.
    if (POI* point = Point()) UpdateAlert(point->AlertLevel());
}

void ExpeditionInfo::Init(POI* _poi) {
    Build();
    poi = _poi != nullptr ? _poi->weak_from_this() : std::weak_ptr<POI>();
    SetActive(missionImage, true);
    if (_poi == nullptr) return;
    if (_poi->ExpeditionIsDone()) {
        SetActive(&title->gameObject(), false);
        SetActive(&requirements->gameObject(), false);
        SetActive(&startOfficerSelectionButton->gameObject(), false);
        SetActive(reasonContainer, false);
        SetActive(contentContainer, true);
        content->SetText(i18n::t("velx.expedition.alreadyExplored.label"));
    } else {
        SetActive(&title->gameObject(), true);
        SetActive(&requirements->gameObject(), true);
        // Provisional: UpdateRequirements, called below, hides the reason again when nothing
        // stands in the way.
        SetActive(reasonContainer, true);
        SetActive(&startOfficerSelectionButton->gameObject(), true);
        const Expedition::ExpeditionModel* expedition = _poi->Expedition();
        title->SetText(expedition != nullptr
                           ? i18n::t("expedition.modifier." + expedition->MainArtefactModifierKey())
                           : std::string());
        SetActive(contentContainer, false);
        content->SetText("");
    }
    // Both branches end here. For an explored point this just leaves the start disabled, since
    // UpdateRequirements returns before it touches the reason or the button.
    UpdateRequirements();
    UpdateAlert(_poi->AlertLevel());
}

void ExpeditionInfo::UpdateRequirements() {
    Build();
    // Cleared before the early return, so that a missing or explored point cannot keep an earlier
    // permission to start.
    startInteractable = false;
    POI* point = Point();
    if (point == nullptr || point->ExpeditionIsDone()) return;
    const Expedition::ExpeditionModel* expedition = point->Expedition();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    const int commandos = player != nullptr ? player->Commandos() : 0;
    const int needed = expedition != nullptr ? expedition->GetMinCommandos() : 0;
    std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    const int officers = battleship != nullptr ? static_cast<int>(battleship->Officers().size()) : 0;
    // One officer and 5 commandos for a need of 5 may start; 4 commandos may not. A missing
    // expedition needs 0 commandos, while a missing player or battleship counts as no officers and
    // so blocks the start.
    startInteractable = officers > 0 && commandos >= needed;
    startOfficerSelectionButton->EditSettings().color =
        startInteractable ? Palette::ACCENT : Palette::SECONDARY;
    SetActive(reasonContainer, false);
    if (officers < 1 || commandos < needed) {
        SetActive(reasonContainer, true);
        // The lack of an officer is reported first: with no officer and too few commandos, only
        // the officer text appears.
        reason->SetText(
            i18n::t(officers < 1 ? "velx.expedition.needMoreOfficer" : "velx.expedition.needMoreCommandos"));
        return;
    }
    reason->SetText("");
}

void ExpeditionInfo::UpdateAlert(NavigationAlertLevel _alertLevel) {
    Build();
    POI* point = Point();
    const Expedition::ExpeditionModel* expedition = point != nullptr ? point->Expedition() : nullptr;
    const int needed = expedition != nullptr ? expedition->GetMinCommandos() : 0;
    // Only the commando line stands inside the colour tag, so the header keeps the text's own
    // colour. The count is passed in by name, as REQ_COMMANDOS.
    requirements->SetText(i18n::t("velx.expedition.missionRequirements.header") +
                          "\n<color=" + NavigationThreatLevelExtensions::GetStringColor(_alertLevel) + ">" +
                          i18n::t("velx.expedition.missionRequirements.requireCommandos",
                                  {"REQ_COMMANDOS", std::to_string(needed)}) +
                          "</color>");
}

void ExpeditionInfo::StartOfficerSelectionClicked() {
    // The button's dimmed colour stops nothing by itself; this test is what keeps a click from
    // raising the event while requirements are unmet.
    if (startInteractable) OnStartOfficerSelection.Raise(Point());
}

// Like the getters below, it uses the child without a null test, so Build must have run first.
bool ExpeditionInfo::StartButtonShown() const {
    return startOfficerSelectionButton->gameObject().ActiveSelf();
}

bool ExpeditionInfo::ReasonShown() const {
    return reasonContainer->ActiveSelf();
}

bool ExpeditionInfo::ContentShown() const {
    return contentContainer->ActiveSelf();
}

bool ExpeditionInfo::TitleShown() const {
    return title->gameObject().ActiveSelf();
}

const std::string& ExpeditionInfo::Title() const {
    return title->Text();
}

const std::string& ExpeditionInfo::Reason() const {
    return reason->Text();
}

const std::string& ExpeditionInfo::Requirements() const {
    return requirements->Text();
}

const std::string& ExpeditionInfo::Content() const {
    return content->Text();
}

void ExpeditionInfo::OnDestroy() {
    // The callbacks capture this, so their subscriptions are dropped with the panel.
    levelUpgraded = {};
    commandosChanged = {};
    officersChanged = {};
}

}  // namespace Velmora::Navigation
