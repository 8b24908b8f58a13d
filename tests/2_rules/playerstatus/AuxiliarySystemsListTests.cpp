/*
 * Checks how a battleship's list of auxiliary systems builds, holds, steps, removes and saves its
 * entries. Systems come from a registry by type or by id, or are journaling systems whose shared
 * journal gives the exact order of hooks. A fight goes through init, activate, deactivate and
 * clean, and the clean needs the wrapper given at init to be still alive. During an update the
 * list puts off changes to its contents, so a system can sell or buy others within its own step.
 */
#include "2_rules/playerstatus/AuxSysTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/auxsys/AuxSysRepairDrones.h"
#include "2_rules/playerstatus/auxsys/AuxSysTacticalLogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Velmora::PlayerStatus {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::FakeBattleshipStateForFight;
using TestSupport::JournalSystem;
using Velmora::TestSupport::LogCapture;

class AuxiliarySystemsListTest : public TestSupport::ShippedContent {
protected:
    // Adds a journaling system of that type, as the registry would add a real one.
    std::shared_ptr<JournalSystem> AddJournal(AuxiliarySystemType _type, std::string _name) {
        // Add does not activate, so Activate is called by hand and each addition leaves one
        // journal entry; tests clear the journal where that entry would be in the way.
        auto system = std::make_shared<JournalSystem>(_type, battleship, std::move(_name), journal);
        list().Add(system);
        system->Activate();
        return system;
    }
    AuxiliarySystemsList& list() { return battleship.AuxiliarySystems(); }

    BattleshipState battleship;
    std::vector<std::string> journal;
};

// Eight values by number: 13, 17 and 19 to 24. They are written out here apart from the code under
// test, so a renumbered enum or a changed mutator flag shows up as a failure.
bool IsMutatorType(AuxiliarySystemType _type) {
    const int value = static_cast<int>(_type);
    return value == 13 || value == 17 || (value >= 19 && value <= 24);
}

TEST_F(AuxiliarySystemsListTest, RegistryBuildsTheClassOfEveryTypeButTheRetiredOne) {
    int registered = 0;
    for (const AuxiliarySystemType type : AuxiliarySystemTypeExtension::AllTypes()) {
        const std::string name(AuxiliarySystemTypeExtension::Name(type));
        if (type == AuxiliarySystemType::NotUsedAnymore1) {
            LogCapture log;
            // The type exists in the enum but has no class in the registry, so creation gives null
            // and a single report.
            EXPECT_EQ(AuxiliarySystemsList::CreateAuxiliarySystem(type, battleship), nullptr);
            EXPECT_THAT(log.TakeAsserts(),
                        ElementsAre("Auxiliary system class not registered NotUsedAnymore1"));
            continue;
        }
        const auto byType = AuxiliarySystemsList::CreateAuxiliarySystem(type, battleship);
        ASSERT_NE(byType, nullptr) << name;
        ++registered;
        EXPECT_EQ(byType->Type(), type) << name;
        EXPECT_EQ(&byType->BattleshipState(), &battleship);
        EXPECT_EQ(byType->ParamInt1(), 0);
        // Faction mutators, and the repair drones, are shown as mutators.
        EXPECT_EQ(byType->IsMutator(), IsMutatorType(type) || type == AuxiliarySystemType::RepairDrones)
            << name;
        // The shipped pack has a definition for each, whose id is the type's name.
        EXPECT_EQ(byType->Id(), name);
        ASSERT_NE(byType->GetDefinition(), nullptr) << name;
        // Repair drones differ here: the system calls itself a mutator, its definition does not.
        EXPECT_EQ(byType->GetDefinition()->IsMutator(), IsMutatorType(type)) << name;
        EXPECT_EQ(byType->GetDefinition()->Type(), type);
        // Drop exclusion filters on the type's name as a tag.
        EXPECT_TRUE(byType->GetDefinition()->HasTag(Tools::Tag(name))) << name;

        const auto byId = AuxiliarySystemsList::CreateAuxiliarySystem(name, battleship);
        ASSERT_NE(byId, nullptr) << name;
        EXPECT_EQ(byId->Type(), type);
        // typeid on the dereferenced pointers compares the real classes, so creating by id and by
        // type must lead to the same one.
        EXPECT_EQ(typeid(*byId), typeid(*byType)) << name;
    }
    // Guards the loop itself: a type added to or dropped from AllTypes changes this count.
    EXPECT_EQ(registered, 29);
    EXPECT_TRUE(AuxSysRepairDrones(battleship).IsMutator());
}

