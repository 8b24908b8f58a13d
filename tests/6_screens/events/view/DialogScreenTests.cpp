#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/events/view/DialogChoiceView.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/events/view/OutcomeResultUI.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Velmora::Dialogs {
namespace {

using Engine::KeyCode;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A run of the shipped content whose current system's last point of interest tells the derelict relay: the
// dialog screen is loaded from its layout, the event is played with the point's randomizer and
// driven by keys, and frames are drawn by the software backend.
class DialogScreenTest : public Engine::Testing::UIFixture {
protected:
    void StartIn(const std::string& _language) {
        run.emplace();
        Engine::StoredSettings::SetString("SelectedLanguage", _language);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Tools::Internationalization::i18n::SetLang(_language);
        Engine::Device::SetScreenSize(kWidth, kHeight);
        // The fleet has no fight side here to give its units their docks.
        logCapture.Allow("No fight-side factory registered: no ");
        GameState::StartNewRun(3, false);
        // The speakers' portraits are cosmetic picks: fixed here, so the frames compare.
        Engine::UnseededRandom::Seed(41);
        run->Run().SetBattleShip("player-empire", {});
        // The relay's risky boarding may cost a hull bar: with a bar to spare the choice is open.
        if (PlayerStatus::BattleshipLife* life = RunState::PlayerBattleship()->BattleshipLife())
            life->AddLifeBar(life->GetHullPartMaxLife(0));
        run->Run().Initialize();
        // An empty purse, so that a choice with a scrap cost waits greyed.
        GameState::PlayerState()->SetScrap(0);
        // The star map puts the fleet at the sector's entrance when it first opens.
        run->Run().ResetPlayerPosition(true);
        EventsViewComponents::Register();
        // The root scene's camera, which clears the screen behind the overlays.
        auto& camera = NewScene("Root").CreateGameObject("Camera").AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
        const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene("scenes/Dialog");
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        ASSERT_THAT(loaded.problems, ::testing::IsEmpty());
        screen = DialogScreen::Current();
        ASSERT_NE(screen, nullptr);
        subscriptions.push_back(
            screen->OnEventCompleted.Subscribe([this](const std::string& _id) { completed = _id; }));

        // The relay is the event of a point of interest of the system the fleet is in.
        Navigation::NavigationSystem* system = GameState::PlayerState()->CurrentSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_FALSE(system->PointsOfInterest().empty());
        Navigation::POI& poi = *system->PointsOfInterest().back();
        poi.SetEventId(std::string("poi-derelict-relay"), GameConfig::GetDefinition<Events::EventDefinition>(
                                                              DatabaseType::Events, "poi-derelict-relay"));
        ASSERT_NE(poi.EventDefinition(), nullptr);
        screen->PlayEvent(poi.EventDefinition()->Id(),
                          std::make_shared<Tools::SeededRandomizer>(poi.Randomizer().CreateChild()));
    }
    void TearDown() override {
        subscriptions.clear();
        Engine::UnseededRandom::Reset();
        DialogHost::Reset();
        Engine::SceneManager::Reset();
        run.reset();
        Tools::Internationalization::i18n::Reset();
        UIFixture::TearDown();
    }

    void Press(KeyCode _key) {
        Frame({KeyEvent(_key, true)});
        Frame({KeyEvent(_key, false)});
    }
    bool StepUntil(const std::function<bool()>& _condition, int _frames = 900) {
        for (int i = 0; i < _frames && !_condition(); ++i) StepFrames(1);
        return _condition();
    }
    bool ChoicesAreUp() {
        const auto views = screen->ChoiceViews();
        return views.size() == 3 && views[2]->Interactable();
    }
    // Draws the next frame with the software backend and compares it with the reference. Only the
    // frames compared are drawn: drawing every frame of a dialog would take minutes.
    void ExpectLooksLike(const std::string& _name) {
        Engine::SoftwareRenderBackend backend(kWidth, kHeight);
        Engine::RenderPass pass(backend);
        {
            const Engine::Subscription render = pass.Install(loop);
            StepFrames(1);
        }
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _name);
        const std::filesystem::path reference =
            std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
        std::string error;
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        if (!d.sameSize || d.differingShare > 0.002) backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.002) << "the frame drawn is in " << actual;
    }

    std::optional<TestSupport::RunGame> run;
    DialogScreen* screen = nullptr;
    std::string completed;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DialogScreenTest, ARiskyChoiceAtAPointOfInterestEndsInTheOutcomePanelWhichAppliesOnceHidden) {
    StartIn("EN");
    ASSERT_TRUE(StepUntil([&] { return ChoicesAreUp(); }));
    StepFrames(20);
    const auto views = screen->ChoiceViews();
    // Boarding is risky; the codes cost more scrap than the fleet has, so they are greyed out with
    // their cost; leaving is open.
    EXPECT_TRUE(views[0]->RiskyMarkerShown());
    EXPECT_TRUE(views[0]->ChoiceIsActive());
    EXPECT_FALSE(views[1]->ChoiceIsActive());
    EXPECT_EQ(views[1]->Text(), "Buy the keeper's salvage codes.");
    EXPECT_EQ(views[1]->CostCount(), 1);
    EXPECT_FLOAT_EQ(views[1]->AlphaValue(), DialogChoiceView::INACTIVE_ALPHA);
    EXPECT_TRUE(views[2]->ChoiceIsActive());
    ExpectLooksLike("DialogChoices_EN");

    // The unavailable choice takes no key; the risky one does.
    Press(KeyCode::Alpha2);
    EXPECT_TRUE(screen->Controller().HasChoiceDisplayed());
    Press(KeyCode::Alpha1);
    ASSERT_TRUE(StepUntil([&] { return screen->Controller().WaitingForUser(); }));
    Press(KeyCode::Space);
    Outcomes::OutcomeResultUI& panel = screen->OutcomePanel();
    ASSERT_TRUE(StepUntil([&] { return panel.IsShowingSince(0.5f); }));
    const PlayerStatus::PlayerState& player = *GameState::PlayerState();
    const int scrap = player.Scrap();
    ExpectLooksLike("OutcomePanel_EN");
    EXPECT_TRUE(completed.empty());

    // Acknowledged, the panel hides first; the outcome is applied once it has, and the dialog ends.
    Press(KeyCode::Return);
    EXPECT_EQ(player.Scrap(), scrap);
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, "poi-derelict-relay");
    const bool won = panel.ResultToApply().GetAmount(Outcomes::OutcomeItemType::Scrap) > 0;
    if (won) {
        EXPECT_GT(player.Scrap(), scrap);
    }
}

