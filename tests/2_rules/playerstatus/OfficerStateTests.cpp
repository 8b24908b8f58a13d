/*
 * Exercises an officer's life cycle (injury, death, healing, restoring) together with its skills,
 * selection and printed form. The fixture builds one officer from inline JSON, places it on the
 * player's battleship and turns its events into strings, so a test can compare both which events
 * were raised and in what order. The current scene decides whether an injured officer returns to
 * combat at once, so tests that depend on it set the scene before hurting anyone. The base fixture
 * resets that scene and the other shared state around each test.
 */
#include "2_rules/playerstatus/OfficerState.h"

#include "FleetTestSupport.h"

#include "2_rules/playerstatus/BattleshipState.h"

#include "1_foundation/definitions/OfficerDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Velmora::PlayerStatus {
namespace {

using Expedition::OfficerSkill;
using Fight::OfficerDefinition;
using Velmora::TestSupport::DefinitionFromJson;
using Velmora::TestSupport::LogCapture;

// A fighter pilot with 10 life (5 when hurt) who owns Piloting and Fight.
std::shared_ptr<OfficerDefinition> Pilot(bool _damaged = false) {
    // The flag is spliced in as the bare word true or false, since JSON wants a boolean there and
    // not a quoted string. Skills are given by number: 0 and 2 are read as Piloting and Fight.
    return DefinitionFromJson<OfficerDefinition>(std::string(R"({"id": "pilot", "tags": [], "job": 0,
        "skills": [0, 2], "lifeMax": 10, "catchPhrase": "Hold on", "age": "31", "damaged": )") +
                                                 (_damaged ? "true" : "false") + "}");
}

// Member order matters here: members are destroyed in reverse, so the subscriptions go before the
// events list their handlers write to, and the officer goes before the definition it points to.
class OfficerStateTest : public Velmora::TestSupport::FleetTest {
protected:
    OfficerStateTest() {
        battleship->SetTeam(Team::player);
        officer = std::make_shared<OfficerState>(*definition, battleship);
        subscriptions.push_back(
            officer->OnDamaged.Subscribe([this](OfficerState&) { events.push_back("damaged"); }));
        subscriptions.push_back(
            officer->OnHealed.Subscribe([this](OfficerState&) { events.push_back("healed"); }));
        subscriptions.push_back(
            officer->OnOutOfCombat.Subscribe([this](FleetUnitState&) { events.push_back("outOfCombat"); }));
        subscriptions.push_back(
            officer->OnBackToCombat.Subscribe([this](FleetUnitState&) { events.push_back("backToCombat"); }));
        // Health is watched too, so a list without "health" proves that a step did not report it.
        subscriptions.push_back(officer->OnHealthChanged().Subscribe(
            [this](Expedition::IHurtable&) { events.push_back("health"); }));
    }

    std::shared_ptr<OfficerDefinition> definition = Pilot();
    std::shared_ptr<BattleshipState> battleship = std::make_shared<BattleshipState>();
    std::shared_ptr<OfficerState> officer;
    // Names of the raised events, oldest first. Tests clear it between steps so that each
    // comparison covers one step only.
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(OfficerStateTest, CopiesTheDefinitionAndBelongsToItsBattleshipsSide) {
    EXPECT_EQ(officer->Id(), "pilot");
    // Compares addresses, not contents: the officer points at the definition it was given, so that
    // definition has to outlive it.
    EXPECT_EQ(officer->GetGenericDefinition(), definition.get());
    EXPECT_EQ(officer->Life(), 10.0f);
    EXPECT_EQ(officer->MaxLife(), 10.0f);
    EXPECT_EQ(officer->OfficerCatchPhrase(), "Hold on");
    EXPECT_EQ(officer->OfficerAge(), "31");
    EXPECT_FALSE(officer->Guid().IsEmpty());
    EXPECT_EQ(officer->Team(), Team::player);
    EXPECT_EQ(officer->ToString(), "velx.definition.officer.pilot[Piloting,Fight]");

    // The battleship is held weakly: once it is gone the unit belongs to no side.
    battleship.reset();
    EXPECT_EQ(officer->Team(), Team::none);

    // An officer whose definition starts injured starts at its hurt life.
    const auto hurt = Pilot(true);
    // A null battleship is accepted; starting life does not depend on one.
    EXPECT_EQ(OfficerState(*hurt, nullptr).Life(), 5.0f);
}

TEST_F(OfficerStateTest, HurtTwiceOutsideFightsInjuresRestoresThenKills) {
    // In this scene an injury does not keep the officer out: the first hurt takes it out of combat
    // and restores it at once, at 5 of its 10 life.
    GameState::SetCurrentScene(SceneName::Navigation);
    officer->Hurt();
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "outOfCombat", "backToCombat"}));
    EXPECT_TRUE(officer->Damaged());
    EXPECT_FALSE(officer->IsOutOfCombat());
    EXPECT_EQ(officer->Life(), 5.0f);

    events.clear();
    officer->Hurt();
    // No "damaged" this time because the officer was already injured, and no "backToCombat"
    // because it died.
    EXPECT_EQ(events, (std::vector<std::string>{"outOfCombat"}));
    EXPECT_TRUE(officer->HasDied());
    EXPECT_TRUE(officer->IsOutOfCombat());
}

