#include "HubTestSupport.h"

#include "7_shell/commandcenter/cutscenes/AnimSpeedManager.h"
#include "7_shell/commandcenter/cutscenes/CryoPodBlinkingLights.h"
#include "7_shell/commandcenter/cutscenes/CutsceneComponents.h"
#include "7_shell/commandcenter/cutscenes/CutsceneController.h"
#include "7_shell/commandcenter/cutscenes/CutsceneDialogStarter.h"
#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/GameObjectIdentifier.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/events/DialogModel.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/root/ICutsceneReturn.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/LightingComponents.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "6_screens/events/view/DialogBubble.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/UIShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Cutscenes {
namespace {

// What a cutscene asks of the hub when it ends.
class CutsceneReturnRecorder : public Root::ICutsceneReturn {
public:
    void ReturnToSystemViewFromCutscene() override { ++returns; }
    void ForceSystemViewDialogEnd() override { ++forcedEnds; }
    int returns = 0;
    int forcedEnds = 0;
};

// A cutscene scene over a new run of the shipped content, without a root scene (confined mode):
// the controller, a dialog controller below it and tagged props.
class CutsceneControllerTest : public CommandCenter::Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        IntroCutsceneFlags::Reset();
    }
    void TearDown() override {
        Dialogs::DialogHost::Reset();
        IntroCutsceneFlags::Reset();
        Root::RootScene::SetCutsceneReturn(nullptr);
        EndRun();
        EngineFixture::TearDown();
    }
    struct CutsceneProp {
        const char* name;
        std::vector<std::string> tags;
    };
    // The scene, not yet stepped: its controller starts on the first frame.
    CutsceneController& BuildCutscene(const std::vector<CutsceneProp>& _props,
                                      std::vector<std::string> _debugIds = {}) {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Cutscene" + std::to_string(++scenes));
        Engine::GameObject& root = scene.CreateGameObject("Cutscene");
        root.SetActive(false);
        auto& controller = root.AddComponent<CutsceneController>();
        controller.debugContextIds = std::move(_debugIds);
        root.CreateChild("Dialog").AddComponent<Dialogs::DialogController>();
        for (const CutsceneProp& prop : _props) {
            auto& identifier = root.CreateChild(prop.name).AddComponent<Tools::GameObjectIdentifier>();
            identifier.tags.assign(prop.tags.begin(), prop.tags.end());
        }
        root.SetActive(true);
        return controller;
    }
    // A shipped cutscene scene loaded as the game loads it, for the dialog given.
    Engine::GameObject* LoadShippedCutscene(const std::string& _scene, const std::string& _dialogId) {
        Tools::RegisterToolsComponents();
        Engine::UIComponents::Register();
        Rendering::RegisterLightingComponents();
        Rendering::RegisterCameraHelpers();
        Dialogs::EventsViewComponents::Register();
        RegisterCutsceneComponents();
        CutsceneProps::Register();
        game.Run().CutsceneDialogId = _dialogId;
        const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene("scenes/" + _scene);
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(_scene);
        EXPECT_NE(scene, nullptr);
        return scene != nullptr ? scene->GetRoot(0) : nullptr;
    }
    static std::vector<std::string> ActiveProps(CutsceneController& _controller) {
        std::vector<std::string> active;
        for (const auto& handle : _controller.ActivableObjects()) {
            if (const Tools::GameObjectIdentifier* identifier = handle.Get();
                identifier->gameObject().ActiveSelf())
                active.push_back(identifier->gameObject().Name());
        }
        return active;
    }

    int scenes = 0;
};

// The props of a dialog's context come on, every other one stays hidden: a dialog with two
// "scene-context" values switches on the props of either; without a known dialog, confined mode
// reads the scene's debug contexts (after reporting that there is no dialog).
TEST_F(CutsceneControllerTest, TheDialogsSceneContextsSwitchOnTheirPropsAndNoOthers) {
    const std::vector<CutsceneProp> props = {
        {"TerminalCore", {"scene-context=terminal-core"}},
        {"OmniEye", {"SCENE-CONTEXT=omni-eye"}},
        {"CellBlock", {"scene-context=cell-block"}},
        {"Untagged", {}},
    };
    struct ContextRow {
        const char* dialogId;
        std::vector<std::string> debugIds;
        std::vector<std::string> active;
        bool reportsNoDialog;
    };
    const ContextRow rows[] = {
        {"master-node-terminal-part-2_localizer", {}, {"TerminalCore", "OmniEye"}, false},
        {"master-node-terminal_localizer", {"cell-block"}, {"TerminalCore"}, false},
        {"jail-aftermath_localizer", {}, {}, false},
        {"", {"cell-block"}, {"CellBlock"}, true},
        {"", {}, {}, true},
    };
    for (const ContextRow& row : rows) {
        SCOPED_TRACE(std::string("dialog \"") + row.dialogId + "\"");
        game.Run().CutsceneDialogId = row.dialogId;
        if (row.reportsNoDialog) logCapture.Expect("No dialog to start in cutscene !");
        CutsceneController& controller = BuildCutscene(props, row.debugIds);
        StepFrames(1);
        EXPECT_EQ(ActiveProps(controller), row.active);
        EXPECT_EQ(controller.DialogInCutscene() != nullptr, !row.reportsNoDialog);
        logCapture.Verify();
    }
}

