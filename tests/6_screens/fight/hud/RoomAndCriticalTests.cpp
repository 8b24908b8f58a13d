/*
 * Drives the real room, header, heat bar and critical widgets against a battleship state and reads
 * back what they show. A test builds its widgets on the fixture's canvas, ties them to the
 * player's or the enemy's state, changes that state, steps frames or calls a refresh, and then
 * checks colours, alphas, texts, icons and counters. Criticals reach the badges through a manager,
 * which is given the rooms first and the battleship after. The tests share the fixture's
 * battleships, the canvas and some process-wide settings such as the time scale, the reported
 * platform and the registered command centre, so a change made in one step carries into the next.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/fight/hud/FakeCommandCenter.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/hud/RoomHeaderUI.h"
#include "6_screens/fight/hud/RoomHeatUI.h"
#include "6_screens/fight/hud/RoomUI.h"

#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

#include <cctype>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;
using Tools::Internationalization::i18n;

// Compares red, green and blue and leaves alpha out, because the headers animate alpha on its own
// and the tests check it separately. A difference equal to the tolerance counts as a mismatch.
bool SameRoomColour(Engine::Color _a, Engine::Color _b, float _tolerance = 1e-3f) {
    return std::abs(_a.r - _b.r) < _tolerance && std::abs(_a.g - _b.g) < _tolerance &&
           std::abs(_a.b - _b.b) < _tolerance;
}

class RoomAndCriticalTest : public HudFightTest {
protected:
    // Build fixes which room the widget stands for before AttachTo connects it to the battleship.
    // Each call adds a new object under the canvas, so a test that calls this in a loop leaves its
    // earlier rooms attached beside the new one.
    RoomUI& MakeRoom(BattleshipRoom _room, BattleshipStateForFight& _side) {
        RoomUI& room = WidgetKit::Rect(*canvas, "Room", {0, 1}, {0, 1}, {160, 24}).AddComponent<RoomUI>();
        room.Build(_room);
        room.AttachTo(_side.SharedState());
        return room;
    }
};

TEST_F(RoomAndCriticalTest, AHeadersStateFollowsItsRoomsCriticalEffects) {
    StartFight();
    struct Case {
        const char* name;
        BattleshipRoom room;
        std::vector<CriticalEffectType> effects;
        RoomState state;
        bool sign;
        std::string tooltip;
    };
    // Damages give the down state with a sign and a tooltip particular to the room, while a fire
    // or a breach alone gives the critical state with neither. The weapons and squadrons tooltips
    // also carry an amount, 40 and -30; the hull one has no amount.
    const Case cases[] = {
        {"no critical", BattleshipRoom::Weapons, {}, RoomState::normal, false, ""},
        {"damages in the weapons room",
         BattleshipRoom::Weapons,
         {CriticalEffectType::damages},
         RoomState::down,
         true,
         i18n::t("velx.room.info.weapons.down", {"amount", "40"})},
        {"damages in the squadrons room",
         BattleshipRoom::Squadrons,
         {CriticalEffectType::damages},
         RoomState::down,
         true,
         i18n::t("velx.room.info.squadrons.down", {"amount", "-30"})},
        {"damages in the hull room",
         BattleshipRoom::Hull,
         {CriticalEffectType::damages},
         RoomState::down,
         true,
         i18n::t("velx.fight.critical.damages.hull.description")},
        {"a fire alone", BattleshipRoom::Weapons, {CriticalEffectType::fire}, RoomState::critical, false, ""},
        {"a breach alone",
         BattleshipRoom::Squadrons,
         {CriticalEffectType::breach},
         RoomState::critical,
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player. Without this reset the damages put in the weapons room by
        // the second case would still be there for the fire case, which expects critical and not
        // down.
        player->RemoveAllCriticalEffects();
        RoomUI& room = MakeRoom(c.room, *player);
        for (CriticalEffectType type : c.effects) player->AddCriticalEffect(c.room, type);
        // Sent by hand after the effects are in place, so the case without effects goes through
        // the same notification as the others.
        player->BattleshipState().NotifyRoomStateChange(c.room);
        // Half a second in total, which gives the header's colour and alpha time to settle before
        // they are compared with their final values.
        Frames(5, 0.1f, false);
        EXPECT_EQ(room.Header().State(), c.state);
        EXPECT_EQ(room.Header().SignShown(), c.sign);
        // The rotation is read only when a sign is expected, since the cases without one define no
        // angle for it.
        if (c.sign) {
            EXPECT_FLOAT_EQ(room.Header().SignRotation(), 45.0f);
        }
        EXPECT_EQ(room.Header().TooltipText(), c.tooltip);
        // Down and critical share the danger colour, so the sign and the tooltip are what tell
        // them apart on screen.
        const Engine::Color expected = c.state == RoomState::normal ? Palette::Colors().PlayerHullBarColor()
                                                                    : Palette::Colors().DefaultDanger();
        EXPECT_TRUE(SameRoomColour(room.Header().CurrentColor(), expected));
        EXPECT_NEAR(room.Header().CurrentColor().a, RoomHeaderUI::NORMAL_ALPHA, 1e-3f);
    }
}

TEST_F(RoomAndCriticalTest, HoveringARoomRaisesItsHeadersAlphaOnce) {
    RoomUI& room = MakeRoom(BattleshipRoom::Squadrons, *player);
    Frames(5, 0.1f, false);
    player->BattleshipState().RoomHovered(BattleshipRoom::Squadrons, true);
    Engine::Time::SetTimeScale(0.0f);  // interface motion runs while the fight is paused
    // One step of 0.1 s must land strictly between the two alphas, which proves a gradual change
    // and not a jump. The four steps after it bring the total to 0.5 s, when the highlighted alpha
    // must be reached.
    Frames(1, 0.1f, false);
    const float midway = room.Header().CurrentColor().a;
    EXPECT_GT(midway, RoomHeaderUI::NORMAL_ALPHA);
    EXPECT_LT(midway, RoomHeaderUI::HIGHLIGHTED_ALPHA);
    Frames(4, 0.1f, false);
    EXPECT_NEAR(room.Header().CurrentColor().a, RoomHeaderUI::HIGHLIGHTED_ALPHA, 1e-3f);
    // Hovering the hull must not disturb the squadrons header. The squadrons room then gets a
    // second enter with no exit between, and the single exit below must still bring the alpha back
    // down, so enters do not add up.
    player->BattleshipState().RoomHovered(BattleshipRoom::Hull, true);
    player->BattleshipState().RoomHovered(BattleshipRoom::Squadrons, true);
    EXPECT_TRUE(room.Highlighted());
    player->BattleshipState().RoomHovered(BattleshipRoom::Squadrons, false);
    Frames(5, 0.1f, false);
    EXPECT_NEAR(room.Header().CurrentColor().a, RoomHeaderUI::NORMAL_ALPHA, 1e-3f);
}

TEST_F(RoomAndCriticalTest, TheHeatBarReddensAndBlinksPastEightyFivePercent) {
    RoomUI& room = MakeRoom(BattleshipRoom::Weapons, *player);
    RoomHeatUI& heat = room.Header().HeatBar();
    const ColorsConfiguration& colors = Palette::Colors();
    // At no heat the colour is black at half alpha, and at full heat it is the danger colour.
    const Engine::Color cold = RoomHeatUI::TargetColor(0.0f);
    EXPECT_TRUE(SameRoomColour(cold, {0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(cold.a, 0.5f);
    const Engine::Color hot = RoomHeatUI::TargetColor(1.0f);
    EXPECT_TRUE(SameRoomColour(hot, colors.DefaultDanger()));
    const Engine::Color half = RoomHeatUI::TargetColor(0.5f);
    // The middle of the range is darker than a straight blend: the danger red is scaled by 0.75
    // and again by the heat ratio. With a danger red of 0.8, half heat gives 0.8 * 0.75 * 0.5 =
    // 0.3.
    EXPECT_NEAR(half.r, colors.DefaultDanger().r * 0.75f * 0.5f, 1e-4f);

    // A heat of 8.5 fills the gauge to 0.85, so the room's full heat is 10 here. The refresh with
    // zero elapsed time updates the gauge without advancing the blink.
    player->TryAddHeat(BattleshipRoom::Weapons, 8.5f);
    heat.Refresh(0.0f);
    EXPECT_NEAR(heat.GaugeFill(), 0.85f, 1e-4f);
    // 0.2 s is longer than the 0.16 s blink interval, so a flip would show here if the limit
    // included 85 % itself.
    heat.Refresh(0.2f);
    EXPECT_FLOAT_EQ(heat.BlinkAlpha(), 1.0f) << "at 85 % the target stays steady";
    // Heat is now 9 of 10, past the limit. The first 0.1 s is short of an interval and leaves the
    // alpha at 1; the second makes 0.2 s and flips it to 0.25. The 0.2 s spent at exactly 85 %
    // must not count, or the flip would come one refresh too early.
    player->TryAddHeat(BattleshipRoom::Weapons, 0.5f);
    heat.Refresh(0.1f);
    EXPECT_FLOAT_EQ(heat.BlinkAlpha(), 1.0f);
    heat.Refresh(0.1f);
    EXPECT_FLOAT_EQ(heat.BlinkAlpha(), 0.25f) << "past 85 % it flips every 0.16 s";
    // One more interval brings exactly one flip back, whether or not the 0.04 s left over from the
    // last flip is carried on: 0.16 s and 0.20 s both hold a single interval.
    heat.Refresh(0.16f);
    EXPECT_FLOAT_EQ(heat.BlinkAlpha(), 1.0f);
    EXPECT_EQ(heat.CurrentHeatText(), "9");
}

// Three criticals arriving in one frame appear one after the other, more than half a second of
// real time apart, while the fight is paused.
TEST_F(RoomAndCriticalTest, QueuedCriticalsAppearHalfASecondApartWhilePaused) {
    StartFight();
    // The manager takes its rooms in the order hull, squadrons, weapons. The other tests keep
    // these positions and pass null for the rooms they leave out.
    std::array<RoomUI*, 3> rooms{&MakeRoom(BattleshipRoom::Hull, *player),
                                 &MakeRoom(BattleshipRoom::Squadrons, *player),
                                 &MakeRoom(BattleshipRoom::Weapons, *player)};
    auto& manager =
        WidgetKit::Rect(*canvas, "Criticals", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    manager.BuildWidgets(rooms);
    manager.Init(player);
    // Paused before the criticals arrive, so their whole queue has to run on real time.
    Battlefield::Pause(true);
    Frames(2, 0.1f);
    // All three are added with no frame in between, which is what forces them to queue. The sign
    // must already be up at this point, before the first appearance has started.
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::damages);
    player->AddCriticalEffect(BattleshipRoom::Squadrons, CriticalEffectType::fire);
    EXPECT_TRUE(manager.CriticalSignShown());
    std::vector<int> startedAt;
    for (int frame = 0; frame < 16; ++frame) {
        // The counter is compared across a single frame, so the list records the frame in which an
        // appearance began.
        const int before = manager.AppearancesStarted();
        Frames(1, 0.125f);  // exact in binary: four frames are exactly half a second
        if (manager.AppearancesStarted() > before) startedAt.push_back(frame);
    }
    // Four frames after a start exactly 0.5 s has passed, which is not yet enough; the fifth makes
    // 0.625 s and lets the next one begin, hence 0, 5 and 10. The loop runs on to frame 15, where
    // an unwanted fourth start would show up.
    EXPECT_EQ(startedAt, (std::vector<int>{0, 5, 10})) << "strictly more than 0.5 s apart, in arrival order";
    PlayerCriticalEffectUI* fire =
        manager.WidgetFor(*player->GetFirstCriticalEffect(CriticalEffectType::fire, BattleshipRoom::Hull));
    ASSERT_NE(fire, nullptr);
    Frames(12, 0.1f);
    EXPECT_FLOAT_EQ(fire->Alpha(), 1.0f) << "the widget shows the critical once its animation ended";
    // No frame is stepped after the removal, so the sign and the widget must clear at once and not
    // fade.
    player->RemoveAllCriticalEffects();
    EXPECT_FALSE(manager.CriticalSignShown());
    EXPECT_FLOAT_EQ(fire->Alpha(), 0.0f);
}

// The debug layer's "Add critical" rows: a panel gives the battleship it watches one random
// critical; a panel that watches none does nothing.
TEST_F(RoomAndCriticalTest, AddCriticalGivesTheWatchedBattleshipOneRandomCritical) {
    StartFight();
    // This panel is never given a battleship, so its call must return without touching the player.
    auto& idle = WidgetKit::Rect(*canvas, "Idle", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    idle.AddCritical();
    EXPECT_TRUE(player->CriticalEffects().empty());
    auto& manager =
        WidgetKit::Rect(*canvas, "Criticals", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    // No widgets are built for this panel: adding a critical depends on the watched battleship
    // alone.
    manager.Init(player);
    manager.AddCritical();
    EXPECT_EQ(player->CriticalEffects().size(), 1u);
}

TEST_F(RoomAndCriticalTest, ExtraFiresShowPipsThatAreKeptForLater) {
    StartFight();
    RoomUI& room = MakeRoom(BattleshipRoom::Hull, *player);
    auto& manager =
        WidgetKit::Rect(*canvas, "Criticals", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    manager.BuildWidgets({&room, nullptr, nullptr});
    manager.Init(player);
    // Clears the battleship before adding, so the argument is the number of fires asked for and
    // not an increase. The widget does not follow by itself in this test; RefreshUIState is called
    // after each change.
    auto fires = [&](int _count) {
        player->RemoveAllCriticalEffects();
        for (int i = 0; i < _count; ++i)
            player->AddCriticalEffect(player->CreateCritical(BattleshipRoom::Hull, CriticalEffectType::fire));
    };
    // Widgets stand in the order damages, breach, fire. The assertion below stops the test if that
    // order changes, before the pip counts are read from the wrong widget.
    PlayerCriticalEffectUI* widget = manager.Widgets()[2];
    ASSERT_EQ(widget->CriticalType(), CriticalEffectType::fire);
    fires(1);
    widget->RefreshUIState();
    EXPECT_EQ(widget->ShownPipCount(), 0);
    fires(3);
    widget->RefreshUIState();
    // The widget itself stands for the first fire, so pips count the extra ones. The expected
    // value is read back from the battleship: three fires present means two pips.
    EXPECT_EQ(widget->ShownPipCount(),
              player->GetCriticalEffectCount(CriticalEffectType::fire, BattleshipRoom::Hull) - 1);
    // Taken while the pips are showing. After the drop to one fire none is shown, yet this total
    // must stay the same.
    const int pips = widget->PipCount();
    fires(1);
    widget->RefreshUIState();
    EXPECT_EQ(widget->ShownPipCount(), 0);
    EXPECT_EQ(widget->PipCount(), pips) << "pips are hidden, not destroyed";
    EXPECT_FLOAT_EQ(manager.Widgets()[0]->Alpha(), 0.0f) << "the damages widget stays hidden without damages";
}

// Each kind of critical is marked on the HUD's badge by a picture of its own, never a letter.
TEST_F(RoomAndCriticalTest, EachKindOfCriticalIsMarkedByItsOwnIconOnItsBadge) {
    // The one icon an object draws, and no text beside it.
    const auto iconOf = [](Engine::GameObject& _mark) -> std::string {
        std::vector<Engine::UIText*> texts;
        _mark.GetComponentsInChildren(texts, true);
        EXPECT_TRUE(texts.empty()) << "a letter in the mark";
        std::vector<Engine::UIIcon*> icons;
        _mark.GetComponentsInChildren(icons, true);
        // With no icon, several icons or no sprite the result is an empty string, so the caller's
        // comparison fails with a readable message and no null sprite is dereferenced.
        if (icons.size() != 1u || !icons[0]->GetSprite()) return "";
        EXPECT_TRUE(Engine::VectorIcon::IsDrawnFromIcon(*icons[0]->GetSprite()));
        // The sprite's name lacks the folder that the IconPaths constants include, so it is put
        // back before comparing.
        return "icons/" + icons[0]->GetSprite()->name;
    };
    StartFight();
    RoomUI& room = MakeRoom(BattleshipRoom::Weapons, *player);
    auto& manager =
        WidgetKit::Rect(*canvas, "Criticals", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    manager.BuildWidgets({nullptr, nullptr, &room});
    manager.Init(player);
    // Rows must follow the order of the manager's widgets, because a row's position is used as the
    // widget's index.
    const struct {
        CriticalEffectType type;
        std::string_view icon;
    } cases[] = {{CriticalEffectType::damages, IconPaths::CriticalDamages},
                 {CriticalEffectType::breach, IconPaths::CriticalBreach},
                 {CriticalEffectType::fire, IconPaths::CriticalFire}};
    ASSERT_EQ(manager.Widgets().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.icon));
        EXPECT_EQ(CriticalEffectTypeExtensions::Icon(c.type), c.icon);
        // The index is the distance from the start of the array, which works because c is a
        // reference into it; looping over copies would break the subtraction. The size check
        // before the loop keeps it in range.
        PlayerCriticalEffectUI* badge = manager.Widgets()[static_cast<std::size_t>(&c - cases)];
        ASSERT_EQ(badge->CriticalType(), c.type);
        Engine::GameObject* mark = nullptr;
        // Searches the direct children alone, so the icon found below belongs to the badge and not
        // to some other part of the widget.
        for (std::size_t i = 0; i < badge->gameObject().ChildCount(); ++i) {
            if (badge->gameObject().GetChild(i)->Name() == "Badge") mark = badge->gameObject().GetChild(i);
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(iconOf(*mark), c.icon);
    }
}

// Each room's header on either side names the room by its picture, never by a letter.
TEST_F(RoomAndCriticalTest, EachRoomsHeaderShowsTheRoomsPictureOnBothSides) {
    StartFight();
    for (BattleshipStateForFight* side : {player.get(), enemy.get()}) {
        for (const BattleshipRoom type :
             {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons}) {
            SCOPED_TRACE(std::string(IconPaths::Room(type)));
            RoomUI& room = MakeRoom(type, *side);
            Engine::GameObject* icon = room.Header().gameObject().FindChild("Icon");
            ASSERT_NE(icon, nullptr);
            const auto* picture = icon->GetComponent<Engine::UIIcon>();
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(picture->GetSprite(), nullptr);
            EXPECT_TRUE(Engine::VectorIcon::IsDrawnFromIcon(*picture->GetSprite()));
            EXPECT_EQ("icons/" + picture->GetSprite()->name, IconPaths::Room(type));
            std::vector<Engine::UIText*> texts;
            room.Header().gameObject().GetComponentsInChildren(texts, true);
            for (const Engine::UIText* text : texts) {
                const std::string& shown = text->Text();
                // Other text is allowed in a header, for instance the heat value, so just a lone
                // letter fails: "9" passes as a digit and "10" passes by its length. The cast is
                // needed because isalpha is undefined for a negative char.
                EXPECT_FALSE(shown.size() == 1 && std::isalpha(static_cast<unsigned char>(shown[0])) != 0)
                    << "a letter in the header: " << shown;
            }
        }
    }
}

// On desktop the pointer over a critical widget shows the room's first critical of its kind in the
// command centre's popup, beside the widget, and leaving it hides the popup; a widget with no
// critical, or a phone (which shows criticals on a tap), leaves the popup alone.
TEST_F(RoomAndCriticalTest, HoveringACriticalWidgetShowsItsFirstCriticalInThePopup) {
    FakeCommandCenter commandCenter;
    IHudCommandCenter::Set(&commandCenter);
    StartFight();
    RoomUI& room = MakeRoom(BattleshipRoom::Weapons, *player);
    auto& manager =
        WidgetKit::Rect(*canvas, "Criticals", {0, 1}, {0, 1}, {24, 24}).AddComponent<CriticalUIManager>();
    manager.BuildWidgets({nullptr, nullptr, &room});
    manager.Init(player);
    PlayerCriticalEffectUI* damages = manager.Widgets()[0];
    ASSERT_EQ(damages->CriticalType(), CriticalEffectType::damages);
    Engine::PointerEventData pointer;

    damages->OnPointerEnter(pointer);
    damages->OnPointerExit(pointer);
    EXPECT_EQ(commandCenter.critical, nullptr);
    EXPECT_EQ(commandCenter.hides, 0) << "no critical: nothing to show or hide";

    // Two damages make the choice of the first one matter, and the fire checks that another kind
    // in the same room is not picked.
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::damages);
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::damages);
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::fire);
    damages->OnPointerEnter(pointer);
    EXPECT_EQ(commandCenter.critical,
              player->GetFirstCriticalEffect(CriticalEffectType::damages, BattleshipRoom::Weapons));
    // The popup is anchored to the widget's parent, not to the widget itself.
    EXPECT_EQ(commandCenter.anchor, damages->gameObject().Parent());
    damages->OnPointerExit(pointer);
    EXPECT_EQ(commandCenter.critical, nullptr);
    EXPECT_EQ(commandCenter.hides, 1);

    // The damages are still there, so the platform is the one thing that can keep the popup from
    // showing now.
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Android);
    damages->OnPointerEnter(pointer);
    EXPECT_EQ(commandCenter.critical, nullptr) << "a phone shows criticals on a tap";
    // The reported platform and the command centre outlive this test. The fake is a local
    // variable, so its pointer has to be unregistered before it is destroyed.
    Tools::PlatformOverride::SetReportedPlatform(std::nullopt);
    IHudCommandCenter::Set(nullptr);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
