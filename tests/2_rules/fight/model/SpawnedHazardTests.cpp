/*
 * Puts spawned hazards on a small hex grid and checks how they expire and what they do to units on
 * their cell: damage over time, entry damage, teleporting and timed modifiers. Tests build the
 * data with Hazard, set the fields of the effect they need and pass it to Drop. Step then moves
 * fight time forward, and the results are read from life, cell risks, feedback texts and the
 * ground's stepped list. Whether a unit is placed before or after the hazard matters, because
 * entry damage already lands during the drop.
 */
#include "CombatGround.h"

#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoSpawned.h"

#include "1_foundation/tools/i18n.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::CombatGround;
using TestSupport::MakeTarget;

// Leaves every effect field at its default, so a test switches on just the behaviour it sets
// afterwards. The life span is in seconds of fight time, or INFINITE_LIFE_SPAN for a hazard that
// does not expire.
HcoSpawnedData Hazard(std::string _key, float _lifeSpan) {
    HcoSpawnedData data;
    data.enabled = true;
    data.spawnedHcoKey = std::move(_key);
    data.hcoLifeSpan = _lifeSpan;
    return data;
}

// Drops the hazard on the cell and registers it, as a projectile or a danger does.
std::shared_ptr<HcoSpawned> Drop(CombatGround& _ground, const HcoSpawnedData& _data, int _x, int _y) {
    // Placing puts the hazard on its cell, while registering puts it on the list that Registered
    // searches. Both are needed for a hazard that acts on a cell and can also run out.
    auto hazard = _ground.Place(std::make_shared<HcoSpawned>(_data), _x, _y);
    _ground.RegisterHco(hazard);
    return hazard;
}

// Demands exactly one entry, so a hazard registered twice fails here just like one that was
// removed.
bool Registered(const CombatGround& _ground, const std::shared_ptr<HcoSpawned>& _hazard) {
    return std::count(_ground.stepped.begin(), _ground.stepped.end(), _hazard) == 1;
}

TEST(SpawnedHazards, AHazardLastsItsLifeSpanAfterItsFirstUpdateAndANewerOneOnItsCellReplacesIt) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(5, 5);
    auto lasting = Drop(ground, Hazard("wreckage", HcoSpawned::INFINITE_LIFE_SPAN), 1, 1);
    auto brief = Drop(ground, Hazard("smoke", 2.0f), 3, 3);
    EXPECT_FALSE(lasting->CanBeAttacked());
    ground.Step(1.9f);
    EXPECT_TRUE(Registered(ground, brief));
    // Total time is now 2.05 s against a life span of 2 s. The small excess leaves room for the
    // life span being counted from the first update.
    ground.Step(0.15f);
    EXPECT_FALSE(Registered(ground, brief));
    // Half-second frames cover the hundred seconds in 200 updates.
    ground.Step(100.0f, 0.5f);
    EXPECT_TRUE(Registered(ground, lasting));
    auto newer = Drop(ground, Hazard("wreckage", HcoSpawned::INFINITE_LIFE_SPAN), 1, 1);
    ground.Step(1.0f / 60.0f);
    EXPECT_FALSE(Registered(ground, lasting));
    EXPECT_TRUE(Registered(ground, newer));
    // The replaced hazard must leave the cell too, not just the stepped list; otherwise two
    // occupants would remain.
    EXPECT_EQ(ground.Cell(1, 1).Occupants().size(), 1u);
}