TEST_F(AuxiliarySystemsListTest, CreationFailuresAddNothing) {
    LogCapture log;
    EXPECT_EQ(list().AddAuxiliarySystem(battleship, AuxiliarySystemType::NotUsedAnymore1), nullptr);
    // An unknown name fails when it is matched to an enum value, a type without a class fails at
    // the registry; hence the two different messages.
    EXPECT_EQ(list().AddAuxiliarySystem(battleship, "NoSuchSystem"), nullptr);
    EXPECT_EQ(list().AddAuxiliarySystem(battleship, ""), nullptr);
    // A number outside the enum has no name to print, so the report shows 77.
    EXPECT_EQ(list().AddAuxiliarySystem(battleship, static_cast<AuxiliarySystemType>(77)), nullptr);
    EXPECT_EQ(list().Count(), 0);
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("Auxiliary system class not registered NotUsedAnymore1",
                            "Unable to find auxiliary system, name of definition must match enum value !",
                            "Unable to find auxiliary system, name of definition must match enum value !",
                            "Auxiliary system class not registered 77"));
}

TEST_F(AuxiliarySystemsListTest, AddsByIdInOrderAndAnswersPresence) {
    const std::vector<std::string> ids = {"Boomer", "PreIgniter", "PreIgniter", "Opportunist"};
    list().AddAuxiliarySystemsFromDefinitionIds(battleship, ids);
    list().AddAuxiliarySystemsFromDefinitionIds(battleship, {});
    ASSERT_EQ(list().Count(), 4);
    EXPECT_EQ(list().GetAuxiliarySystemAt(0)->Type(), AuxiliarySystemType::Boomer);
    EXPECT_EQ(list().GetAuxiliarySystemAt(3)->Type(), AuxiliarySystemType::Opportunist);
    EXPECT_TRUE(list().Has(AuxiliarySystemType::PreIgniter));
    EXPECT_TRUE(list().Contains(AuxiliarySystemType::Opportunist));
    EXPECT_FALSE(list().Has(AuxiliarySystemType::TacticalLogs));
    EXPECT_EQ(list().GetFirstOfType(AuxiliarySystemType::PreIgniter), list().GetAt(1));
    EXPECT_EQ(list().GetFirstOfType(AuxiliarySystemType::TacticalLogs), nullptr);
    EXPECT_EQ(list().GetAuxiliarySystemAt(1)->GetTypeIndex(), 0);
    // The type index counts only systems of the same type: the second PreIgniter is at position 2
    // of the list but has index 1, and Boomer at position 0 has index 0.
    EXPECT_EQ(list().GetAuxiliarySystemAt(2)->GetTypeIndex(), 1);
    EXPECT_EQ(list().GetAuxiliarySystemAt(0)->GetTypeIndex(), 0);

    // The mutator is held apart, yet counts for presence.
    battleship.SetMutator(
        AuxiliarySystemsList::CreateAuxiliarySystem(AuxiliarySystemType::MutatorPirate, battleship));
    // Has looks at the list alone, while HasAuxiliarySystemType on the battleship covers both the
    // list and the mutator.
    EXPECT_FALSE(list().Has(AuxiliarySystemType::MutatorPirate));
    EXPECT_TRUE(battleship.HasAuxiliarySystemType(AuxiliarySystemType::MutatorPirate));
    EXPECT_TRUE(battleship.HasAuxiliarySystemType(AuxiliarySystemType::Boomer));
    EXPECT_FALSE(battleship.HasAuxiliarySystemType(AuxiliarySystemType::MutatorChurch));

    // Systems take their battleship's side.
    battleship.SetTeam(Team::enemy);
    EXPECT_EQ(list().GetAuxiliarySystemAt(0)->Team(), Team::enemy);
    EXPECT_EQ(battleship.Mutator()->Team(), Team::enemy);
}