TEST_F(OfficerStateTest, HurtInAFightOrAnExpeditionStaysOutOfCombat) {
    for (SceneName screen : {SceneName::Fight, SceneName::Expedition}) {
        // An injury lasts, so each scene gets its own officer. The fixture's handlers watch only
        // its own officer and record nothing from this one.
        OfficerState fresh(*definition, battleship);
        GameState::SetCurrentScene(screen);
        fresh.SetOutOfCombat();  // the deployable officer's life reached 0
        EXPECT_TRUE(fresh.Damaged());
        EXPECT_TRUE(fresh.IsOutOfCombat());
        // Restoring ends the absence but not the injury, so life comes back as 5 and not 10.
        fresh.Restore();
        EXPECT_FALSE(fresh.IsOutOfCombat());
        EXPECT_EQ(fresh.Life(), 5.0f);
    }
}

TEST_F(OfficerStateTest, ExpeditionDamageHurtsAtZeroAndReportsHealthLast) {
    GameState::SetCurrentScene(SceneName::Expedition);
    officer->DealDamages(8);
    EXPECT_EQ(officer->Life(), 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"health"}));

    events.clear();
    // 2 life minus 3 stops at 0 and does not go negative. Reaching 0 triggers the injury, and the
    // health report follows once that has finished.
    officer->DealDamages(3);
    EXPECT_EQ(officer->Life(), 0.0f);
    EXPECT_TRUE(officer->Damaged());
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "outOfCombat", "health"}));
}

// The battleship is an officer's only owner: a handler that removes the officer frees it in the
// middle of the hurt, and nothing after that may touch it (the fight and expeditions hurt officers
// that outcomes and deaths remove).
TEST_F(OfficerStateTest, AnOfficerRemovedWhileHurtIsLeftAlone) {
    // One way of losing the officer during a hurt. The injured flag sets its starting state: an
    // injured one dies from the hurt, a healthy one is only injured and needs a handler to remove
    // it.
    struct Case {
        const char* name;
        bool injured;
        // Hurts the officer aboard; may subscribe a handler that removes it first.
        std::function<void(OfficerState&, std::vector<Engine::Subscription>&)> hurt;
    };
    const std::vector<Case> cases = {
        {"expedition damage kills an injured officer", true,
         [](OfficerState& _officer, auto&) { _officer.DealDamages(100); }},
        {"the death is checked on going out of combat", true,
         [](OfficerState& _officer, auto&) { _officer.Hurt(); }},
        {"a handler of the injury removes it", false,
         [this](OfficerState& _officer, std::vector<Engine::Subscription>& _subscriptions) {
             // The subscription is handed to the caller's list because a local one would end with
             // this lambda's scope instead of staying with the other watchers.
             _subscriptions.push_back(_officer.OnDamaged.Subscribe(
                 [this](OfficerState& _hurt) { battleship->TryRemoveOfficerState(_hurt); }));
             _officer.DealDamages(100);
         }},
    };
    // Here a surviving injured officer would go back to combat at once, so a missing
    // "backToCombat" shows that the hurt stopped at the removal.
    GameState::SetCurrentScene(SceneName::Navigation);
    LogCapture log;
    log.Allow("No fight-side factory registered");  // no fight side gives the officer a deployable
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battleship->AddOfficerState(*definition, c.injured, -1, Fight::DockType::officer);
        ASSERT_EQ(battleship->Officers().size(), 1u);
        // Kept as a plain reference on purpose: a shared pointer would keep the officer alive past
        // its removal and hide the case under test. It dangles after the hurt, so the checks below
        // use only the battleship and the recorded names.
        OfficerState& aboard = *battleship->Officers().front();
        std::vector<std::string> seen;
        std::vector<Engine::Subscription> watching;
        watching.push_back(
            battleship->OnOfficerRemoved.Subscribe([&](OfficerState&) { seen.push_back("removed"); }));
        watching.push_back(
            aboard.OnBackToCombat.Subscribe([&](FleetUnitState&) { seen.push_back("backToCombat"); }));
        watching.push_back(
            aboard.OnHealthChanged().Subscribe([&](Expedition::IHurtable&) { seen.push_back("health"); }));
        c.hurt(aboard, watching);
        EXPECT_TRUE(battleship->Officers().empty());
        EXPECT_EQ(seen, (std::vector<std::string>{"removed"}));
    }
}