TEST(SpawnedHazards, DamageOverTimeStrikesTheCellOrOnlyItsAbsorberAtItsRate) {
    Velmora::TestSupport::LogCapture log;
    for (const bool absorber : {false, true}) {
        SCOPED_TRACE(absorber ? "with an asteroid field" : "open cell");
        CombatGround ground(5, 5);
        // One unit of each team shares the cell, to show that the damage does not pick sides.
        auto a = ground.Place(MakeTarget(Team::enemy, 20.0f), 2, 2);
        auto b = ground.Place(MakeTarget(Team::player, 20.0f), 2, 2);
        std::shared_ptr<HcoAsteroidField> field;
        if (absorber) field = ground.Place(std::make_shared<HcoAsteroidField>(), 2, 2);
        HcoSpawnedData data = Hazard("plasma", HcoSpawned::INFINITE_LIFE_SPAN);
        data.damagePerSec = 3.0f;
        data.isAbleToPierceArmor = true;
        auto zone = Drop(ground, data, 2, 2);
        EXPECT_TRUE(zone->NoBuffer());
        // The risk laid on the cell equals the damage per second, and it is there before any time
        // has passed.
        EXPECT_FLOAT_EQ(ground.Cell(2, 2).GetRiskFor(Team::player, CellRiskType::DOT), 3.0f);
        // Three hits a second, the first a third of a second in.
        ground.Step(2.01f);
        // Hits of 1 fall every third of a second, so the sixth is due at 2.0 s and the extra 0.01
        // s makes sure it is included: 20 - 6 = 14. With a field on the cell, the units keep all
        // 20 and the field alone loses the 6.
        EXPECT_FLOAT_EQ(a->Life(), absorber ? 20.0f : 14.0f);
        EXPECT_FLOAT_EQ(b->Life(), absorber ? 20.0f : 14.0f);
        if (field) {
            EXPECT_FLOAT_EQ(field->Life(), HcoAsteroidField::LIFE - 6.0f);
        }
    }
    {
        SCOPED_TRACE("half-second frames deal one or two hits as the timer falls");
        CombatGround ground(3, 3);
        auto unit = ground.Place(MakeTarget(Team::enemy, 20.0f), 1, 1);
        HcoSpawnedData data = Hazard("plasma", HcoSpawned::INFINITE_LIFE_SPAN);
        data.damagePerSec = 3.0f;
        Drop(ground, data, 1, 1);
        std::vector<float> hits;
        for (int frame = 0; frame < 4; ++frame) {
            const float before = unit->Life();
            ground.Step(0.5f, 0.5f);
            hits.push_back(before - unit->Life());
        }
        // Hits are due at 1/3, 2/3, 1, 4/3 and 5/3 s. The one due at 1 s, right at the end of the
        // second frame, lands in the third together with the one at 4/3, which gives the 2. The
        // one due at 2 s is likewise still outstanding after the fourth frame.
        EXPECT_EQ(hits, (std::vector<float>{1.0f, 1.0f, 2.0f, 1.0f}));
    }
    // As written, a negative rate makes the damage loop run for ever.
    for (const float rate : {0.0f, -2.0f}) {
        SCOPED_TRACE("a rate of 0 or below deals nothing and lays no risk");
        CombatGround ground(3, 3);
        auto unit = ground.Place(MakeTarget(Team::enemy, 20.0f), 1, 1);
        HcoSpawnedData data = Hazard("dust", HcoSpawned::INFINITE_LIFE_SPAN);
        data.damagePerSec = rate;
        Drop(ground, data, 1, 1);
        ground.Step(3.0f, 0.5f);
        EXPECT_FLOAT_EQ(unit->Life(), 20.0f) << rate;
        EXPECT_FLOAT_EQ(ground.Cell(1, 1).GetRiskFor(Team::player), 0.0f) << rate;
    }
}

