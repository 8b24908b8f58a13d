#include "FrontEndFixture.h"

#include "7_shell/frontend/chapters/ChapterBadgeUI.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"
#include "7_shell/frontend/customization/BattleshipButtonUI.h"
#include "7_shell/frontend/customization/DifficultyController.h"
#include "7_shell/frontend/customization/OfficerLockableUI.h"
#include "7_shell/frontend/customization/OfficerSelectionButton.h"
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "1_foundation/core/UnlockableOfficers.h"
#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"
#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/Tooltip.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "5_kit/rootview/TooltipPanelView.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/infopanels/InitialUpgradeItemUI.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/StartingUnitLines.h"
#include "6_screens/infopanels/UpgradeListUI.h"
#include "6_screens/infopanels/upgrades/UpgradeUnitUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

namespace Velmora::FrontEnd::Testing {
namespace {

using Customization::OfficerLockableUI;
using Customization::OfficerSelectionButton;
using Customization::OfficerSelectionState;
using Customization::RunCustomizationController;

// The screen as its scene builds it, over a new run without a battleship yet, its state machine
// entering "CustomisationInit" on the first frame.
class RunCustomizationTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        Fight::FightSideFactory::Register();
        // The officers' figures.
        Engine::AnimationComponents::Register();
        CommandCenter::RegisterCharacterComponents();
        Rendering::LineWorks::RegisterLineWorksComponents();
        Fight::BattleshipTopVizRig::Register();
        logCapture.Allow("Missing asset").Allow("could not be loaded");
    }

    void NewRun(int _seed = 77) { GameState::StartNewRun(_seed); }

    RunCustomizationController& Open(std::vector<std::string> _battleshipIds = {"player-empire"}) {
        Engine::GameObject& object = scene->CreateGameObject("RunCustomization" + std::to_string(opened++));
        object.SetActive(false);
        auto& machine = object.AddComponent<Engine::StateMachineComponent>();
        std::string error;
        auto graph = Engine::StateMachineGraph::Load("fsm/RunCustomization", &error);
        EXPECT_TRUE(graph) << error;
        if (graph) machine.SetGraph(std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        auto& screen = object.AddComponent<RunCustomizationController>();
        screen.battleshipIds = std::move(_battleshipIds);
        object.SetActive(true);
        StepFrames(3);
        return screen;
    }

    static std::vector<OfficerSelectionButton*> Roster(RunCustomizationController& _screen) {
        std::vector<OfficerSelectionButton*> cards;
        for (const auto& handle : _screen.OfficersButtons())
            if (auto* card = handle.Get(); card != nullptr && !card->OfficerDefinition()->IsUnlockable())
                cards.push_back(card);
        return cards;
    }
    static OfficerSelectionButton* SpecialCard(RunCustomizationController& _screen, const std::string& _id) {
        for (const auto& handle : _screen.OfficersButtons())
            if (auto* card = handle.Get(); card != nullptr && card->OfficerDefinition()->Id() == _id)
                return card;
        return nullptr;
    }
    static OfficerLockableUI* Entry(RunCustomizationController& _screen, const std::string& _id) {
        for (const auto& handle : _screen.UnlockableOfficers())
            if (auto* entry = handle.Get(); entry != nullptr && entry->OfficerId() == _id) return entry;
        return nullptr;
    }
    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<Fight::OfficerDefinition>>& _officers) {
        std::vector<std::string> names;
        for (const auto& officer : _officers) {
            std::string skills;
            for (auto skill : officer->Skills()) skills += std::to_string(static_cast<int>(skill));
            names.push_back(officer->I18nName() + "/" + skills + "/" +
                            std::to_string(static_cast<int>(officer->OfficerAbillity())));
        }
        return names;
    }
    void Unlock(const std::string& _id, int _minutesAgo) {
        game.Profile().UnlocksModel().AddUnlocked(
            "officer-" + _id, *Engine::DateTime::FromUnixSeconds(1'700'000'000 - _minutesAgo * 60));
        game.Profile().AddSpecialOfficerGrowthIfNeeded(_id);
    }

    // The opening played (no root scene lifts a black screen here), then the officer window.
    void ShowTheOfficers(RunCustomizationController& _screen) {
        _screen.InitializeInterface();
        StepFrames(110);
        _screen.ShowOfficerSelectionWindow();
        StepFrames(80);
    }

    int opened = 0;
};

// The screen's scene offers a button per player battleship of the content, in its order, a DNA
// entry per unlockable officer, and enters its graph at "CustomisationInit".
TEST_F(RunCustomizationTest, TheSceneListsEveryPlayerBattleshipAndADnaEntryPerUnlockableOfficer) {
    const auto battleships = Engine::Assets::LoadJson("definitions/Battleships");
    ASSERT_NE(battleships, nullptr);
    std::vector<std::string> players;
    for (const Engine::Json& entry : (*battleships)["entries"]) {
        const Engine::Json tags = entry.value("tags", Engine::Json::array());
        if (std::find(tags.begin(), tags.end(), Engine::Json("player")) != tags.end())
            players.push_back(entry.value("id", ""));
    }
    ASSERT_FALSE(players.empty());
    const auto layout = Engine::Assets::LoadJson("scenes/RunCustomization");
    ASSERT_NE(layout, nullptr);
    Engine::Json fields;
    for (const Engine::Json& object : (*layout)["objects"])
        for (const Engine::Json& component : object.value("components", Engine::Json::array()))
            if (component.value("type", "") == "RunCustomizationController")
                fields = component.value("fields", Engine::Json::object());
    ASSERT_TRUE(fields.is_object());
    EXPECT_EQ(fields.value("battleshipIds", std::vector<std::string>{}), players);
    EXPECT_EQ(fields.value("dnaEntryCount", 0), static_cast<int>(Core::UNLOCKABLE_OFFICERS.size()));
    const auto graph = Engine::Assets::LoadJson("fsm/RunCustomization");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->value("startState", ""), "CustomisationInit");
}

// The officers a profile can unlock and the simple roster templates, as the screen needs them.
TEST_F(RunCustomizationTest, EveryUnlockableOfficerHasADefinitionAFactionTextsAndAFigure) {
    std::set<std::string> en, fr;
    for (auto [pack, ids] : {std::pair{"LanguagePacks/EN_TranslationPack", &en},
                             std::pair{"LanguagePacks/FR_TranslationPack", &fr}}) {
        const auto json = Engine::Assets::LoadJson(pack);
        ASSERT_NE(json, nullptr) << pack;
        for (const auto& entry : (*json)["serializedTranslations"])
            ids->insert(entry.value("translationId", ""));
    }
    for (std::string_view key : Core::UNLOCKABLE_OFFICERS) {
        SCOPED_TRACE(std::string(key));
        const std::string id(key.substr(std::string_view("officer-").size()));
        const auto* officer = GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, id);
        ASSERT_NE(officer, nullptr);
        EXPECT_FALSE(officer->IsProcedural());
        EXPECT_EQ(officer->UnlockKey(), std::string(key));
        EXPECT_TRUE(officer->HasTag(Tools::Tag("unlockable")));
        const auto faction = officer->GetTagValue(Tools::Tag("faction"));
        ASSERT_TRUE(faction.has_value());
        FactionName parsed = FactionName::church;
        EXPECT_TRUE(FactionNameExtensions::TryParse(*faction, parsed)) << *faction;
        EXPECT_NE(GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, officer->FigurePrefab()),
                  nullptr);
        for (const auto* ids : {&en, &fr}) {
            EXPECT_TRUE(ids->contains("velx.definition.officer." + id));
            EXPECT_TRUE(ids->contains("velx.definition.officer." + id + ".description"));
        }
    }
    for (std::string_view key :
         {"velx.ui.custo.omega", "velx.ui.custo.clonning", "velx.ui.custo.dna.locked",
          "velx.ui.custo.dna.available", "velx.ui.custo.dna.growing", "velx.ui.custo.warning.$none",
          "velx.ui.custo.warning.$one", "velx.ui.custo.warning.$plural"}) {
        EXPECT_TRUE(en.contains(std::string(key))) << key;
        EXPECT_TRUE(fr.contains(std::string(key))) << key;
    }
    // The first runs' roster draws from at least four templates, each with its own fixed ability.
    std::set<int> abilities;
    int templates = 0;
    const auto* database =
        GameConfig::GetDatabase<GenericDatabase<Fight::OfficerDefinition>>(DatabaseType::Officers);
    ASSERT_NE(database, nullptr);
    for (const std::string& officerKey : database->Keys()) {
        const Fight::OfficerDefinition* officer = database->Item(officerKey);
        if (officer == nullptr || !officer->HasTag(Tools::Tag("tier=1")) ||
            !officer->HasTag(Tools::Tag("special=with-ability")) ||
            !officer->HasTag(Tools::Tag("ability-complexity=simple")))
            continue;
        ++templates;
        EXPECT_TRUE(officer->IsProcedural()) << officerKey;
        EXPECT_NE(officer->OfficerAbillity(), InfoPanels::OfficerAbilityType::none) << officerKey;
        abilities.insert(static_cast<int>(officer->OfficerAbillity()));
    }
    EXPECT_GE(templates, 4);
    EXPECT_EQ(static_cast<int>(abilities.size()), templates);
}

