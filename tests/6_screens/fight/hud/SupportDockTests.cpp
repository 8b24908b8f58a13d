/*
 * Checks which look a support dock's widget takes and where its button comes to rest, depending on
 * the seated officer, the room and a fire. Each case seats its officer and sets its fire first,
 * then attaches a new widget, refreshes it and lets frames run until the slide is over. The fight
 * and its battleship are shared by all cases, so the dock is emptied after each one.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/SupportDockUI.h"

#include "1_foundation/definitions/OfficerDefinition.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;
using Look = SupportDockUI::Look;

// A support dock of the player's battleship shown by its widget, the HUD root on the side.
class SupportDockTest : public HudFightTest {
protected:
    std::shared_ptr<Dock> SupportDock(BattleshipRoom _room) {
        return std::dynamic_pointer_cast<Dock>((*player->BattleshipState().GetSupportDocksOfRoom(_room))[0]);
    }
    // Seats an officer of the ability in the room's support dock.
    void Seat(int _ability, BattleshipRoom _room) {
        // The ability number goes into both the id and the ability field: 5 gives the id
        // "test-officer-5" with ability 5.
        auto definition = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": "test-officer-)" + std::to_string(_ability) + R"(", "officerAbillity": )" +
            std::to_string(_ability) + R"(, "lifeMax": 4})");
        // Kept in the fixture so that the definition outlives this call, as the officer's state is
        // created from a reference to it.
        officers.push_back(definition);
        player->BattleshipState().AddOfficerState(*definition, false, -1, DockType::supportHull);
        auto officer = std::dynamic_pointer_cast<DeployableOfficer>(
            player->BattleshipState().DeployableOfficers()->back());
        SupportDock(_room)->StartDeploying(officer, true, true);
    }
    SupportDockUI& Widget(BattleshipRoom _room) {
        auto& hud = WidgetKit::Fill(*canvas, "Hud").AddComponent<BattleshipStateUI>();
        hud.Init(player->SharedState(), nullptr);
        auto& widget =
            WidgetKit::Rect(*canvas, "SupportDock", {0, 1}, {0, 1}, {120, 40}).AddComponent<SupportDockUI>();
        widget.AttachTo(SupportDock(_room), &hud, _room);
        return widget;
    }

    std::vector<std::shared_ptr<OfficerDefinition>> officers;
};

TEST_F(SupportDockTest, TheButtonSlidesToTheLookOfTheOfficerAndTheRoom) {
    StartFight();
    struct Case {
        const char* name;
        int ability;  // -1: no officer
        BattleshipRoom room;
        bool fire;
        Look look;
        float x;
    };
    // The normal look rests halfway between the two end positions: with ends at 0 and 40 it would
    // be 20. NORMAL_X itself is where the deployed look rests.
    const float middle = (SupportDockUI::NORMAL_X + SupportDockUI::CRITICAL_X) * 0.5f;
    // Ability 1 gives the deployed look in the hull room, but a fire there overrides it with the
    // critical look. The fire case stays last because nothing puts the fire out, and it would
    // change any later case in the hull room.
    const Case cases[] = {
        {"empty dock", -1, BattleshipRoom::Hull, false, Look::normal, middle},
        {"hull repairer in the hull room", 1, BattleshipRoom::Hull, false, Look::deployed,
         SupportDockUI::NORMAL_X},
        {"weapon officer in the hull room", 5, BattleshipRoom::Hull, false, Look::normal, middle},
        {"critical-repair speed-up anywhere", 2, BattleshipRoom::Weapons, false, Look::critical,
         SupportDockUI::CRITICAL_X},
        {"a fire in the room", 1, BattleshipRoom::Hull, true, Look::critical, SupportDockUI::CRITICAL_X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ability >= 0) Seat(c.ability, c.room);
        if (c.fire) player->AddCriticalEffect(c.room, CriticalEffectType::fire);
        SupportDockUI& widget = Widget(c.room);
        widget.Refresh(true);
        Battlefield::Pause(true);  // the slide runs on real time
        Frames(5, 0.1f, false);
        EXPECT_EQ(widget.CurrentLook(), c.look);
        EXPECT_FLOAT_EQ(widget.ButtonX(), c.x);
        // Each icon belongs to one look, so the two are not shown together, and the normal look
        // shows neither.
        EXPECT_EQ(widget.RepairIconShown(), c.look == Look::critical);
        EXPECT_EQ(widget.AbilityIconShown(), c.look == Look::deployed);
        Engine::EngineObject::Destroy(widget.gameObject());
        if (c.ability >= 0) {
            // Undeploying takes two steps, and both are done here so that the dock is empty for
            // the next case.
            SupportDock(c.room)->StartUndeploying();
            SupportDock(c.room)->FinalizeUndeploying();
        }
        Battlefield::SetNormalSpeed();
        Frames(1, 0.1f, false);
    }
    EXPECT_TRUE(log.asserts.empty());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