TEST(SpawnedHazards, AMineHitsWhatIsThereAndWhatArrivesOnceAndItsRisksLeaveWithIt) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(5, 5);
    auto waiting = ground.Place(MakeTarget(Team::enemy, 20.0f), 2, 2);
    HcoSpawnedData data = Hazard("mine", 3.0f);
    data.damagesUponEntering = 4.0f;
    auto mine = Drop(ground, data, 2, 2);
    // No Step has run yet: the drop itself deals 20 - 4 = 16 to a unit already on the cell.
    EXPECT_FLOAT_EQ(waiting->Life(), 16.0f);
    EXPECT_FLOAT_EQ(ground.Cell(2, 2).GetRiskFor(Team::enemy, CellRiskType::Other), 4.0f);
    auto passing = ground.Place(MakeTarget(Team::player, 20.0f), 1, 2);
    passing->SetPosition(ground.Cell(2, 2));
    // Both units stay on the mine for two seconds, so a hit repeated on each update would show in
    // the life totals below.
    ground.Step(2.0f);
    passing->SetPosition(ground.Cell(3, 2));
    EXPECT_FLOAT_EQ(waiting->Life(), 16.0f);
    EXPECT_FLOAT_EQ(passing->Life(), 16.0f);
    // Brings the mine to 3.1 s, past its life span of 3 s.
    ground.Step(1.1f);
    EXPECT_FALSE(Registered(ground, mine));
    EXPECT_FLOAT_EQ(ground.Cell(2, 2).GetRiskFor(Team::enemy), 0.0f);
    // Going back onto the cell after the mine has expired must cost nothing, which shows that its
    // entry effect went with it.
    passing->SetPosition(ground.Cell(2, 2));
    EXPECT_FLOAT_EQ(passing->Life(), 16.0f);
}

TEST(SpawnedHazards, AnInstabilityThrowsUnitsOntoItsRingButNeverOntoAnotherOneAndSparesFreeMovers) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(9, 9);
    HcoSpawnedData data = Hazard("space-instability", HcoSpawned::INFINITE_LIFE_SPAN);
    data.teleportDistance = 2;
    data.teleportDistanceMax = 3;
    auto instability = Drop(ground, data, 4, 4);
    // The name shows the lower bound of the ring, 2, not the upper bound of 3.
    EXPECT_EQ(instability->Name(), Tools::Internationalization::i18n::t("velx.environment.space-instability",
                                                                        {"TELEPORT_DISTANCE", "2"}));
    // Every cell of the ring but one holds another instability.
    HexCell* free = nullptr;
    std::vector<std::shared_ptr<HcoSpawned>> others;
    for (const auto& cell : ground.grid.Cells()) {
        const int distance = cell->Distance(&ground.Cell(4, 4));
        // Both bounds belong to the ring, so cells at distance 2 and 3 count.
        if (distance < 2 || distance > 3) continue;
        if (free == nullptr) {
            free = cell.get();
        } else {
            others.push_back(Drop(ground, data, cell->X(), cell->Y()));
        }
    }
    ASSERT_NE(free, nullptr);
    ground.Step(1.0f / 60.0f);
    const int marker = 0;
    // Repeated throws give a wrong choice of landing cell several chances to show up.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto unit = ground.Place(MakeTarget(Team::enemy, 10.0f), 4, 4);
        auto freeMover = ground.Place(MakeTarget(Team::enemy, 10.0f), 4, 4);
        freeMover->SetFreeMove(&marker, "Charge");
        ground.texts.clear();
        ground.Step(1.0f / 60.0f);
        EXPECT_EQ(unit->MainCell(), free);
        EXPECT_EQ(freeMover->MainCell(), &ground.Cell(4, 4));
        // Exactly one text is expected for two arrivals: the free mover is reported immune, and
        // the thrown unit is not.
        EXPECT_EQ(std::count(ground.texts.begin(), ground.texts.end(),
                             Tools::Internationalization::i18n::t("velx.fight.feedback.immune")),
                  1);
        // No teleport pass runs while nothing arrives: no more texts.
        ground.texts.clear();
        ground.Step(0.5f);
        EXPECT_TRUE(ground.texts.empty());
        // Clears the centre and the landing cell, so the next round starts from the same layout.
        unit->CleanUponRemoval();
        freeMover->CleanUponRemoval();
    }
}