TEST(RunCustomizationFilter, FewLaunchesAreOfferedOfficersWithASimpleAbility) {
    struct FilterCase {
        int launches;
        Difficulty difficulty;
        bool simple;
    };
    for (const FilterCase& c :
         {FilterCase{2, Difficulty::Normal, true}, FilterCase{3, Difficulty::Normal, false},
          FilterCase{3, Difficulty::Hard, false}, FilterCase{4, Difficulty::Easy, true},
          FilterCase{5, Difficulty::Easy, false}, FilterCase{0, Difficulty::Easy, true}}) {
        SCOPED_TRACE(c.launches);
        EXPECT_EQ(
            RunCustomizationController::GetGenericSoloOfficerFilter(c.launches, c.difficulty),
            c.simple ? "tier=1 && special=with-ability && ability-complexity=simple" : "tier=1 && !special");
    }
}

TEST_F(RunCustomizationTest, AFirstVisitOffersAStoredRosterSeventeenLockedClonesAndWaitsForTwoOfficers) {
    NewRun();
    RunCustomizationController& screen = Open();
    ASSERT_NE(screen.CurrentBattleshipState(), nullptr);
    EXPECT_EQ(GameState::LastSelectedBattleship(), "player-empire");
    EXPECT_EQ(screen.battleshipCounter.Get()->Text(), "1/1");
    EXPECT_FALSE(screen.newBattleshipAvailableContainer.Get()->ActiveSelf());
    // Four officers, stored with their generation seeds, each with an ability of simple complexity.
    ASSERT_EQ(screen.SelectableOfficers().size(), 4u);
    ASSERT_EQ(game.Profile().OfficerStartingRoster().size(), 4u);
    for (const auto& officer : screen.SelectableOfficers()) {
        const auto* template_ =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, officer->Id());
        ASSERT_NE(template_, nullptr);
        EXPECT_TRUE(template_->HasTag(Tools::Tag("ability-complexity=simple"))) << officer->Id();
    }
    ASSERT_EQ(screen.UnlockableOfficers().size(), Core::UNLOCKABLE_OFFICERS.size());
    for (const auto& entry : screen.UnlockableOfficers()) {
        EXPECT_FALSE(entry.Get()->IsUnlocked());
        EXPECT_FALSE(entry.Get()->interactable);
    }
    EXPECT_EQ(screen.unlockableCloneCounter.Get()->Text(), "(0/17)");
    EXPECT_TRUE(screen.specialOfficerNoneUnlock.Get()->ActiveSelf());
    EXPECT_TRUE(screen.specialOfficerNoneUnlockMask.Get()->ActiveSelf());
    EXPECT_FALSE(screen.specialOfficerNone.Get()->ActiveSelf());
    EXPECT_FALSE(screen.StartButtonInteractable());
    EXPECT_EQ(screen.LastWarningCount(), 2);

    // The selection fills: COUNT 1, then 0 with the start button on and the other cards off.
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    ASSERT_EQ(cards.size(), 4u);
    cards[0]->OnClick();
    EXPECT_EQ(screen.LastWarningCount(), 1);
    EXPECT_FALSE(screen.StartButtonInteractable());
    cards[2]->OnClick();
    EXPECT_EQ(screen.LastWarningCount(), 0);
    EXPECT_TRUE(screen.StartButtonInteractable());
    EXPECT_EQ(cards[1]->ButtonState(), OfficerSelectionState::unselectable);
    EXPECT_EQ(cards[3]->ButtonState(), OfficerSelectionState::unselectable);
    // The battleship carries them, in the order chosen, through the support-hull dock.
    const auto& aboard = screen.CurrentBattleshipState()->Officers();
    ASSERT_EQ(aboard.size(), 2u);
    EXPECT_EQ(aboard[0]->GetDefinition(), cards[0]->OfficerDefinition());
    EXPECT_EQ(aboard[1]->GetDefinition(), cards[2]->OfficerDefinition());
    EXPECT_EQ(screen.OfficerLines().size(), 2u);
    // Letting one go makes every card selectable again.
    cards[0]->OnClick();
    EXPECT_EQ(screen.LastWarningCount(), 1);
    EXPECT_FALSE(screen.StartButtonInteractable());
    for (OfficerSelectionButton* card : cards)
        EXPECT_NE(card->ButtonState(), OfficerSelectionState::unselectable);
}