TEST_F(OfficerStateTest, DieAndHeal) {
    officer->Heal();  // a healthy officer is not healed
    EXPECT_TRUE(events.empty());

    GameState::SetCurrentScene(SceneName::Fight);
    officer->Hurt();
    officer->Die();
    // The fight scene keeps the hurt officer out of combat, and dying raises "outOfCombat" again
    // although it was already out.
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "outOfCombat", "outOfCombat"}));
    EXPECT_TRUE(officer->HasDied());

    // Healing a dead injured officer clears the injury; it stays dead and out of combat.
    events.clear();
    officer->Heal();
    EXPECT_EQ(events, (std::vector<std::string>{"healed"}));
    EXPECT_FALSE(officer->Damaged());
    EXPECT_TRUE(officer->HasDied());
    EXPECT_TRUE(officer->IsOutOfCombat());
    EXPECT_EQ(officer->Life(), 10.0f);

    // Restoring the dead is reported, and done anyway.
    LogCapture log;
    officer->Restore();
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{"you DONT restore a dead hero bro"}));
    EXPECT_FALSE(officer->IsOutOfCombat());
}

TEST_F(OfficerStateTest, LentSkills) {
    // Counts changes of the lent list. The two calls that set it before the check give 2; the
    // calls that add own skills do not raise it.
    int raised = 0;
    auto subscription = officer->OnAdditionalSkillsChanged.Subscribe([&](OfficerState&) { ++raised; });

    EXPECT_TRUE(officer->HasSkill(OfficerSkill::Fight, true));  // no lent list: own skills only
    EXPECT_FALSE(officer->HasSkill(OfficerSkill::Hack, true));

    // Three entries, one repeated and one already owned, give a count of 2.
    officer->SetAdditionalSkills(std::vector{OfficerSkill::Hack, OfficerSkill::Hack, OfficerSkill::Fight});
    EXPECT_EQ(officer->AdditionalSkillsCount(), 2);
    EXPECT_TRUE(officer->HasAdditionalSkills());
    EXPECT_TRUE(officer->HasSkill(OfficerSkill::Hack, true));
    // The second argument says whether lent skills count; Hack is only lent, so it is missing
    // without them.
    EXPECT_FALSE(officer->HasSkill(OfficerSkill::Hack, false));

    // A lent skill is not added as an own one; a new one is, once.
    officer->AddSkill(OfficerSkill::Hack);
    officer->AddSkill(OfficerSkill::Discretion);
    officer->AddSkill(OfficerSkill::Discretion);
    EXPECT_THAT(officer->Skills(), ::testing::ElementsAre(OfficerSkill::Piloting, OfficerSkill::Fight,
                                                          OfficerSkill::Discretion));

    officer->SetAdditionalSkills(std::nullopt);
    EXPECT_EQ(officer->AdditionalSkillsCount(), 0);
    EXPECT_FALSE(officer->HasAdditionalSkills());
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(officer->HasAllSkills(true));

    // These six lent skills and the three own ones (Piloting, Fight, Discretion) make up the full
    // set of nine, so the answer turns on whether lent skills count.
    officer->SetAdditionalSkills(std::vector{OfficerSkill::Demolition, OfficerSkill::Hack,
                                             OfficerSkill::Engineering, OfficerSkill::Erudition,
                                             OfficerSkill::Persuasion, OfficerSkill::SharpSenses});
    EXPECT_TRUE(officer->HasAllSkills(true));
    EXPECT_FALSE(officer->HasAllSkills(false));
}

TEST_F(OfficerStateTest, SelectionAndHoverAreRaisedOnlyOnChange) {
    int selections = 0, hovers = 0;
    auto a = officer->OnSelectionChanged().Subscribe([&](Fight::ISelectable&) { ++selections; });
    auto b = officer->OnHoveredChanged().Subscribe([&](UI::IHoverable&) { ++hovers; });
    // Selecting twice raises one event, while hovering on and off are two real changes.
    officer->SetSelected(true);
    officer->SetSelected(true);
    officer->SetHovered(true);
    officer->SetHovered(false);
    // An officer does not take on a pending action: the flag still reads false afterwards.
    officer->SetHasPendingAction(true);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(hovers, 2);
    EXPECT_TRUE(officer->Selected());
    EXPECT_TRUE(officer->IsSelectable());
    EXPECT_FALSE(officer->HasPendingAction());
}

TEST_F(OfficerStateTest, ProceduralOfficersNameTheirSeed) {
    // The "procedural" tag is what adds the seed to the printed name, here "#0" as none was given;
    // the pilot has no such tag and prints without it. Skill 8 is read as Discretion.
    const auto generic = DefinitionFromJson<OfficerDefinition>(
        R"({"id": "_generic-officer", "tags": ["procedural"], "job": 2, "skills": [8]})");
    EXPECT_EQ(OfficerState(*generic, nullptr).ToString(),
              "velx.definition.officer._generic-officer[Discretion]#0");
}

}  // namespace
}  // namespace Velmora::PlayerStatus
