/*
 * Checks the information popup by filling it with small hand-made subjects and shipped squadrons,
 * then reading back which block is on and what its texts, colours and sizes are. The popup fixture
 * makes a new popup on a 1280 by 720 canvas for each test, and the pad and status bar fixtures
 * build on it. Data goes in through InfoSubject::Of and Fill, or straight into a block by
 * AttachTo, and is read from the block's own widgets. What is settled at the end of a frame, such
 * as the popup's size, needs a call to Frames between the fill and the check. The placement test
 * needs no fixture, since it calls a static function with plain numbers.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/infopanels/AuxiliarySystemInfoUI.h"
#include "6_screens/infopanels/CriticalInfoPanelUI.h"
#include "6_screens/infopanels/DefaultInfoUI.h"
#include "6_screens/infopanels/SkillComputingProgressBar.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/UnitInfoStatusBar.h"
#include "6_screens/infopanels/UnitInfoStatusBarItem.h"
#include "6_screens/infopanels/WeaponInfoUI.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/IWithInfo.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"
#include "4_game/fight/flow/IBattleshipWeaponExt.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::InfoPanels {
namespace {

using PlayerStatus::Team;
using Widgets::Palette;

// A battleship weapon of a chosen side, rate and definition.
class FakeWeapon : public IBattleshipWeapon, public PlayerStatus::ITeamed {
public:
    // The rate and the base rate are given apart, so a weapon can be faster than its base: 0.4
    // against 0.3 is what gives the coloured delay in the damage text test.
    FakeWeapon(std::shared_ptr<Fight::BattleshipWeaponDefinition> _definition, PlayerStatus::Team _team,
               float _rate, float _base)
        : definition(std::move(_definition)), team(_team), rate(_rate), base(_base) {}
    float FireBySecond() const override { return rate; }
    float BaseFireBySecond() const override { return base; }
    // The pointer stays valid only as long as this weapon or another holder of the shared
    // definition lives.
    const Fight::BattleshipWeaponDefinition* GetDefinition() const override { return definition.get(); }
    PlayerStatus::Team Team() const override { return team; }

private:
    std::shared_ptr<Fight::BattleshipWeaponDefinition> definition;
    PlayerStatus::Team team;
    float rate;
    float base;
};

// Something that describes itself, with as many lines of text as asked.
class Described : public Tools::IWithInfo {
public:
    // The text is passed on as it is; its line breaks decide how many lines the popup has to make
    // room for.
    explicit Described(std::string _info) : info(std::move(_info)) {}
    std::string Name() const override { return "Beacon"; }
    std::string Info() const override { return info; }

private:
    std::string info;
};

// A squadron of a shipped definition with chosen life, on a chosen battlefield unit.
class FakeSquadron : public ISquadron {
public:
    // The definition is kept by reference and the unit by plain pointer, so both must outlive the
    // fake. The unit may be null, as in the life test, which needs no battlefield.
    FakeSquadron(const Fight::SquadronDefinition& _definition, float _life, Fight::HcoSquadron* _unit)
        : definition(_definition), life(_life), unit(_unit) {}
    Engine::Event<ISquadron&, float>& OnLifeChanged() override { return lifeChanged; }
    Fight::SquadronType Type() const override { return definition.Type(); }
    float WreckedLife() const override { return definition.WreckedLife(); }
    // Life is chosen by the test while LifeMax comes from the definition, so any ratio can be set
    // up: 12.2 of the fighter's 30, for instance.
    float Life() const override { return life; }
    float LifeMax() const override { return definition.LifeMax(); }
    float Speed() const override { return definition.Speed(); }
    float SkirmishDamage() const override { return definition.SkirmishDamage(); }
    float BaseSpeed() const override { return definition.BaseSpeed(); }
    float SkirmishDps() const override { return definition.SkirmishDps(); }
    float BaseSkirmishDps() const override { return definition.BaseSkirmishDps(); }
    float RangedDps() const override { return definition.RangedDps(); }
    float BaseRangedDps() const override { return definition.BaseRangedDps(); }
    float RangedDamage() const override { return definition.RangedDamage(); }
    // The state flags are constants, so a block attached to this fake sees a squadron that is
    // neither wrecked, healing, boosted, down nor deactivated.
    bool Wrecked() const override { return false; }
    bool Healing() const override { return false; }
    bool IsBoosted() const override { return false; }
    bool IsDown() const override { return false; }
    bool IsDeactivated() const override { return false; }
    int Tier() const override { return 0; }
    const Fight::SquadronDefinition* GetDefinition() const override { return &definition; }
    Fight::HcoSquadron* GetHcoSquadron() const override { return unit; }

private:
    const Fight::SquadronDefinition& definition;
    float life;
    Fight::HcoSquadron* unit;
    Engine::Event<ISquadron&, float> lifeChanged;
};

// Neither of the popup's kinds.
struct Stranger {
    // The virtual destructor makes the type polymorphic, so its kind can be asked for at run time
    // like that of the real subjects.
    virtual ~Stranger() = default;
};

// Base of the popup tests. GoogleTest makes a new fixture object for each test, so no fill, forced
// side or shown state passes from one test's popup to the next.
class UnitInfoPopupTest : public Fight::TestSupport::HudFightTest {
protected:
    // The base SetUp comes first because the canvas and the log used below are its members. The
    // canvas gets its size before the popup is created on it.
    void SetUp() override {
        HudFightTest::SetUp();
        // The tests that reckon with screen edges repeat these numbers: 1280 in the placement
        // cases and 720 in the room below a low popup. Change them together.
        Widgets::WidgetKit::RectOf(*canvas).SetSizeDelta({1280, 720});
        // The key ends in the id that WeaponDefinition writes into its JSON, so renaming one means
        // renaming the other.
        log.Allow("velx.definition.weapon.test-weapon");
        popup = &UnitInfoPopupUI::Create(*canvas, "Popup", true, {20, -100});
        Frames(1, 0.1f, false);
    }

    // The argument is pasted in as raw JSON and must be a whole object with its braces. The rate
    // of 0.3 written here belongs to the definition; what a FakeWeapon reports is the rate given
    // to its own constructor.
    std::shared_ptr<Fight::BattleshipWeaponDefinition> WeaponDefinition(const std::string& _projectile) {
        std::string error;
        const auto json = Engine::ParseJson(
            R"({"id": "test-weapon", "weaponData": {"fireBySeconds": 0.3, "projectileData": )" + _projectile +
                "}}",
            "weapon", &error);
        EXPECT_TRUE(json.has_value()) << error;
        auto definition = std::make_shared<Fight::BattleshipWeaponDefinition>();
        EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition));
        return definition;
    }

    // A squadron of the player's standing on the cell (3, 3), deployed from its battleship.
    std::shared_ptr<Fight::DeployableSquadron> DeployedSquadron(std::string_view _id = "fighter-mk1") {
        // Adding the state to the player's battleship is what makes the squadron; it is then
        // picked up as the last entry of the deployable list. No battlefield unit is made here, so
        // a test that needs one builds it itself.
        player->BattleshipState().AddSquadronState(*ShippedSquadron(_id), false, -1, Engine::Guid());
        // The cast yields null when the last entry is of another kind, which is why the asteroid
        // field test asserts on the result before using it.
        auto squadron = std::dynamic_pointer_cast<Fight::DeployableSquadron>(
            player->BattleshipState().DeployableSquadrons()->back());
        return squadron;
    }

    // Shown as the fight's side popups are: their own object is their source.
    void ShowPopup() {
        // The source is set before Show. Content is not touched here: tests call Fill before or
        // after, as the case needs.
        popup->source = &popup->gameObject();
        popup->Show();
        Frames(3, 0.1f, false);
    }

    // A missing block counts as inactive, so an EXPECT_FALSE on this also passes for a null
    // pointer. An EXPECT_TRUE proves both that the block exists and that its own flag is on.
    template <class T>
    static bool Active(const T* _block) {
        return _block != nullptr && _block->gameObject().ActiveSelf();
    }

    // Set anew by SetUp and not deleted by the fixture.
    UnitInfoPopupUI* popup = nullptr;
};

// A popup beside a widget clears the panel holding it where the screen has room, else the widget
// itself, and never runs off the screen (a 300-wide popup on a 1280-wide canvas; spans are left
// and right edges).
TEST(UnitInfoPopupPlacement, OpensBesideThePanelWhereItFitsElseBesideTheWidget) {
    using Span = UnitInfoPopupUI::Span;
    struct Case {
        const char* what;
        Span widget;
        // The panel span is read only when this is true; otherwise BesideX gets a null panel and
        // the span stays empty.
        bool inPanel;
        Span panel;
        float expected;
    };
    // The popup keeps 8 from what it stands beside, and the right side is tried first. In the
    // first case 906 + 8 = 914, and 914 + 300 still fits in 1280. In the second 1270 + 8 + 300 is
    // too far, so it goes left: 980 - 8 - 300 = 672. The panel from 245 to 1035 has room on
    // neither side (1343 and -63), so the widget itself counts: 505 + 8 = 513, or 773 - 308 = 465.
    // The last widget leaves no side at all, so the popup ends flush with the edge: 1280 - 300 =
    // 980.
    const Case cases[] = {
        {"a row of a narrow panel: right of the panel", {390, 634}, true, {374, 906}, 914},
        {"a row of a panel at the right: left of the panel", {1000, 1200}, true, {980, 1270}, 672},
        {"a row of a wide shop's first column: right of the row", {261, 505}, true, {245, 1035}, 513},
        {"a row of a wide shop's last column: left of the row", {773, 1017}, true, {245, 1035}, 465},
        {"a widget alone, room on its right", {100, 200}, false, {}, 208},
        {"a widget alone at the right edge", {1100, 1270}, false, {}, 792},
        {"a widget as wide as the screen: kept on it", {4, 1276}, false, {}, 980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float x = UnitInfoPopupUI::BesideX(300, 1280, c.widget, c.inPanel ? &c.panel : nullptr);
        EXPECT_FLOAT_EQ(x, c.expected);
        // Both bounds hold for each case, and the last one meets the right bound exactly: 980 +
        // 300 = 1280.
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + 300, 1280.0f);
        // It covers neither the widget (which would take the hover away) unless nothing else fits.
        if (c.widget.right - c.widget.left < 900) {
            // Only the widget 1272 wide skips this check; the others are at most 244 wide and
            // always leave a side free.
            EXPECT_TRUE(x >= c.widget.right || x + 300 <= c.widget.left);
        }
    }
}

// One popup is filled again and again, so each step checks both that the new block comes on and
// that the one from the fill before has gone.
TEST_F(UnitInfoPopupTest, EachKindOfObjectShowsOnlyItsBlockAndTheFrameTakesItsColours) {
    const ColorsConfiguration& colors = Palette::Colors();
    auto weapon =
        std::make_shared<FakeWeapon>(WeaponDefinition(R"({"damages": 12})"), Team::enemy, 0.3f, 0.3f);
    popup->Fill(InfoSubject::Of(weapon));
    EXPECT_TRUE(Active(popup->Weapon()));
    EXPECT_FALSE(Active(popup->Squadron()));
    EXPECT_FALSE(Active(popup->Default()));
    // The additional block is switched through its parent object, so the parent's flag is the one
    // to read.
    EXPECT_FALSE(popup->Additionnal()->gameObject().Parent()->ActiveSelf());
    EXPECT_EQ(popup->Background()->color,
              PlayerStatus::TeamExtensions::GetTeamDarkBackgroundColor(Team::enemy));
    EXPECT_EQ(popup->Border()->color, PlayerStatus::TeamExtensions::GetTeamColor(Team::enemy));

    // A critical effect takes the critical colours, whatever side is forced.
    enemy->AddCriticalEffect(PlayerStatus::BattleshipRoom::Weapons, Fight::CriticalEffectType::fire);
    enemy->AddCriticalEffect(PlayerStatus::BattleshipRoom::Weapons, Fight::CriticalEffectType::fire);
    // Forced before the fill on purpose: the fill has to keep the player's side as the popup's
    // team and still paint the critical colours.
    popup->SetTeamOverride(Team::player);
    popup->Fill(InfoSubject::Of(enemy->CriticalEffects().front()));
    EXPECT_TRUE(Active(popup->Critical()));
    EXPECT_FALSE(Active(popup->Weapon()));
    // The background is expected fully opaque, so the alpha of the configured dark colour is
    // replaced before comparing.
    Engine::Color dark = colors.CriticalDarkColor();
    dark.a = 1.0f;
    EXPECT_EQ(popup->Background()->color, dark);
    EXPECT_EQ(popup->Border()->color, colors.CriticalColorDefault());
    EXPECT_EQ(popup->Team(), Team::player) << "the forced side stays across fills";

    // Null keeps the popup as it is; a battleship part hides it quietly; a stranger is reported.
    ShowPopup();
    // An empty subject switches off the block of the last fill, but the popup itself stays shown.
    popup->Fill(InfoSubject{});
    EXPECT_FALSE(Active(popup->Critical()));
    EXPECT_TRUE(popup->Shown());
    auto part = std::make_shared<Fight::HcoBattleshipPart>(Team::enemy, PlayerStatus::BattleshipRoom::Hull);
    popup->Fill(InfoSubject::Of(part));
    EXPECT_FALSE(popup->Shown());
    // The battleship part has just hidden the popup. Without showing it again, the last check
    // would pass even if the stranger changed nothing.
    ShowPopup();
    auto stranger = std::make_shared<Stranger>();
    // The message is announced before the fill that writes it.
    log.Expect("Unknown object to display : ");
    popup->Fill(InfoSubject::Of(stranger));
    EXPECT_FALSE(popup->Shown());
}

// A critical's card marks its kind by the kind's icon, never by a letter.
TEST_F(UnitInfoPopupTest, ACriticalsCardShowsItsKindsIcon) {
    // The effects pile up on the same enemy through the loop, so back() is needed to reach the one
    // just added.
    for (const Fight::CriticalEffectType type :
         {Fight::CriticalEffectType::damages, Fight::CriticalEffectType::breach,
          Fight::CriticalEffectType::fire}) {
        SCOPED_TRACE(static_cast<int>(type));
        enemy->AddCriticalEffect(PlayerStatus::BattleshipRoom::Weapons, type);
        popup->Fill(InfoSubject::Of(enemy->CriticalEffects().back()));
        ASSERT_TRUE(Active(popup->Critical()));
        // The mark is found by its place as first child. The name check after it stops the test if
        // the children are reordered, rather than letting it search the wrong object.
        Engine::GameObject& holder = *popup->Critical()->gameObject().GetChild(0);
        ASSERT_EQ(holder.Name(), "CriticalImageHolder");
        std::vector<Engine::UIText*> texts;
        holder.GetComponentsInChildren(texts, true);
        EXPECT_TRUE(texts.empty()) << "a letter in the mark";
        std::vector<Engine::UIIcon*> icons;
        holder.GetComponentsInChildren(icons, true);
        // Fatal on failure because the following lines index the first icon.
        ASSERT_EQ(icons.size(), 1u);
        ASSERT_TRUE(icons[0]->GetSprite());
        EXPECT_TRUE(Engine::VectorIcon::IsDrawnFromIcon(*icons[0]->GetSprite()));
        // The sprite's name carries no folder while the path from Icon does, hence the prefix
        // before the comparison.
        EXPECT_EQ("icons/" + icons[0]->GetSprite()->name, Fight::CriticalEffectTypeExtensions::Icon(type));
    }
}

TEST_F(UnitInfoPopupTest, ASquadronInAnAsteroidFieldShowsTheFieldUnderItAndTheFixedPopupMovesUp) {
    StartFight();
    auto squadron = DeployedSquadron();
    ASSERT_NE(squadron, nullptr);
    // The shared pointer is built with an empty owner and the raw definition pointer. It points at
    // the definition without owning it, so nothing is freed with the unit, and the squadron's
    // definition has to stay alive as long as the unit is used.
    auto unit = std::make_shared<Fight::HcoSquadron>(
        "fighter-mk1", Team::player,
        std::shared_ptr<const Fight::SquadronDefinition>(std::shared_ptr<void>(), squadron->GetDefinition()),
        false, -1.0f);
    // The unit and the asteroid field are put on the same cell, which is the condition for the
    // second block. Each gets its position before the battlefield is told of it.
    unit->SetPosition(*grid->GetCellAt(Fight::Coords(3, 3)));
    battlefield->HcoCreated(unit);
    auto field = std::make_shared<Fight::HcoAsteroidField>();
    field->SetPosition(*grid->GetCellAt(Fight::Coords(3, 3)));
    battlefield->HcoCreated(field);
    // The unit already stands in the field, yet this subject does not name it. The popup must not
    // go looking for it, so the additional block stays off.
    popup->Fill(InfoSubject::Of(squadron));
    EXPECT_TRUE(Active(popup->Squadron()));
    EXPECT_FALSE(popup->Additionnal()->gameObject().Parent()->ActiveSelf())
        << "a squadron still docked stands nowhere";

    InfoSubject subject = InfoSubject::Of(squadron);
    // Naming the unit is the only difference from the fill before, so the additional block comes
    // from the unit's position. The subject holds a plain pointer; the local shared pointer keeps
    // the unit alive.
    subject.unit = unit.get();
    popup->Fill(subject);
    EXPECT_TRUE(Active(popup->Squadron()));
    EXPECT_TRUE(popup->Additionnal()->gameObject().Parent()->ActiveSelf());
    // Only the height changes to make room for the second block; x stays at the fixed anchor.
    EXPECT_EQ(popup->RectTransform()->AnchoredPosition().y, UnitInfoPopupUI::ADDITIONAL_INFO_Y);
    EXPECT_EQ(popup->RectTransform()->AnchoredPosition().x, popup->fixedAnchor.x);
    EXPECT_EQ(popup->Additionnal()->Gauge().hull->Text(), "30");
}

// GoBack answers false when it only closed an ability panel and true when it hid the popup, so two
// calls are needed to leave from an open panel. An index of -1 means that no panel is open.
TEST_F(UnitInfoPopupTest, GoBackClosesTheOpenAbilityPanelFirstThenHidesThePopup) {
    auto squadron = DeployedSquadron("cruiser-mk4");
    popup->Fill(InfoSubject::Of(squadron));
    ShowPopup();
    // Fatal, because the steps below need at least one ability to open.
    ASSERT_EQ(squadron->GetDefinition()->Abilities().size(), 2u)
        << "the shipped cruiser mk4 has two abilities";
    popup->Squadron()->CycleAbilityPanelFromInput();
    EXPECT_EQ(popup->Squadron()->LastAccessedAbilityIndex(), 0);
    EXPECT_FALSE(popup->GoBack());
    EXPECT_TRUE(popup->Shown());
    EXPECT_EQ(popup->Squadron()->LastAccessedAbilityIndex(), -1);
    EXPECT_TRUE(popup->GoBack());
    EXPECT_FALSE(popup->Shown());

    // Cycling goes none, 0 ... n-1, none.
    const int count = static_cast<int>(squadron->GetDefinition()->Abilities().size());
    // The popup is shown again without a new fill, and the first step below expects index 0. So
    // the content outlives the hiding and cycling starts from none.
    ShowPopup();
    for (int i = 0; i < count; ++i) {
        popup->Squadron()->CycleAbilityPanelFromInput();
        EXPECT_EQ(popup->Squadron()->LastAccessedAbilityIndex(), i);
    }
    // One step past the last ability: with two abilities the indices run 0, 1 and then -1.
    popup->Squadron()->CycleAbilityPanelFromInput();
    EXPECT_EQ(popup->Squadron()->LastAccessedAbilityIndex(), -1);
}

// The same popup played by a pad through the game's input mapping.
class UnitInfoPopupPadTest : public UnitInfoPopupTest {
protected:
    void SetUp() override {
        UnitInfoPopupTest::SetUp();
        // The input classes hold state outside the fixture, so it is reset both here and in
        // TearDown; a key or pad left from another test would change the steps counted here.
        Engine::Input::Reset();
        // The content root is set before the mapper loads, so that the mapping is looked up under
        // it.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no pad test runs
        // without its mapping.
        ASSERT_TRUE(Engine::InputMapper::Load());
        UI::InputManager::Reset();
    }
    void TearDown() override {
        // The subscription is dropped first, while its player still exists, and only then are the
        // input classes reset. The base TearDown comes last, in reverse of SetUp.
        padSource = {};
        UI::InputManager::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        UnitInfoPopupTest::TearDown();
    }
    // Clicks the right stick once (the pad joins at the first frame), then lets the frame pass.
    void ClickRightStick() {
        std::vector<std::string> errors;
        // The press and the release are on separate frames, so the button is seen down for one
        // frame and then up.
        auto script = Engine::InputScript::Parse(R"({"events": [{"frame": 0, "gamepadAdded": 0},
            {"frame": 1, "gamepad": "RightStick", "state": "down"},
            {"frame": 2, "gamepad": "RightStick", "state": "up"}]})",
                                                 "right stick", errors);
        ASSERT_TRUE(script) << errors.front();
        padInputs = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        padSource = Engine::Input::AddSource(*padInputs);
        // Four frames cover the events at 0, 1 and 2 and leave one frame after the release.
        Frames(4, 0.1f, false);
        // Proves that the whole script was played, so a wrong ability index afterwards cannot come
        // from a click that was cut short.
        EXPECT_TRUE(padInputs->Finished());
    }

    // Declared before the subscription on purpose: members are destroyed in reverse order, so the
    // subscription ends before the player it was made from.
    std::unique_ptr<Engine::InputScriptPlayer> padInputs;
    Engine::Subscription padSource;
};

// Each click of the right stick opens the next ability's description, and the one after the last
// closes it: none, 0, 1, none.
TEST_F(UnitInfoPopupPadTest, TheRightStickStepsThroughTheAbilitiesDescriptions) {
    auto squadron = DeployedSquadron("cruiser-mk4");
    popup->Fill(InfoSubject::Of(squadron));
    ShowPopup();
    ASSERT_EQ(squadron->GetDefinition()->Abilities().size(), 2u);
    // The same panel object is followed through all the steps: it is switched on and off, not made
    // anew for each ability.
    const auto* panel = popup->Squadron()->AbilityPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    // Three clicks for two abilities; the third closes the panel, so -1 goes with an inactive
    // panel.
    for (const int expected : {0, 1, -1}) {
        ClickRightStick();
        EXPECT_EQ(popup->Squadron()->LastAccessedAbilityIndex(), expected);
        EXPECT_EQ(panel->gameObject().ActiveSelf(), expected >= 0) << "after the step to " << expected;
    }
}

TEST_F(UnitInfoPopupTest, ThePopupGrowsAtTheEndOfTheFrameOnlyForALongText) {
    // Resizing is switched on for this test, before the popup is shown.
    popup->shouldResizeIfNeeded = true;
    ShowPopup();
    // The longer text comes first, so the second case also checks that the popup shrinks again,
    // from 300 to 260, when a short text follows in the same popup.
    const struct {
        int lines;
        float height;
    } cases[] = {{11, 300.0f}, {9, 260.0f}};
    for (const auto& c : cases) {
        std::string text;
        // A break goes before each line but the first, so 11 lines have 10 breaks and no empty
        // line at the end. The std::string makes the plus a concatenation.
        for (int i = 0; i < c.lines; ++i) text += (i == 0 ? "" : "\n") + std::string("Line");
        auto described = std::make_shared<Described>(text);
        popup->Fill(InfoSubject::Of(described));
        ASSERT_TRUE(Active(popup->Default()));
        // The height is settled at the end of the frame, so reading it straight after Fill would
        // give the size left by the previous text.
        Frames(1, 0.1f, false);
        EXPECT_EQ(popup->RectTransform()->SizeDelta().y, c.height) << c.lines << " lines";
    }
}

// A popup beside a widget low on the screen (an officer standing on the bridge) keeps the room
// asked for free over the bottom edge, where controls stand; the next popup shown without it keeps
// only the margin.
TEST_F(UnitInfoPopupTest, APopupBesideALowWidgetKeepsTheBottomClearanceAskedForThatShowOnly) {
    // Created with false where the fixture's popup has true: this one takes its place from the
    // widget instead of keeping a fixed one.
    UnitInfoPopupUI& beside = UnitInfoPopupUI::Create(*canvas, "Beside", false, {0, 0});
    // The figure spans 200 to 300 across and 560 to 710 down, so only 10 is left under it on the
    // canvas and the popup has to be lifted to fit.
    Engine::GameObject& figure = Widgets::WidgetKit::TopLeft(*canvas, "Figure", {200, 560}, {100, 150});
    Frames(1, 0.1f, false);
    auto described = std::make_shared<Described>("A line.");
    // The room between the popup's bottom edge and the 720-high canvas's.
    const auto roomBelow = [&beside] {
        const Engine::RectTransform* rect = beside.RectTransform();
        return 720.0f + rect->AnchoredPosition().y - rect->GetRect().height;
    };
    // The order matters: 0 right after 122 shows that the clearance is not remembered from the
    // show before. The 2 shows that a request smaller than the margin does not reduce it.
    const struct {
        float clearance;
        float expected;
    } cases[] = {
        {122.0f, 122.0f}, {0.0f, UnitInfoPopupUI::SCREEN_MARGIN}, {2.0f, UnitInfoPopupUI::SCREEN_MARGIN}};
    for (const auto& c : cases) {
        // No panel is given, so the popup is placed against the figure alone.
        beside.ShowBesideWidget(InfoSubject::Of(described), Widgets::WidgetKit::RectOf(figure), nullptr,
                                c.clearance);
        Frames(2, 0.1f, false);
        EXPECT_FLOAT_EQ(roomBelow(), c.expected) << "asked for " << c.clearance;
        // 300 is the figure's right edge, 200 + 100.
        EXPECT_GE(beside.RectTransform()->AnchoredPosition().x, 300.0f) << "beside the figure, not on it";
    }
}

// Every marker badge of the card, in each shipped language: its word stays on one line inside the
// badge's frame at the small text size, drawn at the reference size or in a larger window; and the
// squadron's badges that can show together (shielded or out of action, with wrecked) stand apart
// within the card's margins.
TEST_F(UnitInfoPopupTest, EveryMarkerBadgeKeepsItsWordOnOneLineInEveryLanguage) {
    using Tools::Internationalization::i18n;
    constexpr float MARGIN = 8.0f;
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        // The language is chosen before the card is created, because the badge words are put in
        // while the card is built.
        i18n::SetLang(language);
        UnitInfoPopupUI& card =
            UnitInfoPopupUI::Create(*canvas, std::string("Card") + language, true, {20, -100});
        Frames(1, 0.1f, false);
        const SquadronInfoUI& squadron = *card.Squadron();
        // Three badges belong to the squadron block and one to the default block, which shares its
        // key with the first. Both shield badges are checked because each has its own box.
        const struct {
            Engine::GameObject* badge;
            const char* key;
        } markers[] = {{squadron.ShieldAbsorbMarker(), "velx.unit.info.shield"},
                       {squadron.OutOfCombatIcon(), "velx.unit.info.outOfCombat"},
                       {squadron.WreckedIndicator(), "velx.unit.info.wrecked"},
                       {card.Default()->ShieldAbsorbMarker(), "velx.unit.info.shield"}};
        for (const auto& marker : markers) {
            SCOPED_TRACE(marker.key);
            ASSERT_NE(marker.badge, nullptr);
            const Engine::UIText* word = marker.badge->GetComponentInChildren<Engine::UIText>(true);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->Text(), i18n::t(marker.key));
            EXPECT_EQ(word->Settings().size, 14.0f) << "the small text size";
            const Engine::Rect box = Widgets::WidgetKit::RectOf(word->gameObject()).GetRect();
            for (const float scale : {1.0f, 1.5f, 2.0f}) {
                // Laid out as the badge's box would lay it out if it let the word wrap.
                Engine::TextSettings settings = word->Settings();
                // Works on a copy of the word's settings, so the card is left alone. With wrapping
                // on and the box's own width, a word too long for the badge shows up as a second
                // line.
                settings.width = box.width;
                settings.height = box.height;
                settings.wrap = true;
                settings.pixelScale = scale;
                const Engine::TextLayout layout = Engine::TextEngine::Layout(word->Text(), settings);
                EXPECT_EQ(layout.lines.size(), 1u) << "\"" << word->Text() << "\" wraps in a badge "
                                                   << box.width << " wide at scale " << scale;
                // A width of zero lifts the limit, so the layout gives the word's natural width.
                // That comes in scaled pixels, hence the box is scaled as well: a box 60 wide
                // allows 120 at scale 2.
                settings.width = 0.0f;
                const float natural = Engine::TextEngine::Layout(word->Text(), settings).size.x;
                EXPECT_LE(natural, box.width * scale) << word->Text() << " at scale " << scale;
            }
        }
        const auto left = [](Engine::GameObject* _badge) {
            return Widgets::WidgetKit::RectOf(*_badge).AnchoredPosition().x;
        };
        // Adding the width to the anchored x gives the right edge only for badges placed by their
        // left edge. A badge anchored otherwise would need another sum here.
        const auto right = [](Engine::GameObject* _badge) {
            return Widgets::WidgetKit::RectOf(*_badge).AnchoredPosition().x +
                   Widgets::WidgetKit::RectOf(*_badge).SizeDelta().x;
        };
        Engine::GameObject* shield = squadron.ShieldAbsorbMarker();
        Engine::GameObject* outOfCombat = squadron.OutOfCombatIcon();
        Engine::GameObject* wrecked = squadron.WreckedIndicator();
        EXPECT_GE(left(shield), MARGIN);
        EXPECT_GE(left(outOfCombat), MARGIN);
        EXPECT_LE(right(wrecked), UnitInfoPopupUI::WIDTH - MARGIN);
        // A gap of at least 8 is asked for: a shield badge ending at 100 needs the wrecked one to
        // start at 108 or later. The shield and out of combat badges are compared with the wrecked
        // one, not with each other.
        EXPECT_LE(right(shield) + MARGIN, left(wrecked));
        EXPECT_LE(right(outOfCombat) + MARGIN, left(wrecked));
        Engine::GameObject* defaultShield = card.Default()->ShieldAbsorbMarker();
        EXPECT_LE(right(defaultShield), UnitInfoPopupUI::WIDTH - MARGIN);
        // The card goes before the next language makes its own, and a frame passes in between.
        Engine::EngineObject::Destroy(card.gameObject());
        Frames(1, 0.1f, false);
    }
}

TEST_F(UnitInfoPopupTest, TheSquadronBlockShowsItsLifeAgainstTheMaximum) {
    const Fight::SquadronDefinition& definition = *ShippedSquadron("fighter-mk1");
    ASSERT_EQ(definition.LifeMax(), 30.0f) << "the shipped fighter's hull";
    // No unit is needed, since the block takes life and maximum from the squadron itself.
    FakeSquadron squadron(definition, 12.2f, nullptr);
    SquadronInfoUI& block = *popup->Squadron();
    block.AttachTo(squadron);
    // Life is rounded up for display, 12.2 to 13. The texts are there right after AttachTo,
    // without a frame in between.
    EXPECT_EQ(block.HullText()->Text(), "13");
    EXPECT_EQ(block.HullMaxText()->Text(), "30");
    // The bar uses the exact life: 12.2 / 30 is about 0.407, within the tolerance. The rounded 13
    // / 30 would be about 0.433 and fail.
    EXPECT_NEAR(block.HullBar()->fillAmount, 0.41f, 0.01f);
    EXPECT_EQ(block.HullBar()->color, Palette::Colors().DefaultBroken());
}

TEST_F(UnitInfoPopupTest, TheDamageTextShowsTheChurchRangeAndTheDelayItsColour) {
    const ColorsConfiguration& colors = Palette::Colors();
    // The system is given to the enemy only, so a player's weapon in the cases below must keep a
    // single number.
    enemy->BattleshipState().AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::MutatorChurch);
    const float malus = PlayerStatus::MutatorChurch::GetMinDamage(12.0f);
    const float bonus = PlayerStatus::MutatorChurch::GetMaxDamage(12.0f);
    const std::string min = Tools::FloatExtensions::ERoundStr(malus, 1);
    const std::string max = Tools::FloatExtensions::ERoundStr(bonus, 1);
    // If either bound were equal to the plain damage, the range cases would no longer tell a range
    // from an unchanged value.
    ASSERT_LT(malus, 12.0f);
    ASSERT_GT(bonus, 12.0f);
    const std::string range = Tools::StringExtension::EColorize(min, colors.DefaultNegative()) + " " +
                              Fight::IBattleshipWeaponExt::ARROW + " " +
                              Tools::StringExtension::EColorize(max, colors.DefaultPositive());
    // A piercing weapon shows its plain damage with the range in brackets, an ordinary one just
    // the range. Without colours the text has no colour tags and uses the white arrow. The
    // noFieldDamage case and the player's weapon show one number, and 12.34 is rounded to one
    // decimal, 12.3.
    const struct {
        const char* projectile;
        Team team;
        bool colorified;
        std::string expected;
    } cases[] = {
        {R"({"damages": 12, "isAbleToPierceArmour": true})", Team::enemy, true, "12 (" + range + ")"},
        {R"({"damages": 12})", Team::enemy, true, range},
        {R"({"damages": 12})", Team::enemy, false,
         min + " " + Fight::IBattleshipWeaponExt::ARROW_WHITE + " " + max},
        {R"({"damages": 12, "noFieldDamage": true})", Team::enemy, true, "12"},
        {R"({"damages": 12.34})", Team::player, true, "12.3"},
    };
    for (const auto& c : cases) {
        FakeWeapon weapon(WeaponDefinition(c.projectile), c.team, 0.3f, 0.3f);
        EXPECT_EQ(Fight::IBattleshipWeaponExt::EGetDamageText(weapon, c.colorified), c.expected)
            << c.projectile;
    }

    // The rate of 0.4 against a base of 0.3 makes the weapon faster than its base; its delay is 1
    // / 0.4 = 2.5.
    auto weapon = std::make_shared<FakeWeapon>(
        WeaponDefinition(R"({"damages": 12, "isAbleToPierceArmour": true, "heatFactor": 1})"), Team::enemy,
        0.4f, 0.3f);
    popup->Fill(InfoSubject::Of(weapon));
    WeaponInfoUI& block = *popup->Weapon();
    EXPECT_NE(block.DelayText()->Text().find("2.5"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this is a check
    // that the text begins with the colour tag.
    EXPECT_EQ(block.DelayText()->Text().rfind("<color=", 0), 0u)
        << "a faster weapon shows its delay coloured";
    EXPECT_FALSE(block.NonPiercerWeapon()->ActiveSelf());
    // A heatFactor of 1 calls for no special line, so the empty holder is the one that is on.
    EXPECT_TRUE(block.NoSpecialHolder()->ActiveSelf());
}

// The weapon block's special line names what the shot leaves behind it: a rift for a spawn with a
// distance (whatever else the spawn holds), and the first of its poison, regeneration and
// invincibility modifiers, each with its duration; a poison that stands for another effect (a
// data id) says nothing of its own.
TEST_F(UnitInfoPopupTest, TheSpecialLineDescribesTheRiftAndTheShotsModifiersWithTheirDurations) {
    // Cases two and four differ from the ones before them by a single entry, a false flag and a
    // data id, and lose their line by it. In the last case the poison stands second in the list
    // and is still the one told, with its own 2 s: the kind of modifier decides, not its place in
    // the list.
    const struct {
        const char* projectile;
        const char* expected;  // a part of the line, or none for no special line
    } cases[] = {
        {R"({"damages": 4, "weaponHcoData": {"enabled": true, "teleportDistance": 3}})",
         "throws units 3 cells away"},
        {R"({"damages": 4, "weaponHcoData": {"enabled": false, "teleportDistance": 3}})", nullptr},
        {R"({"damages": 4, "projectileModifiers": [{"key": 27, "modifiedAttribute": 10, "duration": 4}]})",
         "Poisons the units hit for 4 s"},
        {R"({"damages": 4, "projectileModifiers": [{"key": 27, "modifiedAttribute": 10, "duration": 4, "dataId": "frost"}]})",
         nullptr},
        {R"({"damages": 4, "projectileModifiers": [{"key": 26, "modifiedAttribute": 10, "duration": 5}]})",
         "per second for 5 s"},
        {R"({"damages": 4, "projectileModifiers": [{"key": 4, "modifiedAttribute": 8, "duration": 6}]})",
         "invincible for 6 s"},
        {R"({"damages": 4, "projectileModifiers": [{"key": 4, "modifiedAttribute": 8, "duration": 6}, {"key": 27, "modifiedAttribute": 10, "duration": 2}]})",
         "Poisons the units hit for 2 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectile);
        auto weapon = std::make_shared<FakeWeapon>(WeaponDefinition(c.projectile), Team::player, 0.3f, 0.3f);
        popup->Fill(InfoSubject::Of(weapon));
        const WeaponInfoUI& block = *popup->Weapon();
        // No line is expected, so the holder for that state must be on, and the rest of the pass
        // is skipped as there is no text to compare.
        if (c.expected == nullptr) {
            EXPECT_TRUE(block.NoSpecialHolder()->ActiveSelf());
            continue;
        }
        ASSERT_TRUE(block.SpecialDescriptionHolder()->ActiveSelf());
        // Only a part is compared, so wording outside the checked phrase may change without
        // breaking the test.
        EXPECT_THAT(block.SpecialDescriptionText()->Text(), ::testing::HasSubstr(c.expected));
    }
}

TEST_F(UnitInfoPopupTest, AMutatorShowsItsLabelAndBackgroundAnOrdinarySystemTheAuxiliaryLabel) {
    for (const bool mutator : {true, false}) {
        // Both passes use the same system type, so the label and the background can depend only on
        // the mutator flag. The system is made on the enemy's state, and that is where the popup's
        // team comes from, as no side is forced here.
        auto system = std::make_shared<PlayerStatus::AuxiliarySystem>(
            PlayerStatus::AuxiliarySystemType::RepairDrones, enemy->BattleshipState(), mutator);
        popup->Fill(InfoSubject::Of(system));
        ASSERT_TRUE(Active(popup->AuxiliarySystem())) << mutator;
        EXPECT_FALSE(Active(popup->Default()));
        EXPECT_EQ(popup->AuxiliarySystem()->TypeText()->Text(),
                  Tools::Internationalization::i18n::t(mutator ? "velx.unit.mutator.label"
                                                               : "velx.unit.auxiliary.label"));
        EXPECT_EQ(popup->AuxiliarySystem()->MutatorBackground()->ActiveSelf(), mutator);
        EXPECT_EQ(popup->Team(), Team::enemy);
    }
}

TEST_F(UnitInfoPopupTest, TheProgressBarShowsWholePercentsCutTowardZero) {
    auto& bar = Widgets::WidgetKit::Rect(*canvas, "Progress", {0, 0}, {0, 0}, {200, 20})
                    .AddComponent<SkillComputingProgressBar>();
    // 0.256 is 25.6 percent and shows 25, and 0.999 shows 99: the label reaches 100% only when the
    // work is complete, never by rounding.
    const struct {
        float value;
        const char* label;
    } cases[] = {{0.5f, "50%"}, {0.256f, "25%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const auto& c : cases) {
        bar.SetValue(c.value);
        EXPECT_EQ(bar.PercentageText()->Text(), c.label);
        // The bar itself gets the uncut value, so it moves smoothly between two percent labels.
        EXPECT_EQ(bar.ProgressBar()->fillAmount, c.value);
    }
}

// The status bar's items, rebuilt as the squadron block does every frame.
class StatusBarTest : public UnitInfoPopupTest {
protected:
    void SetUp() override {
        UnitInfoPopupTest::SetUp();
        // A bar of its own, apart from the one in the popup's squadron block, so only the items
        // that Rebuild passes are in it. It is built once before the first refresh.
        bar = &Widgets::WidgetKit::Rect(*canvas, "Bar", {0, 0}, {0, 0}, {300, 32})
                   .AddComponent<UnitInfoStatusBar>();
        bar->Build();
    }
    // One refresh as the bar expects it: clear, refresh each wanted item, delete the stale ones,
    // then let a frame pass. An id that occurs twice in the list adds its second source to the
    // same item.
    void Rebuild(std::initializer_list<std::pair<const char*, const void*>> _items) {
        bar->ClearBeforeRefresh();
        for (const auto& [id, source] : _items)
            bar->RefreshItem(id, nullptr, {}, Engine::Color{1, 1, 1, 1}, false,
                             Fight::StatusBarItemSource(source), nullptr);
        // Must come after the refreshes, since an item not named in this pass counts as stale
        // here. A stale item is kept for one rebuild and removed at the next.
        bar->DeleteNotRefreshedSincePreviousDelete();
        Frames(1, 0.1f, false);
    }
    UnitInfoStatusBar* bar = nullptr;
    // Only the addresses of these two are used, as distinct sources of a modifier; their values
    // play no part.
    int a = 0;
    int b = 0;
};

TEST_F(StatusBarTest, ItemsAreReusedByIdAndAStaleItemGoesAtTheSecondRebuild) {
    // Three entries with two different ids make two items.
    Rebuild({{"Stun", &a}, {"Stun", &b}, {"Poison", &a}});
    ASSERT_EQ(bar->ItemCount(), 2);
    UnitInfoStatusBarItem* stun = bar->GetItem("Stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->ModifierSources().size(), 2u) << "one item holds both sources";
    // Poison is left out from here on. This first rebuild without it must leave it in place, and
    // the next one removes it.
    Rebuild({{"Stun", &a}});
    // Comparing the pointers proves that the item is the same object and not an equal one made
    // anew.
    EXPECT_EQ(bar->GetItem("Stun"), stun) << "the item is reused";
    EXPECT_NE(bar->GetItem("Poison"), nullptr) << "a stale item survives the first rebuild";
    Rebuild({{"Stun", &a}});
    EXPECT_EQ(bar->GetItem("Poison"), nullptr);
    EXPECT_EQ(bar->ItemCount(), 1);
}

TEST_F(StatusBarTest, CyclingWrapsAndGoingBackFromNothingTakesTheLast) {
    Rebuild({{"A", &a}, {"B", &a}, {"C", &a}});
    // With nothing selected the first step takes the first item. The result is false for an
    // ordinary step and true only when the selection goes from the last item back to the first.
    EXPECT_FALSE(bar->GoToNextItem());
    EXPECT_EQ(bar->SelectedItem(), bar->GetItem("A"));
    EXPECT_FALSE(bar->GoToNextItem());
    EXPECT_FALSE(bar->GoToNextItem());
    EXPECT_EQ(bar->SelectedItem(), bar->GetItem("C"));
    EXPECT_TRUE(bar->GoToNextItem()) << "the wrap is reported";
    EXPECT_EQ(bar->SelectedItem(), bar->GetItem("A"));
    // The selection is cleared because stepping back from nothing is a case of its own: it lands
    // on the last item, C.
    bar->DeselectAllItem();
    bar->OnPrevItemFromInput();
    EXPECT_EQ(bar->SelectedItem(), bar->GetItem("C"));
}

TEST_F(StatusBarTest, ATimedModifierShowsItsTimeLeftAndBlinks) {
    const Fight::SquadronDefinition* definition = ShippedSquadron("fighter-mk1");
    // As in the asteroid field test, the shared pointer refers to the shipped definition without
    // owning it.
    auto unit = std::make_shared<Fight::HcoSquadron>(
        "fighter-mk1", Team::player,
        std::shared_ptr<const Fight::SquadronDefinition>(std::shared_ptr<void>(), definition), false, -1.0f);
    // The short time is rounded to one decimal, 3.456 to 3.5. The long one is cut to whole
    // seconds: 12.7 shows 12, where rounding would give 13.
    const struct {
        float duration;
        const char* text;
    } cases[] = {{3.456f, "3.5s"}, {12.7f, "12s"}};
    // Nothing is filled in this test, so the squadron block is switched on by hand before the
    // popup is shown.
    popup->Squadron()->gameObject().SetActive(true);
    ShowPopup();
    for (const auto& c : cases) {
        // The unit is shared by both cases, so the Stun of the first has to go before the second
        // is added under the same name and source.
        unit->AttributeSet().ClearModifiers();
        unit->AttributeSet().AddModifier("Stun", &a, Fight::HcoAttribute::Speed,
                                         Tools::AttributeModifierType::Multiply, 0.5f, c.duration);
        FakeSquadron squadron(*definition, 30.0f, unit.get());
        SquadronInfoUI& block = *popup->Squadron();
        // The bar is read straight after attaching, with no frame in between, so the text still
        // shows the full duration.
        block.AttachTo(squadron);
        UnitInfoStatusBarItem* item = block.StatusBar()->GetItem("Stun");
        ASSERT_NE(item, nullptr) << c.text;
        EXPECT_EQ(item->ItemText()->Text(), c.text);
        EXPECT_TRUE(item->Blinking());
        EXPECT_EQ(item->ModifiedHco(), unit);
        // The fake squadron ends with this pass of the loop, so the block has to let go of it
        // first.
        block.UnregisterSquadron();
    }
}

}  // namespace
}  // namespace Velmora::InfoPanels