// Eight ships in the list, the last three locked: the counter reads 5/8 on every visit; the list
// opens at its top on a first visit or when the last ship chosen is among the first three, at its
// bottom from the fourth on, with that ship selected alone; a ship unlocked since the last visit
// is new on that visit only.
TEST_F(RunCustomizationTest, TheShipListCountsItsUnlockedShipsAndOpensWhereTheLastShipChosenIs) {
    const std::vector<std::string> ids = {"player-empire",    "enemy-scrapper-t1", "enemy-church-t1",
                                          "enemy-houseas-t1", "enemy-housekb-t1",  "enemy-empire-t1",
                                          "enemy-pirate-t1",  "enemy-scrapper-t2"};
    for (std::size_t i = 1; i < 5; ++i)
        game.Profile().UnlocksModel().AddUnlocked("battleship-" + ids[i],
                                                  *Engine::DateTime::FromUnixSeconds(1'700'000'000));
    game.Profile().RecentlyUnlockedBattleshipIds() = {"enemy-housekb-t1"};
    // Enemy ships stand in for the player ships the content does not have yet: no class names.
    logCapture.Allow("velx.battleship.unlock.").Allow("velx.battleship.class.");
    struct ScrollCase {
        std::string last;
        std::string selected;
        float scroll;
        bool housekbNew;
    };
    for (const ScrollCase& c : {ScrollCase{"", "player-empire", 1.0f, true},
                                ScrollCase{"enemy-church-t1", "enemy-church-t1", 1.0f, false},
                                ScrollCase{"enemy-houseas-t1", "enemy-houseas-t1", 0.0f, false},
                                ScrollCase{"enemy-housekb-t1", "enemy-housekb-t1", 0.0f, false}}) {
        SCOPED_TRACE(c.last.empty() ? "first visit" : c.last);
        NewRun();
        GameState::SetLastSelectedBattleship(c.last);
        RunCustomizationController& screen = Open(ids);
        ASSERT_EQ(screen.battleshipsList.size(), ids.size());
        EXPECT_EQ(screen.battleshipCounter.Get()->Text(), "5/8");
        EXPECT_EQ(screen.normalizedScrollPosition, c.scroll);
        EXPECT_EQ(GameState::LastSelectedBattleship(), c.selected);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Customization::BattleshipButtonUI& button = *screen.battleshipsList[i].Get();
            SCOPED_TRACE(ids[i]);
            EXPECT_EQ(button.IsClicked(), ids[i] == c.selected);
            EXPECT_EQ(button.IsUnlocked(), i < 5);
            EXPECT_EQ(button.newLabel.Get()->ActiveSelf(), c.housekbNew && ids[i] == "enemy-housekb-t1");
        }
        EXPECT_EQ(screen.newBattleshipAvailableContainer.Get()->ActiveSelf(), c.housekbNew);
        EXPECT_TRUE(game.Profile().RecentlyUnlockedBattleshipIds().empty());
        screen.gameObject().SetActive(false);
    }
}

// The scene's two ships: a fresh profile sees the Salvager locked with its hint beside the Vanguard
// it starts with; once the end of chapter one has unlocked it, the Salvager is new on the next
// visit, and choosing it builds the run's battleship from it: a tougher hull, one gun, three
// squadrons and its scrap recovery, which the officers chosen then board.
TEST_F(RunCustomizationTest, TheSalvagerIsLockedOnAFreshProfileAndOnceUnlockedTheRunStartsWithIt) {
    const std::vector<std::string> ships = {"player-empire", "player-scrapper"};
    // The colours a likeness is painted in.
    const auto Colours = [](const Dialogs::UIShape& _shape) {
        std::vector<Engine::Color> seen;
        for (const auto& polygon : _shape.Polygons()) {
            if (std::none_of(seen.begin(), seen.end(),
                             [&](const Engine::Color& _c) { return _c == polygon.color; }))
                seen.push_back(polygon.color);
        }
        return seen.size();
    };
    std::size_t lockedOutline = 0;
    NewRun();
    {
        RunCustomizationController& screen = Open(ships);
        ASSERT_EQ(screen.battleshipsList.size(), 2u);
        EXPECT_EQ(screen.battleshipCounter.Get()->Text(), "1/2");
        EXPECT_EQ(GameState::LastSelectedBattleship(), "player-empire");
        Customization::BattleshipButtonUI& salvager = *screen.battleshipsList[1].Get();
        EXPECT_FALSE(salvager.IsUnlocked());
        EXPECT_EQ(salvager.infoToUnlock.Get()->Text(), "Finish chapter 1 to unlock the Salvager.");
        EXPECT_FALSE(salvager.SelectBattleship(false));
        EXPECT_EQ(screen.CurrentBattleshipState()->BattleShipId(), "player-empire");
        // Locked, it shows as its own silhouette: the likeness's outline in a single colour.
        StepFrames(5);
        ASSERT_NE(salvager.ModelStage(), nullptr);
        const Dialogs::UIShape* silhouette =
            salvager.ModelStage()->GetComponentInChildren<Dialogs::UIShape>(true);
        ASSERT_NE(silhouette, nullptr);
        lockedOutline = silhouette->Polygons().size();
        EXPECT_GT(lockedOutline, 0u);
        EXPECT_EQ(Colours(*silhouette), 1u);
        screen.gameObject().SetActive(false);
    }

    game.Profile().UnlocksModel().AddUnlocked("battleship-player-scrapper",
                                              *Engine::DateTime::FromUnixSeconds(1'700'000'000));
    game.Profile().RecentlyUnlockedBattleshipIds() = {"player-scrapper"};
    NewRun();
    RunCustomizationController& screen = Open(ships);
    ASSERT_EQ(screen.battleshipsList.size(), 2u);
    EXPECT_EQ(screen.battleshipCounter.Get()->Text(), "2/2");
    EXPECT_TRUE(screen.newBattleshipAvailableContainer.Get()->ActiveSelf());
    Customization::BattleshipButtonUI& salvager = *screen.battleshipsList[1].Get();
    ASSERT_TRUE(salvager.IsUnlocked());
    EXPECT_TRUE(salvager.newLabel.Get()->ActiveSelf());
    EXPECT_FALSE(screen.battleshipsList[0].Get()->newLabel.Get()->ActiveSelf());
    StepFrames(5);
    EXPECT_TRUE(salvager.BattleshipModelLoaded());
    // Unlocked, the same outline in its own colours.
    ASSERT_NE(salvager.ModelStage(), nullptr);
    const Dialogs::UIShape* likeness = salvager.ModelStage()->GetComponentInChildren<Dialogs::UIShape>(true);
    ASSERT_NE(likeness, nullptr);
    EXPECT_EQ(likeness->Polygons().size(), lockedOutline);
    EXPECT_GT(Colours(*likeness), 1u);

    ASSERT_TRUE(salvager.SelectBattleship(false));
    StepFrames(2);
    EXPECT_EQ(GameState::LastSelectedBattleship(), "player-scrapper");
    EXPECT_TRUE(salvager.IsClicked());
    EXPECT_FALSE(screen.battleshipsList[0].Get()->IsClicked());
    const auto* empire =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, "player-empire");
    const auto* scrapper =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, "player-scrapper");
    ASSERT_NE(empire, nullptr);
    ASSERT_NE(scrapper, nullptr);
    EXPECT_TRUE(scrapper->IsPlayerBattleship());
    EXPECT_GT(scrapper->StructuresLife(), empire->StructuresLife());
    PlayerStatus::BattleshipState& ship = *screen.CurrentBattleshipState();
    EXPECT_EQ(ship.BattleShipId(), "player-scrapper");
    EXPECT_EQ(ship.Weapons().size(), 1u);
    EXPECT_EQ(ship.Squadrons().size(), 3u);
    EXPECT_TRUE(ship.AuxiliarySystems().Has(PlayerStatus::AuxiliarySystemType::ScrapRecovery));
    EXPECT_EQ(screen.weaponsCountText.Get()->Text(), "1");
    EXPECT_EQ(screen.squadronsCountText.Get()->Text(), "3");
    // Choosing it again changes nothing; the officers chosen board the Salvager and the run may start.
    EXPECT_FALSE(salvager.SelectBattleship(false));
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    ASSERT_EQ(cards.size(), 4u);
    cards[1]->OnClick();
    cards[3]->OnClick();
    EXPECT_TRUE(screen.StartButtonInteractable());
    EXPECT_EQ(game.Run().PlayerState().Battleship()->BattleShipId(), "player-scrapper");
    EXPECT_EQ(game.Run().PlayerState().Battleship()->Officers().size(), 2u);
}

// On a fresh profile the seven locked cards each carry their ship's own class name, never a faction's,
// and, hovered, their whole unlock hint: laid out in the hint's box it is neither cut nor runs out of
// it, in English, French and Russian. The unlocked Vanguard's card shows no hint.
TEST_F(RunCustomizationTest, EachLockedCardNamesItsClassAndFitsItsWholeUnlockHintInEitherLanguage) {
    const std::vector<std::string> ships = {"player-empire",  "player-scrapper", "player-church",
                                            "player-houseas", "player-housekb",  "player-pirate",
                                            "player-phalanx", "player-pragmah"};
    for (const char* language : {"EN", "FR", "RU"}) {
        SCOPED_TRACE(language);
        Tools::Internationalization::i18n::SetLang(language);
        NewRun();
        RunCustomizationController& screen = Open(ships);
        StepFrames(5);
        ASSERT_EQ(screen.battleshipsList.size(), ships.size());
        std::set<std::string> factionNames;
        for (const std::string_view faction : FactionNameExtensions::allFactionsNameStr) {
            const std::string full =
                Tools::Internationalization::i18n::t("velx.faction." + std::string(faction));
            factionNames.insert(full);
            // "The Pragmah" or "La Phalange" is the faction's name as the card would read it too.
            if (const std::size_t space = full.find(' '); space != std::string::npos)
                factionNames.insert(full.substr(space + 1));
        }
        std::set<std::string> classNames;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            SCOPED_TRACE(ships[i]);
            Customization::BattleshipButtonUI& card = *screen.battleshipsList[i].Get();
            const std::string name = card.battleshipNameText.Get()->Text();
            EXPECT_FALSE(name.empty());
            EXPECT_FALSE(factionNames.contains(name)) << name << " is a faction's name";
            EXPECT_FALSE(name.starts_with("velx.")) << "no text for " << name;
            classNames.insert(name);
            Engine::UIText& hint = *card.infoToUnlock.Get();
            if (i == 0) {
                EXPECT_TRUE(card.IsUnlocked());
                EXPECT_FLOAT_EQ(hint.color.a, 0.0f);
                continue;
            }
            ASSERT_FALSE(card.IsUnlocked());
            EXPECT_FLOAT_EQ(hint.color.a, 0.0f) << "hidden until hovered";
            Engine::PointerEventData pointer;
            card.OnPointerEnter(pointer);
            StepFrames(2);
            EXPECT_FLOAT_EQ(hint.color.a, 1.0f);
            card.OnPointerExit(pointer);
            EXPECT_THAT(hint.Text(), ::testing::HasSubstr(name)) << "the hint names the ship it unlocks";
            Engine::TextSettings settings = hint.Settings();
            const Engine::Vector2 box =
                dynamic_cast<const Engine::RectTransform&>(hint.transform()).SizeDelta();
            settings.width = box.x;
            settings.height = box.y;
            const Engine::TextLayout layout = Engine::TextEngine::Layout(hint.Text(), settings);
            EXPECT_FALSE(layout.truncated) << hint.Text();
            ASSERT_FALSE(layout.lines.empty());
            EXPECT_LE(layout.lines.back().y + layout.lines.back().height, box.y + 0.5f) << hint.Text();
            for (const Engine::TextLine& line : layout.lines)
                EXPECT_LE(line.width, box.x + 0.5f) << hint.Text();
        }
        EXPECT_EQ(classNames.size(), ships.size()) << "eight class names";
        screen.gameObject().SetActive(false);
    }
    Tools::Internationalization::i18n::SetLang("EN");
}