// Every play of a cutscene draws the same sequence in its dialog (seed 42, no draws yet), so two
// plays make the same choices.
TEST_F(CutsceneControllerTest, TwoPlaysOfACutsceneDrawTheSameSequenceInTheirDialog) {
    std::vector<std::array<int, 6>> plays;
    for (int play = 0; play < 2; ++play) {
        game.Run().CutsceneDialogId = "jail-cell_localizer";
        CutsceneController& controller = BuildCutscene({});
        StepFrames(1);
        controller.StartDialogFromAnimationEvent();
        Dialogs::DialogModel* model = controller.DialogController()->CurrentDialog();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Randomizer().Seed(), 42);
        EXPECT_EQ(model->Randomizer().GenerationCount(), 0);
        std::array<int, 6> draws{};
        for (int& draw : draws) draw = model->Randomizer().Range(0, 1000);
        plays.push_back(draws);
    }
    EXPECT_EQ(plays[0], plays[1]);
    Tools::SeededRandomizer reference(42, 0);
    for (int draw : plays[0]) EXPECT_EQ(draw, reference.Range(0, 1000));
}

// The end of a cutscene: in a run, back to the system view, unless the chapter-four ending is
// under way, which only forces the system view's dialog to its end; outside a run, the cutscene is
// quit. Either way the run forgets the cutscene's dialog. The credits are not reached in confined
// mode.
TEST_F(CutsceneControllerTest, TheEndOfACutsceneGoesBackToTheRunOrForcesTheDialogsEnd) {
    struct EndRow {
        bool inGame;
        bool fromChapterFour;
        int returns;
        int forcedEnds;
    };
    const EndRow rows[] = {
        {true, false, 1, 0},
        {true, true, 0, 1},
        {false, false, 0, 0},
        {false, true, 0, 0},
    };
    logCapture.Allow("RootScene instance does not exists");
    for (const EndRow& row : rows) {
        SCOPED_TRACE(std::string(row.inGame ? "in a run" : "outside a run") +
                     (row.fromChapterFour ? ", from chapter four" : ""));
        CutsceneReturnRecorder hub;
        Root::RootScene::SetCutsceneReturn(&hub);
        IntroCutsceneFlags::isFromChapterFour = row.fromChapterFour;
        game.Run().CutsceneDialogId = "jail-cell_localizer";
        CutsceneController& controller = BuildCutscene({});
        controller.isInGame = row.inGame;
        StepFrames(1);
        controller.ExitCutscene();
        EXPECT_EQ(hub.returns, row.returns);
        EXPECT_EQ(hub.forcedEnds, row.forcedEnds);
        EXPECT_TRUE(game.Run().CutsceneDialogId.empty());
        // The credits wait for a root scene.
        const std::size_t logged = messages.size();
        controller.GoToCredits();
        EXPECT_EQ(messages.size(), logged);
        Root::RootScene::SetCutsceneReturn(nullptr);
    }
}

