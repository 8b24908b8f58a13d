/*
 * Sells expedition skills for scrap and keeps the plain values that the screen draws: price text,
 * button state, toggle label. A click on a skill in the grid selects its view, and a buy click
 * passes that skill to the attached model and drops the selection. Scrap changes, selection
 * changes and refreshes all meet in one affordability check, which compares the player's scrap
 * with the current price. The comparison toggle switches the model between estimates with and
 * without the bought skills. Scrap and purchase subscriptions run from init to reset, while the
 * grid's click subscription runs from enable to disable.
 */
#include "6_screens/expedition/view/ExpeditionIntelBlackMarketViz.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"
#include "6_screens/infopanels/SkillViz.h"

namespace Velmora::Expedition {

namespace {
// Stands in for the price when it can't be looked up; a scrap balance below it leaves the buy
// button off.
constexpr int UNAFFORDABLE = 100000;

// Without a player the balance counts as 0.
int PlayerScrap() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Scrap() : 0;
}
}  // namespace

// The selection, the comparison flag, the grid handle and the subscriptions start at their
// defaults in a copy. The subscriptions' callbacks capture the source's this, so a copy has to
// subscribe for itself in _Init and OnEnable.
ExpeditionIntelBlackMarketViz::ExpeditionIntelBlackMarketViz(const ExpeditionIntelBlackMarketViz& _other)
    : AbstractAttachable(_other), disabledBuyButtonAlpha(_other.disabledBuyButtonAlpha) {}

int ExpeditionIntelBlackMarketViz::Price() {
    const Configuration* configuration = GameConfig::Configuration();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (configuration == nullptr || player == nullptr || player->Battleship() == nullptr ||
        player->Battleship()->UpgradeModel() == nullptr)
        return UNAFFORDABLE;
    const int level = player->Battleship()->UpgradeModel()->GetUpgradeCurrentLevel(
        PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
    return configuration->ExpeditionConfiguration().GetExpeditionSkillBuyingCost(level);
}

void ExpeditionIntelBlackMarketViz::_Init() {
    // The new balance that the event passes is ignored, because RefreshEnoughScrap reads the scrap
    // again.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        scrapChanged = player->OnScrapChanged.Subscribe([this](int, int) { RefreshEnoughScrap(); });
    if (AttachedObject() != nullptr)
        skillBought = AttachedObject()->OnSkillBoughtChanged.Subscribe([this] { Refresh(true); });
    priceText = std::to_string(Price());
}

void ExpeditionIntelBlackMarketViz::_Refresh() {
    if (AttachedObject() == nullptr) return;
    if (InfoPanels::OfficerSkillsGrid* grid = skillsShop.Get()) {
        // The grid gets the full list of skills plus those already bought, so it loads both lists
        // again after a purchase.
        const auto& bought = AttachedObject()->SkillsBought();
        grid->LoadSkills(std::span<const OfficerSkill>(SkillsAndJobs::allSkills),
                         std::span<const OfficerSkill>(bought), PlayerStatus::Team::player);
    }
    RefreshEnoughScrap();
    toggleShown = !AttachedObject()->SkillsBought().empty();
}

void ExpeditionIntelBlackMarketViz::_Reset() {
    scrapChanged.Reset();
    skillBought.Reset();
}

void ExpeditionIntelBlackMarketViz::OnEnable() {
    if (InfoPanels::OfficerSkillsGrid* grid = skillsShop.Get())
        skillClicked =
            grid->OnSkillClicked.Subscribe([this](InfoPanels::SkillViz& _view) { OnSkillClickedCb(_view); });
    CommandCenter::TutorialController::TryStartTutorial("xp_intel_broker_shown", 0.0f, false);
    // The comparison flag survives a disable, so the model and the label are brought back in line
    // with it here.
    RefreshWithoutIntelButtonAndFeedbacks();
}

void ExpeditionIntelBlackMarketViz::OnDisable() {
    skillClicked.Reset();
}

// Both flags need a selection, so without one the button is off and no shortage is shown. With a
// skill selected at a price of 50, 49 scrap gives the shortage and 50 gives the active button.
void ExpeditionIntelBlackMarketViz::RefreshEnoughScrap() {
    const int price = Price();
    const int scrap = PlayerScrap();
    const bool selected = selectedSkillViz != nullptr;
    notEnoughScrap = selected && scrap < price;
    buyInteractable = selected && scrap >= price;
    buyButtonAlpha = buyInteractable ? 1.0f : disabledBuyButtonAlpha;
}

void ExpeditionIntelBlackMarketViz::OnSkillClickedCb(InfoPanels::SkillViz& _view) {
    if (!_view.OfficerSkill().has_value() || _view.IsDisabled()) return;
    // The old view is unselected before the new one is selected. In the reverse order, a second
    // click on the same view would leave it unselected.
    if (selectedSkillViz != nullptr) selectedSkillViz->SetSelected(false);
    selectedSkillViz = &_view;
    _view.SetSelected(true);
    RefreshEnoughScrap();
}

void ExpeditionIntelBlackMarketViz::OnBuyClickedCb() {
    InfoPanels::SkillViz* view = selectedSkillViz;
    // An early return here keeps the selection, unlike a purchase that was tried.
    if (view == nullptr || view->IsDisabled() || !view->OfficerSkill().has_value()) return;
    // A purchase that fails (bought already, scrap short) only drops the selection.
    if (AttachedObject() != nullptr) AttachedObject()->TryBuySkill(*view->OfficerSkill());
    TryUnselectSelectedSkill();
}

void ExpeditionIntelBlackMarketViz::TryUnselectSelectedSkill() {
    if (selectedSkillViz != nullptr) selectedSkillViz->SetSelected(false);
    selectedSkillViz = nullptr;
    RefreshEnoughScrap();
}

void ExpeditionIntelBlackMarketViz::OnIntelToggleClickedCb() {
    SetIsShowingWithoutIntel(!isShowingWithoutIntel);
}

void ExpeditionIntelBlackMarketViz::SetIsShowingWithoutIntel(bool _value) {
    isShowingWithoutIntel = _value;
    RefreshWithoutIntelButtonAndFeedbacks();
}

void ExpeditionIntelBlackMarketViz::RefreshWithoutIntelButtonAndFeedbacks() {
    // Either way the officers' lent skills follow at once (none while comparing).
    ExpeditionModel* model = AttachedObject().get();
    // With no model attached only the label changes.
    if (isShowingWithoutIntel) {
        if (model != nullptr) model->ShowEstimationsWithoutBoughtSkills();
        toggleLabelKey = "velx.expedition.label.show.base.eval.show";
    } else {
        if (model != nullptr) model->ShowEstimationsWithBoughtSkills();
        toggleLabelKey = "velx.expedition.label.show.base.eval.hide";
    }
}

void ExpeditionIntelBlackMarketViz::Read(Engine::FieldReader& _fields) {
    _fields.Read("disabledBuyButtonAlpha", disabledBuyButtonAlpha);
}

void ExpeditionIntelBlackMarketViz::Register() {
    Engine::ComponentRegistry::Register<ExpeditionIntelBlackMarketViz>("ExpeditionIntelBlackMarketViz");
}

}  // namespace Velmora::Expedition