// The roster's cards stand side by side at their pitch and the clone's card keeps to its panel; in
// every language each officer's ability shows whole on its card, on a second line where it runs
// long, and the skills and the selection's details move down under it, still inside the card.
TEST_F(RunCustomizationTest, TheOfficerCardsKeepToTheirPlacesAndALongAbilityTakesASecondLine) {
    NewRun();
    Unlock("pirate-smuggler", 5);
    game.Profile().RecentlyUnlockedOfficerIds() = {"pirate-smuggler"};
    RunCustomizationController& screen = Open();
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    ASSERT_EQ(cards.size(), 4u);
    const auto rect = [](Engine::GameObject& _object) -> Engine::RectTransform& {
        return Widgets::WidgetKit::RectOf(_object);
    };
    for (std::size_t i = 1; i < cards.size(); ++i) {
        Engine::RectTransform& left = rect(cards[i - 1]->gameObject());
        EXPECT_LE(left.AnchoredPosition().x + left.SizeDelta().x,
                  rect(cards[i]->gameObject()).AnchoredPosition().x)
            << "card " << i - 1 << " runs over card " << i;
    }
    OfficerSelectionButton* special = SpecialCard(screen, "pirate-smuggler");
    ASSERT_NE(special, nullptr);
    ASSERT_NE(special->gameObject().Parent(), nullptr);
    EXPECT_LE(rect(special->gameObject()).SizeDelta().x, rect(*special->gameObject().Parent()).SizeDelta().x);

    const auto* officers =
        GameConfig::GetDatabase<GenericDatabase<Fight::OfficerDefinition>>(DatabaseType::Officers);
    ASSERT_NE(officers, nullptr);
    OfficerSelectionButton& card = *cards[0];
    const float cardHeight = rect(card.gameObject()).SizeDelta().y;
    bool wrapped = false;
    for (const char* language : {"EN", "FR", "DE", "ES", "RU", "ZH", "JA"}) {
        SCOPED_TRACE(language);
        Tools::Internationalization::i18n::SetLang(language);
        std::set<InfoPanels::OfficerAbilityType> seen;
        for (const GenericDefinition* entry : officers->GenericEntries()) {
            const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(entry);
            if (officer == nullptr || !seen.insert(officer->OfficerAbillity()).second) continue;
            card.Init(std::shared_ptr<Fight::OfficerDefinition>(
                std::shared_ptr<void>(), const_cast<Fight::OfficerDefinition*>(officer)));
            Engine::UIText& ability = *card.abilityText.Get();
            SCOPED_TRACE(ability.Text());
            Engine::RectTransform& abilityBox = rect(ability.gameObject());
            Engine::TextSettings settings = ability.Settings();
            settings.width = abilityBox.SizeDelta().x;
            settings.height = abilityBox.SizeDelta().y;
            const Engine::TextLayout layout = Engine::TextEngine::Layout(ability.Text(), settings);
            EXPECT_FALSE(layout.truncated);
            ASSERT_FALSE(layout.lines.empty());
            EXPECT_LE(layout.lines.back().y + layout.lines.back().height, settings.height + 0.5f);
            wrapped = wrapped || layout.lines.size() > 1;
            const float abilityBottom = -abilityBox.AnchoredPosition().y + abilityBox.SizeDelta().y;
            Engine::RectTransform& skills = rect(card.skillsText.Get()->gameObject());
            EXPECT_GE(-skills.AnchoredPosition().y, abilityBottom) << "the skills under the ability";
            Engine::RectTransform& dots = rect(card.miniSkillGroup.Get()->gameObject());
            EXPECT_GE(-dots.AnchoredPosition().y, -skills.AnchoredPosition().y + skills.SizeDelta().y);
            EXPECT_LE(-dots.AnchoredPosition().y + dots.SizeDelta().y, cardHeight)
                << "the dots inside the card";
        }
    }
    EXPECT_TRUE(wrapped) << "some ability runs long enough for a second line";
    Tools::Internationalization::i18n::SetLang("EN");
}