// The dialog starts after the starter's delay, a negative delay waiting its absolute value; its
// end runs the cutscene's end once the dialog controller has settled it.
TEST_F(CutsceneControllerTest, TheStarterWaitsItsDelayAndTheDialogsEndEndsTheCutscene) {
    // What the cutscene tells the developer layer's speed-up: stopped while the scene plays,
    // allowed again from the dialog's start.
    std::vector<bool> fastForward;
    Platform::DiagnosticsQueries::SetDebugFastForwardSwitch(
        [&fastForward](bool _allow) { fastForward.push_back(_allow); });
    for (const float delay : {1.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        fastForward.clear();
        CutsceneReturnRecorder hub;
        Root::RootScene::SetCutsceneReturn(&hub);
        game.Run().CutsceneDialogId = "jail-aftermath_localizer";
        CutsceneController& controller = BuildCutscene({});
        auto& starter = controller.gameObject().AddComponent<CutsceneDialogStarter>();
        starter.secondsBeforeDialog = delay;
        StepFrames(30, 1.0f / 60.0f);
        EXPECT_EQ(controller.DialogController()->CurrentDialog(), nullptr) << "half the delay";
        EXPECT_EQ(fastForward, std::vector<bool>{false});
        StepFrames(40, 1.0f / 60.0f);
        EXPECT_EQ(fastForward, (std::vector<bool>{false, true}));
        Dialogs::DialogController* dialog = controller.DialogController();
        ASSERT_NE(dialog->CurrentDialog(), nullptr);
        EXPECT_EQ(dialog->CurrentDialogId(), "jail-aftermath_localizer");
        for (int i = 0; i < 40 && dialog->CurrentDialog() != nullptr; ++i) {
            StepFrames(30);
            dialog->Continue(false);
        }
        StepFrames(5);
        EXPECT_EQ(dialog->CurrentDialog(), nullptr);
        EXPECT_EQ(hub.returns, 1);
        Root::RootScene::SetCutsceneReturn(nullptr);
    }
    Platform::DiagnosticsQueries::SetDebugFastForwardSwitch(nullptr);
}

// The authoring speed controls: the time scale times a factor within 0 … 100, back to 1, paused;
// and the label's text.
TEST_F(CutsceneControllerTest, TheSpeedControlsScaleTimeWithinTheirBoundsAndLabelIt) {
    AnimSpeedManager speed;
    struct SpeedRow {
        float start;
        float factor;
        float expected;
    };
    const SpeedRow rows[] = {
        {1.0f, 2.0f, 2.0f}, {60.0f, 3.0f, 100.0f}, {2.0f, -1.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
    for (const SpeedRow& row : rows) {
        Engine::Time::SetTimeScale(row.start);
        speed.SpeedUpAnimation(row.factor);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), row.expected);
    }
    speed.PlayAnimationAtNormalSpeed();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    speed.PauseAnimation();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    std::array<char, 96> text{};
    const std::size_t length = AnimSpeedManager::FormatTimeText(12.5, 2.0f, text);
    EXPECT_EQ(std::string_view(text.data(), length), "Time: <b>12.50</b>\nTime scale: <b>2.00</b>");
}

// The cryoprison as the game loads it for its dialog: the pods come on with the dialog's context,
// and the pod that still blinks breathes in its lamp and its indicator.
TEST_F(CutsceneControllerTest, TheCryoprisonsLastLivePodBlinksInItsLampAndIndicator) {
    Engine::GameObject* root =
        LoadShippedCutscene("CS005_Dedirir_Cryoprison", "dedirir-cryoprison_localizer");
    ASSERT_NE(root, nullptr);
    Engine::GameObject* lights = Engine::FindDescendant(*root, "CryoPodBlinkingLights");
    ASSERT_NE(lights, nullptr);
    StepFrames(2);  // the controller shows the pods, then the lights start
    EXPECT_TRUE(lights->ActiveInHierarchy()) << "shown with the pods";
    const auto* blinking = lights->GetComponent<CryoPodBlinkingLights>();
    ASSERT_NE(blinking, nullptr);
    const auto* lamp = Engine::FindByChildPath(*lights, "Lamp")->GetComponent<Rendering::FakeLight>();
    const auto* indicator =
        Engine::FindByChildPath(*lights, "Indicator")->GetComponent<Rendering::SpriteColorReplacement>();
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(indicator, nullptr);
    StepFrames(static_cast<int>(blinking->StartDelay() / 0.05f) + 13, 0.05f);  // a quarter of the way in
    ASSERT_TRUE(blinking->Blinking());
    EXPECT_GT(blinking->phase, 0.2f);
    EXPECT_LT(blinking->phase, 0.9f);
    EXPECT_FLOAT_EQ(indicator->Intensity(), blinking->phase);
    EXPECT_FLOAT_EQ(lamp->intensity, 1.2f * blinking->phase);
}

// The screen rectangle of a canvas object: left, bottom, right, top.
struct ScreenBox {
    float left, bottom, right, top;
};
ScreenBox BoxOf(const Engine::GameObject& _object) {
    std::array<Engine::Vector3, 4> corners;
    static_cast<const Engine::RectTransform&>(_object.transform()).GetWorldCorners(corners);
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    // A mirrored pointer has its corners the other way round.
    for (const Engine::Vector3& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// Whether the player can read a view's bubble: the view is shown, its bubble switched on and its
// text drawn opaque.
bool ReadsOnScreen(Dialogs::IllustratedDialogView& _view) {
    Engine::GameObject* text = Engine::FindByChildPath(_view.gameObject(), "Content/Bubble/Text");
    return _view.Visible() && text != nullptr && text->ActiveInHierarchy() &&
           Engine::CanvasGroup::CombinedAlpha(*text) > 0.99f;
}

// The jail as the game loads it for its dialog: each line is read on one bubble at a time, whole
// and named after its speaker but for the narrator's. The prisoner and the narrator speak through
// the dialog screen's views; the police officer's line, which the screen's default view would
// share with the prisoner's line just before it, goes to her own view at the warden post (it
// joins the dialog with the post's scene context), whose bubble stands on the screen above her
// figure, its pointer down on her.
TEST_F(CutsceneControllerTest, EachLineOfTheJailIsReadOnItsSpeakersBubbleTheWardensAboveHer) {
    Engine::Device::SetScreenSize(1280, 720);
    Engine::GameObject* root = LoadShippedCutscene("CS002_Jail", "jail-cell_localizer");
    ASSERT_NE(root, nullptr);
    auto* screen = root->GetComponentInChildren<Dialogs::DialogScreen>(true);
    ASSERT_NE(screen, nullptr);
    Dialogs::DialogChoiceController& dialog = screen->Controller();
    struct LineRow {
        const char* speaker;
        const char* view;
        bool named;
        const char* figure;  // the figure in the set the bubble points at, if any
    };
    const LineRow rows[] = {
        {"NARRATOR", "NARRATOR", false, nullptr},
        {"EMPIRE.FEMALE.IDRIN", "DEFAULT", true, nullptr},
        {"EMPIRE.FEMALE.POLICE", "EMPIRE.FEMALE.POLICE", true, "Warden"},
        {"NARRATOR", "NARRATOR", false, nullptr},
    };
    StepFrames(100);  // the starter's 1.5 s
    ASSERT_NE(dialog.CurrentDialog(), nullptr);
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.speaker);
        for (int i = 0; i < 900 && !dialog.WaitingForUser(); ++i) StepFrames(1);
        ASSERT_TRUE(dialog.WaitingForUser());
        StepFrames(30);  // the fades end
        const Dialogs::DialogEntry* entry = dialog.CurrentEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Speaker(), row.speaker);
        auto* view = dynamic_cast<Dialogs::IllustratedDialogView*>(dialog.CurrentDialogView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Key(), row.view);
        std::vector<std::string> read;
        for (const auto& handle : dialog.Views()) {
            auto* each = dynamic_cast<Dialogs::IllustratedDialogView*>(handle.Get());
            if (each != nullptr && ReadsOnScreen(*each)) read.push_back(each->Key());
        }
        EXPECT_EQ(read, std::vector<std::string>{row.view});
        EXPECT_EQ(view->DisplayedText(), entry->FormattedText());
        EXPECT_EQ(!view->SpeakerLabel().empty(), row.named);
        if (row.figure == nullptr) {
            dialog.Continue(false);
            continue;
        }
        Engine::GameObject* figure = Engine::FindDescendant(*root, row.figure);
        Engine::GameObject* bubbleObject = Engine::FindByChildPath(view->gameObject(), "Content/Bubble");
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(bubbleObject, nullptr);
        const auto* bubble = bubbleObject->GetComponent<Dialogs::DialogBubble>();
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->arrow.Get(), nullptr);
        EXPECT_TRUE(bubble->arrow->gameObject().ActiveInHierarchy());
        const ScreenBox stands = BoxOf(*figure);
        const ScreenBox box = BoxOf(*bubbleObject);
        const ScreenBox pointer = BoxOf(bubble->arrow->gameObject());
        EXPECT_GE(box.left, 0.0f);
        EXPECT_LE(box.right, 1280.0f);
        EXPECT_LE(box.top, 720.0f);
        EXPECT_GE(box.bottom, stands.top) << "the bubble hides its speaker";
        // The pointer's tip comes down to the figure's top, over the figure.
        EXPECT_GE(pointer.bottom, stands.top);
        EXPECT_LE(pointer.bottom, stands.top + 16.0f);
        const float middle = (pointer.left + pointer.right) / 2.0f;
        EXPECT_GT(middle, stands.left);
        EXPECT_LT(middle, stands.right);
        dialog.Continue(false);
    }
}

}  // namespace
}  // namespace Velmora::Cutscenes