TEST_F(AuxiliarySystemsListTest, AntiDuplicateFilterLeavesStackableTypesOut) {
    EXPECT_EQ(list().ToAntiDuplicateFilterString(), "");
    list().AddAuxiliarySystem(battleship, AuxiliarySystemType::BattleshipWeaponImmunity);
    list().AddAuxiliarySystem(battleship, AuxiliarySystemType::BattleshipWeaponImmunity);
    EXPECT_EQ(list().Count(), 2);
    // Two owned systems of a stackable type still give an empty filter, as owning one does not
    // rule out another.
    EXPECT_EQ(list().ToAntiDuplicateFilterString(), "");

    list().RemoveAllAuxiliarySystems();
    for (const char* id : {"Boomer", "PreIgniter", "Opportunist"}) list().AddAuxiliarySystem(battleship, id);
    const std::string filterText = list().ToAntiDuplicateFilterString();
    // PreIgniter is owned too, but it stacks and so gets no exclusion.
    EXPECT_EQ(filterText, "!Boomer && !Opportunist");

    // Run against the shipped definitions, the filter drops exactly the owned unstackable types.
    const auto filter = Tools::TagFilter::FromString(filterText);
    ASSERT_NE(filter, nullptr);
    std::vector<const AuxiliarySystemDefinition*> kept;
    filter->FilterAndFill(GameConfig::Definitions()->AuxiliarySystems()->Entries(), kept);
    std::set<std::string> keptIds;
    for (const auto* definition : kept) keptIds.insert(definition->Id());
    // The 29 definitions less the two excluded ones leave 27.
    EXPECT_EQ(keptIds.size(), 27u);
    EXPECT_FALSE(keptIds.contains("Boomer"));
    EXPECT_FALSE(keptIds.contains("Opportunist"));
    EXPECT_TRUE(keptIds.contains("PreIgniter"));
}

TEST_F(AuxiliarySystemsListTest, RemovingTakesTheLastOfTheTypeAndDeactivatesOnlyIt) {
    const auto first = AddJournal(AuxiliarySystemType::PreIgniter, "pre#1");
    AddJournal(AuxiliarySystemType::Boomer, "boomer");
    const auto second = AddJournal(AuxiliarySystemType::PreIgniter, "pre#2");
    EXPECT_EQ(first->GetTypeIndex(), 0);
    EXPECT_EQ(second->GetTypeIndex(), 1);
    journal.clear();

    EXPECT_TRUE(list().TryRemoveAuxiliarySystem(AuxiliarySystemType::PreIgniter));
    // The last match is taken, so pre#2 goes and the older pre#1 keeps its place at the front.
    EXPECT_THAT(journal, ElementsAre("pre#2 Deactivate"));
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().GetAt(0), first);
    EXPECT_FALSE(list().TryRemoveAuxiliarySystem(AuxiliarySystemType::TacticalLogs));

    journal.clear();
    AddJournal(AuxiliarySystemType::Opportunist, "opportunist");
    list().RemoveAllAuxiliarySystems();
    // Removing everything works from the last system to the first, so the newest is deactivated
    // before the older ones.
    EXPECT_THAT(journal, ElementsAre("opportunist Activate", "opportunist Deactivate", "boomer Deactivate",
                                     "pre#1 Deactivate"));
    EXPECT_EQ(list().Count(), 0);
}

TEST_F(AuxiliarySystemsListTest, HooksEverySystemIntoAFightAndOutAgain) {
    AddJournal(AuxiliarySystemType::Boomer, "boomer");
    AddJournal(AuxiliarySystemType::PreIgniter, "pre");
    journal.clear();

    {
        // Cleaning before any fight was set up is reported, except under the test configuration.
        LogCapture log;
        // InitForFight has not run, so there is no wrapper; the list reports that and calls no
        // system.
        list().CleanAfterFight();
        EXPECT_THAT(log.asserts,
                    ElementsAre("The link to the battleship For Fight should exist before removing "
                                "auxiliary systems"));
        GameConfig::SetIsUsingTestConfiguration(true);
        // The same call again, but the flag silences the report, hence the count of still 1 below.
        list().CleanAfterFight();
        EXPECT_EQ(log.asserts.size(), 1u);
        log.Expect("The link to the battleship For Fight should exist before removing");
        // Switched off again because the clean at the end of this test must report.
        GameConfig::SetIsUsingTestConfiguration(false);
    }
    EXPECT_THAT(journal, IsEmpty());

    auto fight = std::make_shared<FakeBattleshipStateForFight>(battleship);
    list().InitForFight(fight);
    list().ActivateAll(battleship);
    list().DeactivateAll();
    list().CleanAfterFight();
    // Each phase goes through the whole list before the next one begins. DeactivateAll runs front
    // to back, unlike RemoveAllAuxiliarySystems, and leaves the systems in the list.
    EXPECT_THAT(journal, ElementsAre("boomer InitForFight", "pre InitForFight", "boomer Activate",
                                     "pre Activate", "boomer Deactivate", "pre Deactivate",
                                     "boomer CleanAfterFight", "pre CleanAfterFight"));

    // Once the fight wrapper is gone there is nothing left to clean against.
    journal.clear();
    fight.reset();
    LogCapture log;
    // With the test's own pointer dropped no wrapper can be reached, so the clean reports and
    // calls no hook.
    list().CleanAfterFight();
    EXPECT_THAT(journal, IsEmpty());
    log.Expect("The link to the battleship For Fight should exist before removing");
}