// With every battleship unlocked the list holds the eight, two cards in its viewport: walking it
// card by card, as the keys and the pad move the focus, chooses each ship and scrolls its card
// whole into view, down to the last and back up to the first; a click chooses the card under the
// pointer.
TEST_F(RunCustomizationTest, EveryShipOfTheListIsReachedByTheFocusAndScrolledIntoView) {
    const std::vector<std::string> ships = {"player-empire",  "player-scrapper", "player-church",
                                            "player-houseas", "player-housekb",  "player-pirate",
                                            "player-phalanx", "player-pragmah"};
    for (std::size_t i = 1; i < ships.size(); ++i)
        game.Profile().UnlocksModel().AddUnlocked("battleship-" + ships[i],
                                                  *Engine::DateTime::FromUnixSeconds(1'700'000'000));
    NewRun();
    RunCustomizationController& screen = Open(ships);
    StepFrames(5);
    ASSERT_EQ(screen.battleshipsList.size(), ships.size());
    EXPECT_EQ(screen.battleshipCounter.Get()->Text(), "8/8");
    const Engine::RectMask2D* viewport =
        screen.battleshipsList[0].Get()->gameObject().Parent()->Parent()->GetComponent<Engine::RectMask2D>();
    ASSERT_NE(viewport, nullptr);
    // The card's whole height lies in the viewport (half a pixel of slack).
    const auto inView = [viewport](const Customization::BattleshipButtonUI& _card) {
        std::array<Engine::Vector3, 4> view{};
        std::array<Engine::Vector3, 4> card{};
        dynamic_cast<const Engine::RectTransform&>(viewport->transform()).GetWorldCorners(view);
        dynamic_cast<const Engine::RectTransform&>(_card.transform()).GetWorldCorners(card);
        return card[0].y >= view[0].y - 0.5f && card[1].y <= view[1].y + 0.5f;
    };
    EXPECT_TRUE(inView(*screen.battleshipsList[1].Get()));
    EXPECT_FALSE(inView(*screen.battleshipsList[2].Get())) << "two cards in view";
    // A ship's faction mutator shows its badge among the ship's details, not under the panels
    // beside them.
    InfoPanels::MutatorUI& mutator = *screen.mutatorUi.Get();
    const Engine::GameObject* details = screen.squadronsCountText.Get()->gameObject().Parent();
    ASSERT_NE(details, nullptr);
    const auto inDetails = [details](const Engine::GameObject& _badge) {
        std::array<Engine::Vector3, 4> area{};
        std::array<Engine::Vector3, 4> badge{};
        dynamic_cast<const Engine::RectTransform&>(details->transform()).GetWorldCorners(area);
        dynamic_cast<const Engine::RectTransform&>(_badge.transform()).GetWorldCorners(badge);
        return badge[0].x >= area[0].x && badge[2].x <= area[2].x && badge[0].y >= area[0].y &&
               badge[1].y <= area[1].y;
    };
    std::set<std::string> withBadge;
    std::vector<std::size_t> walk;
    for (std::size_t i = 1; i < ships.size(); ++i) walk.push_back(i);
    for (std::size_t i = ships.size() - 1; i-- > 0;) walk.push_back(i);
    for (const std::size_t i : walk) {
        SCOPED_TRACE(ships[i]);
        Customization::BattleshipButtonUI& card = *screen.battleshipsList[i].Get();
        Engine::BaseEventData focus;
        card.OnSelect(focus);
        StepFrames(2);
        EXPECT_TRUE(inView(card));
        EXPECT_TRUE(card.IsClicked());
        EXPECT_EQ(screen.CurrentBattleshipState()->BattleShipId(), ships[i]);
        EXPECT_EQ(GameState::LastSelectedBattleship(), ships[i]);
        if (screen.CurrentBattleshipState()->Mutator() != nullptr) {
            ASSERT_NE(mutator.container, nullptr);
            EXPECT_FALSE(mutator.container->IsHiddenOrHidding());
            EXPECT_TRUE(inDetails(mutator.gameObject()));
            withBadge.insert(ships[i]);
        }
        Engine::BaseEventData leave;
        card.OnDeselect(leave);
    }
    // The six faction ships carry their faction's mutator.
    EXPECT_EQ(withBadge, (std::set<std::string>{"player-church", "player-houseas", "player-housekb",
                                                "player-pirate", "player-phalanx", "player-pragmah"}));
    // Back at the top the second card is in view again, and a click on it takes its ship.
    Customization::BattleshipButtonUI& second = *screen.battleshipsList[1].Get();
    ASSERT_TRUE(inView(second));
    Engine::PointerEventData click;
    second.OnPointerClick(click);
    StepFrames(2);
    EXPECT_EQ(screen.CurrentBattleshipState()->BattleShipId(), "player-scrapper");
}

TEST_F(RunCustomizationTest, ALaterVisitRebuildsTheSameOfficersInGenerationOrder) {
    NewRun();
    std::vector<std::string> first = Names(Open().SelectableOfficers());
    const auto stored = game.Profile().OfficerStartingRoster();
    NewRun(1234);
    RunCustomizationController& again = Open();
    std::vector<std::string> second = Names(again.SelectableOfficers());
    ASSERT_EQ(second.size(), 4u);
    // Generation order is the stored order; the first visit showed them shuffled.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(again.SelectableOfficers()[i]->Id(), stored[i].officerKey);
        EXPECT_EQ(again.SelectableOfficers()[i]->GenericSeed(), stored[i].seed);
    }
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_EQ(game.Profile().OfficerStartingRoster().size(), 4u);
}

TEST_F(RunCustomizationTest, AStoredRosterNamingAnUnknownOfficerIsReplacedByANewOne) {
    NewRun();
    Core::SerializableOfficerState unknown;
    unknown.officerKey = "officer-nobody";
    game.Profile().OfficerStartingRoster().push_back(unknown);
    logCapture.Expect("Found unknown officer in starting roster: officer-nobody");
    RunCustomizationController& screen = Open();
    EXPECT_EQ(screen.SelectableOfficers().size(), 4u);
    ASSERT_EQ(game.Profile().OfficerStartingRoster().size(), 4u);
    EXPECT_NE(game.Profile().OfficerStartingRoster().front().officerKey, "officer-nobody");
}

TEST_F(RunCustomizationTest, ARecentlyUnlockedCloneIsReadyNewAndTakenWithOneRosterOfficer) {
    NewRun();
    Unlock("pirate-smuggler", 5);
    Unlock("church-evangelist", 50);
    // Only the smuggler is new on this visit; the evangelist came two visits ago.
    game.Profile().RecentlyUnlockedOfficerIds() = {"pirate-smuggler"};
    game.Profile().ForceSpecialOfficerGrowth("church-evangelist", 2);
    RunCustomizationController& screen = Open();
    EXPECT_TRUE(game.Profile().RecentlyUnlockedOfficerIds().empty());
    EXPECT_EQ(screen.unlockableCloneCounter.Get()->Text(), "(2/17)");
    EXPECT_TRUE(screen.specialOfficerClick.Get()->ActiveSelf());
    // The latest unlock first, then the earlier one; the locked keys follow.
    ASSERT_GE(screen.UnlockableOfficers().size(), 2u);
    EXPECT_EQ(screen.UnlockableOfficers()[0].Get()->OfficerId(), "pirate-smuggler");
    EXPECT_EQ(screen.UnlockableOfficers()[1].Get()->OfficerId(), "church-evangelist");
    OfficerLockableUI* ready = Entry(screen, "pirate-smuggler");
    OfficerLockableUI* growing = Entry(screen, "church-evangelist");
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(growing, nullptr);
    EXPECT_TRUE(ready->IsAvailable());
    EXPECT_TRUE(ready->newLabel.Get()->ActiveSelf());
    EXPECT_FALSE(growing->IsAvailable());
    EXPECT_FALSE(growing->newLabel.Get()->ActiveSelf());
    // Growth 2 of 5: two dark pips, the blinking one, two filled; three runs to go.
    EXPECT_EQ(growing->PipLooks(), (std::vector<int>{0, 0, 1, 2, 2}));
    EXPECT_THAT(growing->Message(), ::testing::HasSubstr("3"));
    // A growing clone refuses the click; the ready one joins the selection.
    screen.OnOfficerLockableClickedCb(*growing);
    EXPECT_TRUE(screen.SelectedOfficers().empty());
    screen.OnOfficerLockableClickedCb(*ready);
    ASSERT_EQ(screen.SelectedOfficers().size(), 1u);
    EXPECT_TRUE(ready->IsSelectedLook());
    Roster(screen)[1]->OnClick();
    EXPECT_TRUE(screen.StartButtonInteractable());
    OfficerSelectionButton* special = SpecialCard(screen, "pirate-smuggler");
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->ButtonState(), OfficerSelectionState::selected);
    EXPECT_EQ(screen.CurrentBattleshipState()->initialSpecialOfficerId, "pirate-smuggler");
    // Clicking its entry again takes it away.
    screen.OnOfficerLockableClickedCb(*ready);
    EXPECT_EQ(screen.SelectedOfficers().size(), 1u);
    EXPECT_FALSE(ready->IsSelectedLook());
    EXPECT_TRUE(screen.CurrentBattleshipState()->initialSpecialOfficerId.empty());
}

// Two clones ready at once: taking the second while the first is selected replaces it, and a
// special officer beside one roster officer leaves the other special cards selectable. With every
// unlocked clone still growing, the DNA list says none is ready.
TEST_F(RunCustomizationTest, ASecondReadyCloneReplacesTheFirstAndGrowingClonesLeaveNoneReady) {
    NewRun();
    Unlock("pirate-smuggler", 5);
    Unlock("church-evangelist", 6);
    game.Profile().RecentlyUnlockedOfficerIds() = {"pirate-smuggler", "church-evangelist"};
    RunCustomizationController& screen = Open();
    OfficerLockableUI* smuggler = Entry(screen, "pirate-smuggler");
    OfficerLockableUI* evangelist = Entry(screen, "church-evangelist");
    ASSERT_NE(smuggler, nullptr);
    ASSERT_NE(evangelist, nullptr);
    ASSERT_TRUE(smuggler->IsAvailable());
    ASSERT_TRUE(evangelist->IsAvailable());
    EXPECT_FALSE(screen.specialOfficerNone.Get()->ActiveSelf());
    screen.OnOfficerLockableClickedCb(*smuggler);
    screen.OnOfficerLockableClickedCb(*evangelist);
    ASSERT_EQ(screen.SelectedOfficers().size(), 1u);
    EXPECT_FALSE(smuggler->IsSelectedLook());
    EXPECT_TRUE(evangelist->IsSelectedLook());
    EXPECT_EQ(screen.CurrentBattleshipState()->initialSpecialOfficerId, "church-evangelist");
    Roster(screen)[0]->OnClick();
    EXPECT_TRUE(screen.StartButtonInteractable());
    OfficerSelectionButton* other = SpecialCard(screen, "pirate-smuggler");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->ButtonState(), OfficerSelectionState::unselectable);
    screen.gameObject().SetActive(false);

    // The next visit: both clones went aboard once and grow again.
    NewRun(1234);
    game.Profile().ForceSpecialOfficerGrowth("pirate-smuggler", 1);
    game.Profile().ForceSpecialOfficerGrowth("church-evangelist", 3);
    RunCustomizationController& later = Open();
    EXPECT_EQ(later.unlockableCloneCounter.Get()->Text(), "(2/17)");
    EXPECT_FALSE(Entry(later, "pirate-smuggler")->IsAvailable());
    EXPECT_FALSE(Entry(later, "church-evangelist")->IsAvailable());
    EXPECT_TRUE(later.specialOfficerNone.Get()->ActiveSelf());
    EXPECT_FALSE(later.specialOfficerNoneUnlock.Get()->ActiveSelf());
}