// The choice list by keys, by pad and by pointer: the first choice that can be taken has the focus
// once the list is up; the arrows (the pad's D-pad) move it past the greyed choice and round the
// ends; Return (the pad's A) takes the focused one; the pointer moves the focus to the choice under
// it. Taking the risky boarding leads to a line that a click on a free place reads on.
class DialogChoiceNavigationTest : public DialogScreenTest {
protected:
    enum class Device { Keys, Pad };
    void PlayTheChoicesBy(Device device) {
        StartIn("EN");
        // The pointer reaches the choices through an event system, as in the game.
        NewEventSystem(NewScene("Input"));
        Engine::InputEvent added;
        added.kind = Engine::InputEvent::Kind::GamepadAdded;
        added.device = 3;
        Frame({added});
        const auto press = [&](KeyCode _key, Engine::GamepadButton _button) {
            if (device == Device::Keys) {
                Press(_key);
                return;
            }
            Engine::InputEvent e;
            e.kind = Engine::InputEvent::Kind::GamepadButton;
            e.device = 3;
            e.code = static_cast<int>(_button);
            e.pressed = true;
            Frame({e});
            e.pressed = false;
            Frame({e});
        };
        ASSERT_TRUE(StepUntil([&] { return ChoicesAreUp(); }));
        StepFrames(20);
        const auto views = screen->ChoiceViews();
        EXPECT_EQ(screen->FocusedChoice(), views[0]);
        EXPECT_TRUE(views[0]->Focused());
        press(KeyCode::DownArrow, Engine::GamepadButton::DPadDown);
        EXPECT_EQ(screen->FocusedChoice(), views[2]) << "the greyed choice is passed over";
        EXPECT_FALSE(views[0]->Focused());
        press(KeyCode::DownArrow, Engine::GamepadButton::DPadDown);
        EXPECT_EQ(screen->FocusedChoice(), views[0]) << "past the last, the first";
        press(KeyCode::UpArrow, Engine::GamepadButton::DPadUp);
        EXPECT_EQ(screen->FocusedChoice(), views[2]) << "above the first, the last";
        // The pointer over the first choice takes the focus there (positions from the bottom left).
        Frame({PointerTo(640.0f, 720.0f - 181.0f)});
        Frame({});
        EXPECT_EQ(screen->FocusedChoice(), views[0]);
        // Nothing is taken until the validation.
        EXPECT_TRUE(screen->Controller().HasChoiceDisplayed());
        press(KeyCode::Return, Engine::GamepadButton::A);
        ASSERT_TRUE(StepUntil([&] { return screen->Controller().WaitingForUser(); }));
        EXPECT_EQ(screen->FocusedChoice(), nullptr);
        // A click on an empty part of the screen reads on: the outcome of the boarding comes up.
        Frame({PointerTo(100.0f, 100.0f)});
        Frame({LeftButton(true)});
        Frame({LeftButton(false)});
        ASSERT_TRUE(StepUntil([&] { return screen->OutcomePanel().IsShowingSince(0.2f); }));
    }
};

TEST_F(DialogChoiceNavigationTest, ByTheKeys) {
    PlayTheChoicesBy(Device::Keys);
}

TEST_F(DialogChoiceNavigationTest, ByThePad) {
    PlayTheChoicesBy(Device::Pad);
}

TEST_F(DialogScreenTest, TheChoicesReadInFrench) {
    StartIn("FR");
    ASSERT_TRUE(StepUntil([&] { return ChoicesAreUp(); }));
    StepFrames(20);
    EXPECT_EQ(screen->ChoiceViews()[1]->Text(), "Acheter les codes de récupération du gardien.");
    EXPECT_EQ(screen->ChoiceViews()[0]->Text(),
              "Aborder le relais et arracher son noyau\u00a0: ses défenses peuvent s'éveiller.");
    ExpectLooksLike("DialogChoices_FR");
}

}  // namespace
}  // namespace Velmora::Dialogs