// As written, the fallback pick may choose the cell the unit stands on, and the teleport pass then
// throws it there again and again without end.
TEST(SpawnedHazards, WithAFullRingAUnitIsThrownAnywhereElseWithRoomOrStaysWithAReport) {
    Velmora::TestSupport::LogCapture log;
    for (const bool roomLeft : {true, false}) {
        SCOPED_TRACE(roomLeft ? "room left off the ring" : "no room anywhere");
        if (!roomLeft) log.Expect("Unable to find a cell to teleport hco !");
        const int size = roomLeft ? 5 : 3;
        CombatGround ground(size, size);
        HexCell& centre = ground.Cell(size / 2, size / 2);
        std::vector<std::shared_ptr<HexCellObject>> blockers;
        for (const auto& cell : ground.grid.Cells()) {
            const int distance = cell->Distance(&centre);
            // The centre stays open for the arriving unit. When room is wanted, its direct
            // neighbours stay open as well, and they lie inside the ring of distance 2.
            if (distance == 0 || (roomLeft && distance == 1)) continue;
            blockers.push_back(ground.Place(MakeTarget(Team::player, 10.0f), cell->X(), cell->Y()));
        }
        HcoSpawnedData data = Hazard("space-instability", HcoSpawned::INFINITE_LIFE_SPAN);
        // Equal bounds make the ring one cell wide, and the blockers fill it in both cases.
        data.teleportDistance = data.teleportDistanceMax = roomLeft ? 2 : 1;
        Drop(ground, data, centre.X(), centre.Y());
        for (int round = 0; round < 8; ++round) {
            auto unit = ground.Place(MakeTarget(Team::enemy, 10.0f), centre.X(), centre.Y());
            ground.Step(1.0f / 60.0f);
            ASSERT_NE(unit->MainCell(), nullptr);
            EXPECT_EQ(unit->MainCell()->Distance(&centre), roomLeft ? 1 : 0) << round;
            // Eight rounds outnumber the six neighbours of a hex, so units left behind would
            // gradually use up the room.
            unit->CleanUponRemoval();
            if (!roomLeft) break;
        }
    }
}

TEST(SpawnedHazards, AnAuraRenewsItsTimedModifiersWhileUnitsStayAndReportsUntimedOnes) {
    Velmora::TestSupport::LogCapture log;
    CombatGround ground(5, 5);
    auto unit = ground.Place(MakeTarget(Team::enemy, 10.0f), 2, 2);
    // Registered as well as placed, so that Step updates the unit and its modifiers can run out.
    ground.RegisterHco(unit);
    HcoSpawnedData data = Hazard("nebula", HcoSpawned::INFINITE_LIFE_SPAN);
    // Doubles speed for 1 s at a time. The next entry has a duration of -1, which counts as having
    // none.
    data.modifiers.emplace_back(HcoAttributeModifierName::OfficerBoostSpeed, HcoAttribute::Speed,
                                Tools::AttributeModifierType::Multiply, 2.0f, 1.0f);
    data.modifiers.emplace_back(HcoAttributeModifierName::DamageOnDeath, HcoAttribute::DamageOnDeath,
                                Tools::AttributeModifierType::Add, 5.0f, -1.0f);
    auto aura = Drop(ground, data, 2, 2);
    ground.Step(3.0f);
    // Three seconds on the cell outlast the 1 s duration, so the modifier can only still be there
    // because the aura renewed it.
    EXPECT_TRUE(unit->HasModifiersFrom("OfficerBoostSpeed", aura.get()));
    EXPECT_FALSE(unit->HasModifiersFrom("DamageOnDeath"));
    unit->SetPosition(ground.Cell(4, 4));
    // After leaving, the last renewal runs out by itself: still active at 0.9 s, gone at 1.3 s.
    ground.Step(0.9f);
    EXPECT_TRUE(unit->HasModifiersFrom("OfficerBoostSpeed", aura.get()));
    ground.Step(0.4f);
    EXPECT_FALSE(unit->HasModifiersFrom("OfficerBoostSpeed", aura.get()));
    // The entry without a duration is reported, by both names, at every update, and skipped.
    const std::vector<std::string> reports = log.TakeAsserts();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(reports.empty());
    for (const std::string& report : reports) {
        EXPECT_EQ(report, "HcoSpawned modifiers must have a duration: DamageOnDeath on DamageOnDeath");
    }
}

}  // namespace
}  // namespace Velmora::Fight