// The officer window's keys and pad: the roster row skips a card that cannot be taken (its
// neighbours link to each other, the first card that can be taken opens the window) and links
// down to the first ready clone; with every card of the row out of reach, the clones link nowhere
// up; on a first visit, with no clone ready, the roster links nowhere down.
TEST_F(RunCustomizationTest, TheOfficerWindowsNavigationSkipsWhatCannotBeTaken) {
    NewRun();
    {
        RunCustomizationController& first = Open();
        ShowTheOfficers(first);
        first.RefreshOfficerUINavigation();
        ASSERT_NE(first.officerSelectionInputContext.Get()->firstSelectable.Get(), nullptr);
        for (OfficerSelectionButton* card : Roster(first))
            EXPECT_EQ(card->GetNavigation().selectOnDown.Get(), nullptr);
        first.gameObject().SetActive(false);
    }
    NewRun(1234);
    Unlock("pirate-smuggler", 5);
    game.Profile().RecentlyUnlockedOfficerIds() = {"pirate-smuggler"};
    RunCustomizationController& screen = Open();
    ShowTheOfficers(screen);
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    ASSERT_EQ(cards.size(), 4u);
    OfficerLockableUI* clone = Entry(screen, "pirate-smuggler");
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->IsInteractable());
    cards[0]->interactable = false;
    cards[2]->interactable = false;
    screen.RefreshOfficerUINavigation();
    EXPECT_EQ(screen.officerSelectionInputContext.Get()->firstSelectable.Get(), &cards[1]->gameObject());
    EXPECT_EQ(cards[1]->GetNavigation().selectOnLeft.Get(), nullptr);
    EXPECT_EQ(cards[1]->GetNavigation().selectOnRight.Get(), cards[3]);
    EXPECT_EQ(cards[3]->GetNavigation().selectOnLeft.Get(), cards[1]);
    EXPECT_EQ(cards[1]->GetNavigation().selectOnDown.Get(), clone);
    EXPECT_EQ(clone->GetNavigation().selectOnUp.Get(), cards[1]);

    std::vector<OfficerSelectionButton*> all;
    screen.specialOfficerButtonContainer.Get()->GetComponentsInChildren(all, true);
    for (const auto& handle : screen.OfficersButtons()) all.push_back(handle.Get());
    for (OfficerSelectionButton* card : all)
        if (card != nullptr) card->interactable = false;
    screen.RefreshOfficerUINavigation();
    EXPECT_EQ(clone->GetNavigation().selectOnUp.Get(), nullptr);
}

TEST_F(RunCustomizationTest, ChangingTheDifficultyRebuildsTheBattleshipAndStepsStopAtTheEnds) {
    NewRun();
    RunCustomizationController& screen = Open();
    auto* difficulty = screen.difficultyController.Get();
    ASSERT_NE(difficulty, nullptr);
    int changes = 0;
    Engine::Subscription counted = difficulty->OnDifficultyChanged.Subscribe([&changes] { ++changes; });
    const Difficulty start = game.Run().RunDifficulty();
    difficulty->ChangeDifficulty(start);
    EXPECT_EQ(changes, 0);
    difficulty->ChangeDifficulty(Difficulty::Hard);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game.Run().RunDifficulty(), Difficulty::Hard);
    EXPECT_EQ(game.Profile().Difficulty(), Difficulty::Hard);
    EXPECT_TRUE(difficulty->hardToggle.Get()->IsOn());
    EXPECT_FALSE(difficulty->normalToggle.Get()->IsOn());
    EXPECT_EQ(screen.scrapInfo.Get()->Text(),
              std::to_string(game.Run().CurrentDifficultyConfiguration()->StartingScrap()));
    screen.NextDifficultyFromPad();
    EXPECT_EQ(game.Run().RunDifficulty(), Difficulty::Hard);
    difficulty->ChangeDifficulty(Difficulty::Easy);
    screen.PrevDifficultyFromPad();
    EXPECT_EQ(game.Run().RunDifficulty(), Difficulty::Easy);
    difficulty->gameObject().SetActive(false);
    screen.NextDifficultyFromPad();
    EXPECT_EQ(game.Run().RunDifficulty(), Difficulty::Easy);
    difficulty->gameObject().SetActive(true);

    // The hull bars of the list's button and of the preview follow the rebuilt battleship: one bar
    // more than its hull-bar upgrade level (no shield).
    std::vector<Customization::BattleshipButtonUI*> previews;
    screen.battleshipPreviewHolder.Get()->GetComponentsInChildren(previews, true);
    ASSERT_EQ(previews.size(), 1u);
    for (const Difficulty level : {Difficulty::Normal, Difficulty::Hard, Difficulty::Easy}) {
        SCOPED_TRACE(static_cast<int>(level));
        difficulty->ChangeDifficulty(level);
        const auto* upgrades = screen.CurrentBattleshipState()->UpgradeModel();
        ASSERT_NE(upgrades, nullptr);
        const int bars = upgrades->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::HullBar) + 1;
        EXPECT_EQ(screen.battleshipsList[0].Get()->ActiveHullBarCount(), bars);
        EXPECT_EQ(previews[0]->ActiveHullBarCount(), bars);
    }
}

// The starting squadrons fold into one line per kind, life and wreck: two more of the first kind
// join its line, which reads "x3"; a wrecked one of that kind has a line of its own, in the broken
// colour even once the pointer has left it; a line of one shows no counter; the counter above the
// lines counts every squadron.
TEST_F(RunCustomizationTest, IdenticalStartingSquadronsFoldIntoOneCountedLine) {
    NewRun();
    RunCustomizationController& screen = Open();
    PlayerStatus::BattleshipState& battleship = *screen.CurrentBattleshipState();
    ASSERT_FALSE(battleship.Squadrons().empty());
    const Fight::SquadronDefinition* kind = battleship.Squadrons().front()->GetDefinition();
    ASSERT_NE(kind, nullptr);
    std::size_t sameKind = 0;
    for (const auto& squadron : battleship.Squadrons())
        if (squadron->GetDefinition() == kind && !squadron->Wrecked()) ++sameKind;
    ASSERT_EQ(sameKind, 1u) << "the fixture expects one squadron of the first kind";
    battleship.AddSquadronState(*kind, false, -1, Engine::Guid::NewGuid());
    battleship.AddSquadronState(*kind, false, -1, Engine::Guid::NewGuid());
    battleship.AddSquadronState(*kind, true, -1, Engine::Guid::NewGuid());
    screen.LoadBattleshipDetails();
    StepFrames(1);

    InfoPanels::StartingUnitLineSquadron* folded = nullptr;
    InfoPanels::StartingUnitLineSquadron* wrecked = nullptr;
    int lines = 0;
    for (const auto& handle : screen.SquadronLines()) {
        auto* line = dynamic_cast<InfoPanels::StartingUnitLineSquadron*>(handle.Get());
        ASSERT_NE(line, nullptr);
        ++lines;
        if (line->Unit()->GetDefinition() != kind) {
            EXPECT_EQ(line->count, 1);
            EXPECT_FALSE(line->countHolder.Get()->ActiveSelf());
        } else if (line->Unit()->Wrecked()) {
            wrecked = line;
        } else {
            folded = line;
        }
    }
    ASSERT_NE(folded, nullptr);
    ASSERT_NE(wrecked, nullptr);
    EXPECT_EQ(lines, static_cast<int>(battleship.Squadrons().size()) - 2);
    EXPECT_EQ(folded->count, 3);
    EXPECT_TRUE(folded->countHolder.Get()->ActiveSelf());
    EXPECT_EQ(folded->countText.Get()->Text(), "x3");
    EXPECT_EQ(wrecked->count, 1);
    EXPECT_FALSE(wrecked->countHolder.Get()->ActiveSelf());
    EXPECT_EQ(screen.squadronsCountText.Get()->Text(), std::to_string(battleship.Squadrons().size()));
    const Engine::Color broken = Widgets::Palette::Colors().DefaultBroken();
    EXPECT_EQ(wrecked->DefaultColor(), broken);
    EXPECT_NE(folded->DefaultColor(), broken);
    wrecked->SetHovered(true);
    StepFrames(30);
    wrecked->SetHovered(false);
    StepFrames(30);
    EXPECT_EQ(wrecked->icon.Get()->color, broken);
    EXPECT_EQ(wrecked->text.Get()->color, broken);
}