TEST_F(AuxiliarySystemsListTest, ContentsHoldStillWhileTheyAreStepped) {
    const auto boomer = AddJournal(AuxiliarySystemType::Boomer, "boomer");
    const auto pre = AddJournal(AuxiliarySystemType::PreIgniter, "pre");
    const auto logs = AddJournal(AuxiliarySystemType::TacticalLogs, "logs");
    journal.clear();

    // The first system sells the pre-igniter twice and buys an opportunist during its own step.
    boomer->onUpdate = [this] {
        // The sale counts at once: the system is deactivated now, and a second attempt returns
        // false. It leaves the list only after the step.
        EXPECT_TRUE(list().TryRemoveAuxiliarySystem(AuxiliarySystemType::PreIgniter));
        EXPECT_FALSE(list().TryRemoveAuxiliarySystem(AuxiliarySystemType::PreIgniter));
        AddJournal(AuxiliarySystemType::Opportunist, "opportunist");
        EXPECT_EQ(list().Count(), 3);
    };
    list().Update(0.5f);
    // Left in place, the callback would run in the next update and buy another opportunist.
    boomer->onUpdate = nullptr;
    // pre is still stepped after its own deactivation, because the walk covers the contents as
    // they were when it began. For the same reason the new opportunist has to wait for the next
    // update.
    EXPECT_THAT(journal, ElementsAre("boomer Update", "pre Deactivate", "opportunist Activate", "pre Update",
                                     "logs Update"));
    ASSERT_EQ(list().Count(), 3);
    // With the step over, pre is gone, logs has moved up to position 1 and the opportunist stands
    // at the end.
    EXPECT_EQ(list().GetAt(0), boomer);
    EXPECT_EQ(list().GetAt(1), logs);
    EXPECT_EQ(list().GetAuxiliarySystemAt(2)->Type(), AuxiliarySystemType::Opportunist);

    journal.clear();
    list().Update(0.5f);
    EXPECT_THAT(journal, ElementsAre("boomer Update", "logs Update", "opportunist Update"));

    // Once it has actually left, a new system of the same type can be sold again.
    AddJournal(AuxiliarySystemType::PreIgniter, "pre#2");
    journal.clear();
    // The earlier sale concerned only the system that has left, so it does not block pre#2.
    EXPECT_TRUE(list().TryRemoveAuxiliarySystem(AuxiliarySystemType::PreIgniter));
    EXPECT_THAT(journal, ElementsAre("pre#2 Deactivate"));
    EXPECT_FALSE(list().Has(AuxiliarySystemType::PreIgniter));

    LogCapture log;
    // The test still owns the old pre, so the pointer is valid, but the list no longer holds it:
    // the call reports this and the contents stay at 3.
    list().Remove(pre.get());
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Unable to find updatable in list: PreIgniter"));
    EXPECT_EQ(list().Count(), 3);
}

TEST_F(AuxiliarySystemsListTest, SavedRecordsCarryIdAndParameter) {
    EXPECT_THAT(list().ToSerializableData(), IsEmpty());

    list().AddAuxiliarySystem(battleship, AuxiliarySystemType::Boomer);
    const auto logs = list().AddAuxiliarySystem(battleship, "TacticalLogs");
    ASSERT_NE(logs, nullptr);
    // The 7 goes into the integer parameter that a record keeps beside the id; Boomer was given
    // none and saves 0.
    logs->Load(7);
    const std::vector<SerializableAuxSysState> records = list().ToSerializableData();
    EXPECT_EQ(records, (std::vector<SerializableAuxSysState>{{"Boomer", 0}, {"TacticalLogs", 7}}));

    const Engine::Json json = Engine::JsonRecord::ToJson(records[1]);
    // The exact text is compared because records are read back by these key names, so renaming one
    // would break the reading of saved data.
    EXPECT_EQ(json.dump(), R"({"auxSysKey":"TacticalLogs","paramInt1":7})");
    SerializableAuxSysState read;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(json, read));
    EXPECT_EQ(read, records[1]);
}

TEST_F(AuxiliarySystemsListTest, TacticalLogsResalePriceIsCapped) {
    AuxSysTacticalLogs logs(battleship);
    // 30 scrap per victory up to 300: 3 gives 90, 10 reaches the cap exactly, and 12 gives 300
    // instead of 360.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {3, 90}, {10, 300}, {12, 300}};
    for (const auto& [victories, price] : cases) {
        logs.Load(victories);
        EXPECT_EQ(logs.GetResalePrice(), price) << victories;
    }
}

}  // namespace
}  // namespace Velmora::PlayerStatus
