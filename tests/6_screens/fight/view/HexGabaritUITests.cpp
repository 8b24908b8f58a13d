/*
 * Checks the hex template overlay of the fight view, the widgets it draws in cells, the hub pool
 * that lends those widgets, and the small fixed picture of a template. Most tests go through the
 * fixture: Init describes the template, Show allows drawing, and a later CenterOnCoords or pointer
 * event places it and takes widgets from the hub. Hide gives them back, so the pool count and the
 * overlay's widget list are read together. The last test needs no fight and builds its own scene.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightSpace.h"
#include "6_screens/fight/view/HexGabaritCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"
#include "6_screens/fight/view/MiniHexCellUI.h"
#include "6_screens/fight/view/MiniHexGabaritUI.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// A cell under the pointer, as the picking reports it.
class PointedCell : public IHexCellUI {
public:
    // Stores the pointer as given and owns nothing, so the HexCell must outlive this object. The
    // pointer test takes its cells from the fixture's grid, which lives until teardown.
    explicit PointedCell(HexCell* _cell) : cell(_cell) {}
    HexCell* Cell() const override { return cell; }
    HexCell* cell;
};

class HexGabaritUITest : public TestSupport::FightViewTest {
protected:
    // Raycaster's statics and the platform override outlast a single test. The pointer test ends
    // with Android still reported, so without this reset the tests after it would run as if on
    // mobile.
    void TearDown() override {
        Raycaster::ResetStatics();
        Tools::PlatformOverride::Reset();
        TestSupport::FightViewTest::TearDown();
    }

    // Creates the overlay on first use, as a child of the hub, and caches it. Setting overlayUi to
    // null makes the next call build a fresh component; the earlier one stays in the scene, so a
    // test that does this must not depend on there being a single overlay.
    HexGabaritUI& Overlay() {
        if (overlayUi == nullptr)
            overlayUi = &hub->gameObject().CreateChild("Gabarit").AddComponent<HexGabaritUI>();
        return *overlayUi;
    }
    void Init(int _radius, HexGabaritCellState _state, bool _followPointer = false, bool _dynamic = false,
              HexGabaritCellUI::TextGetter _labels = {}) {
        Overlay().Init(*grid, HexGabarit::GetNeighbourGabaritForRange(_radius), _state, _followPointer,
                       std::move(_labels), {}, _dynamic);
    }
    // Finds a widget by where it stands, not by what it says about itself: the cell's grid
    // position is converted to world space and compared in x and y. Inactive widgets are skipped
    // because a dynamic template keeps some in its list while they stand for no cell. Returns null
    // when nothing is drawn there, so callers check with ASSERT_NE before using the result.
    HexGabaritCellUI* WidgetAt(Coords _coords) {
        const Engine::Vector2 at = grid->ComputeCellPosAt(_coords);
        const Engine::Vector3 world = FightSpace::ToWorld({at.x, at.y, 0.0f});
        for (HexGabaritCellUI* widget : Overlay().Widgets()) {
            const Engine::Vector3 p = widget->transform().Position();
            if (widget->gameObject().ActiveSelf() && std::abs(p.x - world.x) < 1e-4f &&
                std::abs(p.y - world.y) < 1e-4f)
                return widget;
        }
        return nullptr;
    }
    // Adds up the counters of the widgets the overlay holds right now. The sum is comparable
    // between two moments only while that set stays the same; a static template that gives widgets
    // back would lower it, which is why the pointer test uses a dynamic one.
    int LookChanges() {
        int sum = 0;
        for (const HexGabaritCellUI* widget : Overlay().Widgets()) sum += widget->LookChanges();
        return sum;
    }
    HexCell& PartCell() { return *player->BattleshipParts().front()->MainCell(); }

    HexGabaritUI* overlayUi = nullptr;
};

// Walks through the order Init, Show, CenterOnCoords. A centring while hidden is remembered but
// draws nothing, and Show alone does not draw the remembered centre either, so code that shows a
// template has to centre it again. Radius 1 gives the centre plus six neighbours, hence the 7
// expected widgets.
TEST_F(HexGabaritUITest, AHiddenTemplateKeepsItsCentreAndDrawsItOnlyOnceShown) {
    Init(1, HexGabaritCellState::Deploy);
    EXPECT_TRUE(Overlay().Hidden());
    Overlay().CenterOnCoords({6, 4}, false);
    EXPECT_EQ(Overlay().Widgets().size(), 0u) << "nothing is drawn while hidden";
    EXPECT_EQ(Overlay().CenterCoords(), Coords(6, 4));

    Overlay().Show();
    EXPECT_EQ(Overlay().ActiveWidgetCount(), 0) << "showing waits for the next centring";
    Overlay().CenterOnCoords({5, 3}, false);
    EXPECT_EQ(Overlay().ActiveWidgetCount(), 7);
    const Engine::Vector2 centre = grid->ComputeCellPosAt(Coords(5, 3));
    EXPECT_FLOAT_EQ(Overlay().GabaritCenterPosition().x, centre.x);
    EXPECT_FLOAT_EQ(Overlay().GabaritCenterPosition().y, centre.y);
    ASSERT_NE(WidgetAt({5, 3}), nullptr);
    EXPECT_TRUE(Overlay().Contains({5, 3}));
    EXPECT_TRUE(Overlay().Contains({6, 4}));
    EXPECT_FALSE(Overlay().Contains({5, 5})) << "two rows down is outside radius 1";

    Overlay().Hide(true, true, true);
    EXPECT_TRUE(Overlay().Hidden());
    EXPECT_TRUE(Overlay().Widgets().empty());
    // The pool goes from 7 free widgets to 0 when the template is drawn again, which shows that
    // the second drawing reuses the released widgets instead of creating others beside them.
    EXPECT_EQ(hub->AvailableHexGabaritCellUICount(), 7u) << "released widgets wait under the hub";
    Overlay().Show();
    Overlay().CenterOnCoords({5, 3}, false);
    EXPECT_EQ(hub->AvailableHexGabaritCellUICount(), 0u) << "and are taken again";
}

TEST_F(HexGabaritUITest, TowardTheGridsEdgeAStaticTemplateGivesBackWidgetsAndADynamicOneKeepsThem) {
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "static");
        Init(1, HexGabaritCellState::Deploy, false, dynamic);
        Overlay().Show();
        Overlay().CenterOnCoords({6, 4}, false);
        ASSERT_EQ(Overlay().ActiveWidgetCount(), 7);
        // Read after the first drawing, since the second pass starts with the widgets the first
        // pass released. Comparing with this value makes the check depend on what the move to the
        // edge gives back: 3 for the static template, 0 for the dynamic one.
        const std::size_t freeBefore = hub->AvailableHexGabaritCellUICount();
        Overlay().CenterOnCoords({0, 4}, false);
        const int inGrid = Overlay().ActiveWidgetCount();
        EXPECT_EQ(inGrid, 4) << "the three cells left of the first column are outside the grid";
        if (dynamic) {
            EXPECT_EQ(Overlay().Widgets().size(), 7u);
            EXPECT_EQ(hub->AvailableHexGabaritCellUICount(), freeBefore);
        } else {
            EXPECT_EQ(Overlay().Widgets().size(), 4u);
            EXPECT_EQ(hub->AvailableHexGabaritCellUICount(), freeBefore + 3);
        }
        // Moving back inside must bring all 7 cells back in both modes, whether the missing three
        // come from the hub or were kept inactive by the overlay.
        Overlay().CenterOnCoords({6, 4}, false);
        EXPECT_EQ(Overlay().ActiveWidgetCount(), 7);
        Overlay().Hide(true, true, true);
    }
}

// The table fixes which reason for NoEffect wins. An asteroid blocks every listed state except
// Teleport, even for a piercing shot. A battleship part blocks a weapon whose projectile does not
// pierce armour. A projectile with no field damage has no effect on the empty cell either. With no
// projectile associated, the part and the empty cell keep the template's own state.
TEST_F(HexGabaritUITest, AWeaponTemplateShowsNoEffectWhereItsShotWouldDoNothing) {
    HexCell& part = PartCell();
    const Coords empty(6, 4);
    const Coords rock(8, 4);
    auto asteroid = std::make_shared<HcoAsteroidBig>();
    asteroid->SetPosition(*grid->GetCellAt(rock));
    battlefield->HcoCreated(asteroid);

    ProjectileData plain;
    ProjectileData piercing;
    piercing.isAbleToPierceArmour = true;
    ProjectileData noField;
    noField.noFieldDamage = true;
    struct Case {
        const char* name;
        HexGabaritCellState state;
        // Null means that AssociateToProjectile is not called for the row. The other rows point at
        // the locals above, which live until the end of the test.
        const ProjectileData* projectile;
        HexGabaritCellState onPart, onEmpty, onRock;
    };
    using S = HexGabaritCellState;
    const Case cases[] = {
        {"standard shot", S::StandardBSWeapon, &plain, S::NoEffect, S::StandardBSWeapon, S::NoEffect},
        {"armour piercing", S::StandardBSWeapon, &piercing, S::StandardBSWeapon, S::StandardBSWeapon,
         S::NoEffect},
        {"no field damage", S::StandardBSWeapon, &noField, S::NoEffect, S::NoEffect, S::NoEffect},
        {"lasting shot", S::PersistantBSWeapon, &plain, S::NoEffect, S::PersistantBSWeapon, S::NoEffect},
        {"no projectile data", S::StandardBSWeapon, nullptr, S::StandardBSWeapon, S::StandardBSWeapon,
         S::NoEffect},
        {"lasting, no data", S::PersistantBSWeapon, nullptr, S::PersistantBSWeapon, S::PersistantBSWeapon,
         S::NoEffect},
        {"ally range", S::AllyCruiserRange, nullptr, S::AllyCruiserRange, S::AllyCruiserRange, S::NoEffect},
        {"enemy range", S::EnemyCruiserRange, nullptr, S::EnemyCruiserRange, S::EnemyCruiserRange,
         S::NoEffect},
        {"deployment", S::Deploy, nullptr, S::Deploy, S::Deploy, S::NoEffect},
        {"teleport", S::Teleport, nullptr, S::Teleport, S::Teleport, S::Teleport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new overlay for each row, so that a projectile associated in one row cannot influence
        // the next. It is neither shown nor centred, because ComputeHexGabaritCellState is asked
        // about each cell directly.
        overlayUi = nullptr;
        Init(0, c.state);
        if (c.projectile != nullptr) Overlay().AssociateToProjectile(*c.projectile);
        EXPECT_EQ(Overlay().ComputeHexGabaritCellState(part), c.onPart);
        EXPECT_EQ(Overlay().ComputeHexGabaritCellState(*grid->GetCellAt(empty)), c.onEmpty);
        EXPECT_EQ(Overlay().ComputeHexGabaritCellState(*grid->GetCellAt(rock)), c.onRock);
    }
}

// The first half looks at widgets drawn by a template, where the label function returns "12" for
// range 0 and an empty text elsewhere. The second half drives one separate widget through the
// states by hand.
TEST_F(HexGabaritUITest, ACellsLookFollowsItsStateAndTheWeaponCentreIsTwiceAsOpaque) {
    Init(1, HexGabaritCellState::StandardBSWeapon, false, false,
         [](const HexGabaritItem& _item) { return _item.Range() == 0 ? std::string("12") : std::string(); });
    Overlay().Show();
    Overlay().CenterOnCoords({6, 4}, false);
    HexGabaritCellUI* centre = WidgetAt({6, 4});
    HexGabaritCellUI* side = WidgetAt({7, 4});
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(centre->IsBigBackground());
    EXPECT_FLOAT_EQ(centre->BackgroundColor().a, 0.5f);
    EXPECT_FLOAT_EQ(side->BackgroundColor().a, 0.25f);
    EXPECT_TRUE(centre->IsDpsLabelShown());
    EXPECT_EQ(centre->DpsText(), "12");
    EXPECT_EQ(centre->Logo(), HexGabaritCellUI::STANDARD_BS_WEAPON_LOGO);
    EXPECT_FALSE(side->IsDpsLabelShown());
    EXPECT_EQ(side->Logo(), "") << "a weapon cell without text shows neither label nor logo";

    using S = HexGabaritCellState;
    struct Look {
        S state;
        bool big;
        std::string_view logo;
    };
    const Look looks[] = {
        {S::NoEffect, true, HexGabaritCellUI::NO_ACTION_POSSIBLE_LOGO},
        {S::AllyCruiserRange, true, HexGabaritCellUI::DAMAGES_PER_SECONDE_LOGO},
        {S::EnemyCruiserRange, true, HexGabaritCellUI::DAMAGES_PER_SECONDE_LOGO},
        {S::StandardBSWeapon, false, HexGabaritCellUI::STANDARD_BS_WEAPON_LOGO},
        {S::PersistantBSWeapon, false, HexGabaritCellUI::PERSISTANT_BS_WEAPON_LOGO},
        {S::Deploy, false, HexGabaritCellUI::DEPLOY_LOGO},
        {S::Teleport, true, HexGabaritCellUI::TELEPORT_LOGO},
        {S::Heal, false, HexGabaritCellUI::HEAL_LOGO},
        {S::None, true, ""},
    };
    // One widget is used for all rows, so each look must fully replace the one before it. For
    // example, Teleport's big background has to go when Heal follows. No label text is supplied
    // here and the weapon states show their logos, unlike the side cell above, whose label
    // function returned an empty text.
    HexGabaritCellUI& widget = HexGabaritCellUI::Create(hub->gameObject());
    for (const Look& look : looks) {
        SCOPED_TRACE(std::string(ToString(look.state)));
        widget.ChangeState(look.state, nullptr, {}, {});
        EXPECT_EQ(widget.IsBigBackground(), look.big);
        EXPECT_EQ(widget.Logo(), look.logo);
        EXPECT_FALSE(widget.IsDpsLabelShown());
        // Read after the first ChangeState, so the comparison below measures the repeated call
        // alone.
        const int changes = widget.LookChanges();
        widget.ChangeState(look.state, nullptr, {}, {});
        EXPECT_EQ(widget.LookChanges(), changes) << "the same look again does nothing";
    }
    widget.ChangeState(S::Deploy, nullptr, {}, "custom-icon");
    EXPECT_EQ(widget.Logo(), "custom-icon") << "a forced icon replaces the state's logo";
    widget.SetLabel("Zone");
    EXPECT_TRUE(widget.IsLegendShown());
    // The hub disables a widget when it is freed, so clearing the legend on disabling keeps an old
    // label from turning up on the cell that takes the widget next.
    widget.gameObject().SetActive(false);
    EXPECT_EQ(widget.Label(), "") << "a disabled widget clears its legend";

    // A value outside the known states must be survived, not just reported: the warning carries
    // the number, and the logo becomes empty instead of keeping the custom icon set earlier.
    widget.ChangeState(static_cast<S>(42), nullptr, {}, {});
    EXPECT_TRUE(log.Contains("Unkown Gabarit Cell State: 42")) << "a warning";
    EXPECT_EQ(widget.Logo(), "");
}

// The pointer is simulated by raising the picker's event by hand, so no input or ray is involved.
// A full radius 4 template has 1 + 6 + 12 + 18 + 24 = 61 cells, and redrawing it for each event
// inside one cell would be wasted work; LookChanges makes such a redraw visible.
TEST_F(HexGabaritUITest, FollowingThePointerARadiusFourTemplateRedrawsOnlyWhenTheCellChanges) {
    Raycaster& picker = hub->gameObject().CreateChild("Picker").AddComponent<Raycaster>();
    Init(4, HexGabaritCellState::AllyCruiserRange, true, true);
    Overlay().Show();
    EXPECT_TRUE(Overlay().FollowsPointer());
    PointedCell here(grid->GetCellAt(Coords(6, 4)));
    PointedCell next(grid->GetCellAt(Coords(7, 4)));

    picker.OnCellEntered.Raise(here);
    EXPECT_EQ(Overlay().CenterCoords(), Coords(6, 4));
    const int drawn = Overlay().ActiveWidgetCount();
    EXPECT_GT(drawn, 40) << "radius 4 over a 13 x 9 grid";
    const int first = LookChanges();
    // Each drawn widget has had its look set exactly once; a larger sum would mean that one
    // centring styles some cells twice.
    EXPECT_EQ(first, drawn);

    picker.OnCellEntered.Raise(here);
    EXPECT_EQ(LookChanges(), first) << "the same cell again changes no widget";

    picker.OnCellEntered.Raise(next);
    EXPECT_EQ(Overlay().CenterCoords(), Coords(7, 4));
    EXPECT_GT(LookChanges(), first);

    Overlay().Hide(true, true, true);
    EXPECT_FALSE(Overlay().FollowsPointer());
    picker.OnCellEntered.Raise(here);
    EXPECT_EQ(Overlay().CenterCoords(), Coords(7, 4)) << "a hidden template dropped the pointer";

    // A second overlay, created after the platform is switched to Android. The centre is set to
    // (2, 2) by hand so that a pointer event for (6, 4) would be noticed if the overlay still
    // followed it.
    overlayUi = nullptr;
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Android);
    Init(4, HexGabaritCellState::AllyCruiserRange, true, true);
    Overlay().Show();
    Overlay().CenterOnCoords({2, 2}, true);
    picker.OnCellEntered.Raise(here);
    EXPECT_FALSE(Overlay().FollowsPointer());
    EXPECT_EQ(Overlay().CenterCoords(), Coords(2, 2)) << "on mobile the pointer never moves a template";
}

// Both widgets are released before one is destroyed, so the pool holds an entry whose object is
// gone. The next request must pass over it, return the survivor and move that under the new
// parent. The final count of 0 shows that the destroyed entry is not counted as available.
TEST_F(HexGabaritUITest, TheHubsWidgetPoolSkipsDestroyedWidgets) {
    HexGabaritCellUI& first = hub->GetAvailableHexGabaritCellUI(hub->gameObject());
    HexGabaritCellUI& second = hub->GetAvailableHexGabaritCellUI(hub->gameObject());
    EXPECT_NE(&first, &second);
    hub->FreeHexGabaritCellUI(first);
    hub->FreeHexGabaritCellUI(second);
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    Engine::EngineObject::Destroy(second.gameObject());
    Engine::GameObject& parent = hub->gameObject().CreateChild("Parent");
    HexGabaritCellUI& taken = hub->GetAvailableHexGabaritCellUI(parent);
    EXPECT_EQ(&taken, &first) << "the destroyed widget is skipped";
    EXPECT_EQ(taken.gameObject().Parent(), &parent);
    EXPECT_EQ(hub->AvailableHexGabaritCellUICount(), 0u);
}

// Uses no fixture, so it resets the scene manager before and after to keep its panel apart from
// other tests. A radius 4 template is asked for, but the picture stops at radius 3: 1 + 6 + 12 +
// 18 = 37 cells, seven across. The panel's width decides the cell size, 140 / 7 = 20.
TEST(MiniHexGabaritUITest, TheSmallPictureDrawsOnlyWhatFitsAndKeepsItsCentre) {
    Engine::SceneManager::Reset();
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Panel");
    Engine::GameObject& panel = scene.CreateGameObject("Panel");
    panel.UseTransform<Engine::RectTransform>().SetSizeDelta({140.0f, 210.0f});
    auto& picture = panel.AddComponent<MiniHexGabaritUI>();
    picture.DisplayImpactedCells(HexGabarit::GetNeighbourGabaritForRange(4));
    EXPECT_EQ(picture.CellCount(), 37) << "radius 3";
    EXPECT_EQ(picture.GridSize(), 6);
    EXPECT_FLOAT_EQ(picture.CellSize(), 140.0f / 7.0f);
    // Offsets count from the centre of the picture, not from the fight grid. CellAt gives null
    // outside the picture, so this helper is for drawn cells; (4, 0) is checked without it.
    const auto colorOf = [&](int _x, int _y) { return picture.CellAt(_x, _y)->Color(); };
    EXPECT_TRUE(FightShapes::SameColor(colorOf(0, 0), picture.centerCellColor));
    EXPECT_TRUE(FightShapes::SameColor(colorOf(3, 0), picture.impactedCellColor));
    EXPECT_EQ(picture.CellAt(4, 0), nullptr);

    // The second template has two cells, yet the picture keeps its 37. Cells the new template does
    // not touch, such as (3, 0), must return to the neutral colour.
    picture.DisplayImpactedCells(HexGabarit(std::vector<HexGabaritItem>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(FightShapes::SameColor(colorOf(0, 0), picture.centerCellColor))
        << "the centre keeps its colour";
    EXPECT_TRUE(FightShapes::SameColor(colorOf(1, 0), picture.impactedCellColor));
    EXPECT_TRUE(FightShapes::SameColor(colorOf(3, 0), picture.neutralCellColor));
    EXPECT_EQ(picture.CellCount(), 37) << "the base picture is built once";
    Engine::SceneManager::Reset();
}

}  // namespace
}  // namespace Velmora::Fight