// The upgrade list holds each upgrade of the battleship once, in its column, also when it is
// refreshed twice in one frame (a difficulty change right after a ship change). An item's pips:
// bought up to its level, open up to its maximum, locked above; only the very first pip of the row
// takes the warning colour when open, a later first open pip stays neutral.
// A battleship with a squadron generated for the run shows the prototype legend while it has no
// officer or one, and hides it from the second officer on; letting one go shows it again.
TEST_F(RunCustomizationTest, ThePrototypeLegendShowsUntilTheSecondOfficerIsAboard) {
    NewRun();
    RunCustomizationController& screen = Open();
    Engine::GameObject& legend = *screen.prototypeLegend.Get();
    EXPECT_FALSE(legend.ActiveSelf()) << "the starting squadrons are not generated";
    const auto* generated =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-procedural");
    ASSERT_NE(generated, nullptr);
    screen.CurrentBattleshipState()->AddSquadronState(*generated, false, -1, Engine::Guid::NewGuid());
    screen.LoadBattleshipDetails();
    EXPECT_TRUE(legend.ActiveSelf());
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    ASSERT_GE(cards.size(), 2u);
    cards[0]->OnClick();
    EXPECT_TRUE(legend.ActiveSelf());
    cards[1]->OnClick();
    EXPECT_FALSE(legend.ActiveSelf());
    cards[1]->OnClick();
    EXPECT_TRUE(legend.ActiveSelf());
}

// A title too long for its column takes a second line and its item grows: in each column every
// item starts under the one before, its marker row under its title, and the description panel
// opens under the tallest column.
TEST_F(RunCustomizationTest, TheUpgradeListStacksItemsOfOneOrTwoTitleLinesWithoutOverlap) {
    NewRun();
    RunCustomizationController& screen = Open();
    InfoPanels::UpgradeListUI& list = *screen.upgradeListUI.Get();
    list.RefreshUsingUpgradeState(*screen.CurrentBattleshipState()->UpgradeModel());
    const auto top = [](Engine::GameObject& _object) {
        return -Widgets::WidgetKit::RectOf(_object).AnchoredPosition().y;
    };
    const auto height = [](Engine::GameObject& _object) {
        return Widgets::WidgetKit::RectOf(_object).SizeDelta().y;
    };
    float tallest = 0.0f;
    for (Engine::GameObject* column :
         {list.upgradeSquadronsItemHolder.Get(), list.upgradeWeaponsItemHolder.Get(),
          list.upgradeHullItemHolder.Get(), list.upgradeSubSystemsItemHolder.Get()}) {
        float bottom = 0.0f;
        for (std::size_t i = 0; i < column->ChildCount(); ++i) {
            Engine::GameObject& item = *column->GetChild(i);
            const auto* ui = item.GetComponent<InfoPanels::InitialUpgradeItemUI>();
            ASSERT_NE(ui, nullptr);
            SCOPED_TRACE(ui->title.Get()->Text());
            EXPECT_GE(top(item), bottom) << "under the item before";
            Engine::GameObject& title = ui->title.Get()->gameObject();
            Engine::GameObject& markers = *ui->upgradeUnitHolder.Get();
            EXPECT_GE(top(markers), top(title) + height(title)) << "the markers under the title";
            EXPECT_LE(top(markers) + height(markers), height(item)) << "inside the item";
            bottom = top(item) + height(item);
        }
        tallest = std::max(tallest, bottom);
    }
    EXPECT_GE(top(list.descriptionGroup.Get()->gameObject()), tallest);
}

TEST_F(RunCustomizationTest, TheUpgradeListHoldsEachUpgradeOnceAndItsPipsFollowTheLevels) {
    NewRun();
    RunCustomizationController& screen = Open();
    InfoPanels::UpgradeListUI& list = *screen.upgradeListUI.Get();
    const PlayerStatus::UpgradeModel& model = *screen.CurrentBattleshipState()->UpgradeModel();
    const std::size_t items = static_cast<std::size_t>(std::distance(model.begin(), model.end()));
    ASSERT_GT(items, 0u);
    list.RefreshUsingUpgradeState(model);
    list.RefreshUsingUpgradeState(model);
    EXPECT_EQ(list.UpgradeUIs().size(), items);
    std::size_t shown = 0;
    for (Engine::GameObject* column :
         {list.upgradeSquadronsItemHolder.Get(), list.upgradeWeaponsItemHolder.Get(),
          list.upgradeHullItemHolder.Get(), list.upgradeSubSystemsItemHolder.Get()})
        shown += column->ChildCount();
    EXPECT_EQ(shown, items);
    StepFrames(1);
    shown = 0;
    for (Engine::GameObject* column :
         {list.upgradeSquadronsItemHolder.Get(), list.upgradeWeaponsItemHolder.Get(),
          list.upgradeHullItemHolder.Get(), list.upgradeSubSystemsItemHolder.Get()})
        shown += column->ChildCount();
    EXPECT_EQ(shown, items);

    // A type with four levels configured.
    const Configuration* configuration = GameConfig::Configuration();
    ASSERT_NE(configuration, nullptr);
    std::optional<PlayerStatus::UpgradeType> fourLevels;
    for (int value = 1; value <= 13 && !fourLevels; ++value)
        if (configuration->UpgradeConfiguration().GetMaxLevel(
                static_cast<PlayerStatus::UpgradeType>(value)) == 4)
            fourLevels = static_cast<PlayerStatus::UpgradeType>(value);
    ASSERT_TRUE(fourLevels) << "no upgrade type with four levels in the configuration";
    using Look = InfoPanels::UpgradeUnitUI::Look;
    const Engine::Color warning = Widgets::Palette::Colors().WarningColor();
    const Engine::Color neutral = Widgets::Palette::Colors().DefaultNeutral();
    struct PipCase {
        int level;
        int max;
        std::vector<Look> looks;
        Engine::Color firstOpen;
    };
    for (const PipCase& c : {PipCase{1, 3, {Look::Bought, Look::Open, Look::Open, Look::Locked}, neutral},
                             PipCase{0, 1, {Look::Open, Look::Locked, Look::Locked, Look::Locked}, warning},
                             PipCase{0, 4, {Look::Open, Look::Open, Look::Open, Look::Open}, warning}}) {
        SCOPED_TRACE(std::to_string(c.level) + " of " + std::to_string(c.max));
        InfoPanels::InitialUpgradeItemUI& item = *list.UpgradeUIs().front().Get();
        const PlayerStatus::UpgradeItem upgrade(*fourLevels, c.max, c.level);
        item.LoadData(upgrade);
        StepFrames(1);
        std::vector<InfoPanels::UpgradeUnitUI*> pips;
        item.upgradeUnitHolder.Get()->GetComponentsInChildren(pips, true);
        std::vector<Look> looks;
        for (const InfoPanels::UpgradeUnitUI* pip : pips) looks.push_back(pip->Current());
        EXPECT_EQ(looks, c.looks);
        ASSERT_GT(pips.size(), static_cast<std::size_t>(c.level));
        EXPECT_EQ(pips[static_cast<std::size_t>(c.level)]->image->color, c.firstOpen);
        if (c.level + 1 < c.max) {
            EXPECT_EQ(pips[static_cast<std::size_t>(c.level) + 1]->image->color, neutral);
        }
        // The list is refreshed before the item outlives the upgrade it shows.
        list.RefreshUsingUpgradeState(model);
        StepFrames(1);
    }
}

TEST_F(RunCustomizationTest, AloneOnItsScreenTheLaunchIsRefusedAndChangesNothing) {
    // Without a root scene the screen runs confined: it shows itself even for a run that has its
    // battleship, and its start button leaves the run where it is.
    NewRun();
    game.Run().SetBattleShip("player-empire", {});
    // Its battleship drew from the run's source before the screen's own child was made.
    logCapture.Expect("SeededRandomizer Child must be the 1th");
    RunCustomizationController& screen = Open();
    ASSERT_EQ(screen.SelectableOfficers().size(), 4u);
    std::vector<OfficerSelectionButton*> cards = Roster(screen);
    cards[0]->OnClick();
    cards[1]->OnClick();
    ASSERT_TRUE(screen.StartButtonInteractable());
    screen.ButtonClickLaunchRun();
    StepFrames(30);
    const auto& lines = logCapture.messages;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Engine::LogMessage& _line) {
        return _line.type == Engine::LogType::Warning &&
               _line.text == "You can't launch game from confined mode :)";
    }));
    EXPECT_FALSE(screen.Launched());
    EXPECT_FALSE(game.Profile().hasWonLastRun);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing

namespace Velmora::FrontEnd::Testing {
namespace {

// The ship button's live model: once its template has loaded the likeness stands alone on layer 28
// with a camera drawing it into the picture the button and its preview show, and leaving the
// list's viewport hides it.
TEST_F(RunCustomizationTest, TheShipButtonShowsItsLiveLikenessAndHidesItOutsideTheViewport) {
    NewRun();
    RunCustomizationController& screen = Open();
    StepFrames(5);
    ASSERT_EQ(screen.battleshipsList.size(), 1u);
    Customization::BattleshipButtonUI& button = *screen.battleshipsList[0].Get();
    ASSERT_TRUE(button.BattleshipModelLoaded());
    Engine::GameObject* stage = button.ModelStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Layer(), Customization::BattleshipButtonUI::MODEL_LAYER);
    // What stands on the stage is the ship's own likeness, drawn from its picture.
    const Dialogs::UIShape* likeness = stage->GetComponentInChildren<Dialogs::UIShape>(true);
    ASSERT_NE(likeness, nullptr);
    EXPECT_FALSE(likeness->Polygons().empty());
    EXPECT_EQ(stage->GetComponentInChildren<Fight::BattleshipTopViz>(true), nullptr);
    const Engine::Camera* camera = stage->GetComponentInChildren<Engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask, 1u << Customization::BattleshipButtonUI::MODEL_LAYER);
    ASSERT_NE(button.ModelTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture, button.ModelTexture());
    EXPECT_EQ(button.battleshipModelImage.Get()->texture, button.ModelTexture()->Texture());
    EXPECT_TRUE(button.battleshipModelImage.Get()->Enabled());
    // The preview of the officer window shows the same picture (the opening first: no root scene
    // lifts a black screen here).
    screen.InitializeInterface();
    StepFrames(110);
    ASSERT_TRUE(screen.InterfaceInitialized());
    screen.ShowOfficerSelectionWindow();
    StepFrames(80);
    std::vector<Customization::BattleshipButtonUI*> buttons;
    screen.battleshipPreviewHolder.Get()->GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->battleshipModelImage.Get()->texture, button.ModelTexture()->Texture());

    screen.ShowShipSelectionWindow();
    StepFrames(80);

    // Under a viewport, the model shows while the button's left edge is inside it.
    Engine::GameObject* list = button.gameObject().Parent();
    list->AddComponent<Engine::RectMask2D>();
    StepFrames(1);
    EXPECT_TRUE(stage->ActiveSelf());
    auto& rect = dynamic_cast<Engine::RectTransform&>(button.transform());
    const Engine::Vector2 home = rect.AnchoredPosition();
    rect.SetAnchoredPosition({home.x, home.y - 2000.0f});
    StepFrames(1);
    EXPECT_FALSE(stage->ActiveSelf());
    rect.SetAnchoredPosition(home);
    StepFrames(1);
    EXPECT_TRUE(stage->ActiveSelf());
}

// A locked ship's card keeps the ship's own live top view, dimmed under the lock: its hull and
// modules still read (an opaque, darkened tint), not a black block in the hull's outline.
TEST_F(RunCustomizationTest, ALockedShipButtonShowsItsOwnTopViewDimmed) {
    NewRun();
    RunCustomizationController& screen = Open();
    StepFrames(30);
    ASSERT_EQ(screen.battleshipsList.size(), 1u);
    Customization::BattleshipButtonUI& button = *screen.battleshipsList[0].Get();
    ASSERT_TRUE(button.BattleshipModelLoaded());
    const Engine::RawImage& picture = *button.battleshipModelImage.Get();
    const Engine::Color unlocked = picture.color;
    logCapture.Allow("velx.battleship.unlock.player-empire");
    button.Init(false, false, false, false);
    StepFrames(30);
    EXPECT_EQ(picture.texture, button.ModelTexture()->Texture()) << "the ship's own picture";
    EXPECT_TRUE(picture.Enabled());
    EXPECT_FLOAT_EQ(picture.color.a, 1.0f) << "drawn whole, not as a see-through shadow";
    for (const auto& [channel, lit] :
         {std::pair{picture.color.r, unlocked.r}, std::pair{picture.color.g, unlocked.g},
          std::pair{picture.color.b, unlocked.b}}) {
        EXPECT_GT(channel, 0.1f * lit) << "not black: the modules read";
        EXPECT_LT(channel, 0.5f * lit) << "dimmed";
    }
}

// The list's ship button carries a badge per chapter under its card, each with the difficulty
// that battleship won the chapter at; the badges show on an unlocked button and hide on a locked
// one; the officer window's preview is the card alone, without badges.
TEST_F(RunCustomizationTest, TheShipButtonShowsAChapterBadgeRowThatALockedButtonAndThePreviewHide) {
    game.Profile().AchievementsModel().AchieveChapterBadge(2, "player-empire", Difficulty::Normal);
    NewRun();
    RunCustomizationController& screen = Open();
    StepFrames(30);
    ASSERT_EQ(screen.battleshipsList.size(), 1u);
    Customization::BattleshipButtonUI& button = *screen.battleshipsList[0].Get();
    ASSERT_EQ(button.ChapterBadgeCount(), ChapterSelectionUI::CHAPTER_NUMBER);
    std::vector<ChapterBadgeUI*> badges;
    button.badgesContainer.Get()->gameObject().GetComponentsInChildren(badges, true);
    ASSERT_EQ(badges.size(), 6u);
    EXPECT_EQ(badges[0]->Level(), Difficulty::None);
    EXPECT_EQ(badges[1]->Level(), Difficulty::Normal);
    EXPECT_EQ(badges[5]->Level(), Difficulty::None);
    // Each badge's tooltip names its chapter, the battleship and the difficulty won; pointed at,
    // the screen's tooltip panel shows it once its delay is over, and leaving takes it down.
    ASSERT_NE(badges[1]->tooltip.Get(), nullptr);
    EXPECT_EQ(badges[1]->tooltip.Get()->tooltipForcedText, "Chapter 2 with the Vanguard: NORMAL");
    EXPECT_EQ(badges[0]->tooltip.Get()->tooltipForcedText, "Chapter 1 with the Vanguard: -");
    // They show in the root scene's shared panel.
    Engine::GameObject& tooltips = scene->CreateGameObject("TooltipPanel");
    tooltips.UseTransform<Engine::RectTransform>();
    tooltips.AddComponent<RootView::TooltipPanelView>();
    UI::TooltipPanel* panel = UI::TooltipPanel::Instance();
    ASSERT_NE(panel, nullptr);
    Engine::PointerEventData pointer;
    badges[1]->tooltip.Get()->OnPointerEnter(pointer);
    StepFrames(45);
    EXPECT_NE(panel->State(), UI::UIGroupManagerState::hidden);
    EXPECT_EQ(panel->Text(), "Chapter 2 with the Vanguard: NORMAL");
    badges[1]->tooltip.Get()->OnPointerExit(pointer);
    StepFrames(30);
    EXPECT_EQ(panel->State(), UI::UIGroupManagerState::hidden);
    const auto& card = dynamic_cast<const Engine::RectTransform&>(button.transform());
    EXPECT_EQ(card.SizeDelta().y, Customization::BattleshipButtonUI::HEIGHT_WITH_BADGES);
    EXPECT_FLOAT_EQ(button.badgesContainer.Get()->alpha, 1.0f);
    EXPECT_TRUE(button.badgesContainer.Get()->blocksRaycasts);

    // Shown again as locked, the row fades out and takes no pointer; a refresh builds six again.
    // (The first battleship is never locked, so the content has no unlock hint for it.)
    logCapture.Allow("velx.battleship.unlock.player-empire");
    button.Init(false, false, false, false);
    StepFrames(30);
    EXPECT_FLOAT_EQ(button.badgesContainer.Get()->alpha, 0.0f);
    EXPECT_FALSE(button.badgesContainer.Get()->blocksRaycasts);
    EXPECT_EQ(button.ChapterBadgeCount(), 6);

    screen.InitializeInterface();
    StepFrames(110);
    screen.ShowOfficerSelectionWindow();
    StepFrames(80);
    std::vector<Customization::BattleshipButtonUI*> previews;
    screen.battleshipPreviewHolder.Get()->GetComponentsInChildren(previews, true);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0]->ChapterBadgeCount(), 0);
    EXPECT_EQ(dynamic_cast<const Engine::RectTransform&>(previews[0]->transform()).SizeDelta().y,
              Customization::BattleshipButtonUI::CARD_HEIGHT);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
