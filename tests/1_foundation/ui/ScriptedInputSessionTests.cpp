/*
 * Plays a recorded input session over a menu and a popup loaded from a scene layout, and compares
 * what the controls raised with an expected log. SetUp builds the scene, finds its contexts and
 * buttons and wires the reactions; the test then steps frames while the player feeds the input.
 * The log gathers clicks and the popup's opening in order, so it checks both which control
 * answered and what was selected at that moment. The two input contexts hand the focus to each
 * other as the popup opens and closes.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/SceneLayoutReader.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/InputToolkitComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora::UI::Testing {

namespace {

// Reads the whole file through its stream buffer; a file that can't be opened gives an empty
// string and no error here.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A menu of three buttons with its context, and a popup with its own context above it, built
// from a scene layout; a recorded session plays the mouse, the keyboard and a gamepad over it
// through the device state, the input mapping and the UI input module.
class ScriptedInputSessionTest : public UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        AdvancedStandaloneInputModule::ResetShared();
        // The component types are registered before Build, which creates the components named by
        // the layout.
        Engine::UIComponents::Register();
        RegisterInputToolkitComponents();
        const std::filesystem::path file = std::filesystem::path(VELMORA_TEST_DATA_DIR) / "MenuScreen.json";
        std::string error;
        const std::optional<Engine::Json> layout =
            Engine::ParseJson(ReadText(file), "MenuScreen.json", &error);
        ASSERT_TRUE(layout) << error;
        std::vector<std::string> problems;
        Engine::SceneLayoutReader::Build(*layout, *scene, "MenuScreen.json", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();

        // Roots count from 0, so this is the second root of the scene; the lookups below depend on
        // that position and on the object names in the layout.
        Engine::GameObject& canvas = *scene->GetRoot(1);
        Engine::GameObject& menuObject = *canvas.FindChild("Menu");
        popup = canvas.FindChild("Popup");
        menu = menuObject.GetComponent<InputContext>();
        popupContext = popup->GetComponent<InputContext>();
        for (const char* name : {"Play", "Options", "Quit"}) Listen(*menuObject.FindChild(name));
        Engine::GameObject& confirm = *popup->FindChild("Confirm");
        Listen(confirm);
        // Confirm closes its own popup, which is what lets the menu's context listen again.
        clicks.push_back(
            confirm.GetComponent<Engine::Button>()->onClick.Subscribe([this] { popup->SetActive(false); }));

        // Back quits; Action1 opens the popup, whose context then takes the focus.
        menu->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(menuObject.FindChild("Play"));
        menu->cancelButton = Engine::ObjectHandle<Engine::Button>(
            menuObject.FindChild("Quit")->GetComponent<Engine::Button>());
        InputReaction open;
        open.actionName = InputActionName::Action1;
        open.reactionEvent = std::make_shared<Engine::Event<>>();
        clicks.push_back(open.reactionEvent->Subscribe([this] {
            log.push_back("popup");
            popup->SetActive(true);
        }));
        // The list receives a copy of the reaction, but the copy shares the same event, so the
        // subscription made above still answers. The refresh has to follow the push for the new
        // reaction to count.
        menu->baseInputReactions.push_back(open);
        menu->RefreshReactionsList();
        popupContext->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&confirm);
    }
    void TearDown() override {
        AdvancedStandaloneInputModule::ResetShared();
        UIInputFixture::TearDown();
    }

    // The name is captured by value because the listener outlives this call. The selected object
    // is looked up when the click comes, so an entry such as "Quit (selected Play)" shows a button
    // that was raised without being selected.
    void Listen(Engine::GameObject& button) {
        const std::string name = button.Name();
        clicks.push_back(button.GetComponent<Engine::Button>()->onClick.Subscribe([this, name] {
            Engine::GameObject* selected = EventSystemTools::GetCurrentSelectedObject();
            log.push_back(name + " (selected " + (selected != nullptr ? selected->Name() : "nothing") + ")");
        }));
    }

    // Filled by the listeners in the order they are raised; the test compares it as a whole, so an
    // extra or missing entry fails too.
    std::vector<std::string> log;
    std::vector<Engine::Subscription> clicks;
    Engine::GameObject* popup = nullptr;
    InputContext* menu = nullptr;
    InputContext* popupContext = nullptr;
};

TEST_F(ScriptedInputSessionTest, MouseKeyboardAndGamepadDriveTheMenuThroughItsContexts) {
    std::vector<std::string> errors;
    auto script =
        Engine::InputScript::Load(std::filesystem::path(VELMORA_TEST_DATA_DIR) / "MenuSession.json", errors);
    // Stops the test before the script is dereferenced below; the error text is read only when
    // loading failed.
    ASSERT_TRUE(script) << errors.front();
    Engine::InputScriptPlayer player(std::move(*script));
    // Declared after the player and therefore destroyed before it, so the registration ends while
    // the player still exists.
    const Engine::Subscription source = Engine::Input::AddSource(player);

    StepFrames(2);
    EXPECT_TRUE(menu->IsListening());
    EXPECT_EQ(EventSystemTools::GetCurrentSelectedObject()->Name(), "Play")
        << "the context selects its first control";
    // The checks fall after 2, 16 and 28 frames in total and must match the timing of the recorded
    // session; a change to its steps moves these counts as well.
    StepFrames(14);
    EXPECT_TRUE(popupContext->IsListening()) << "the popup has the focus";
    EXPECT_FALSE(menu->IsListening());
    EXPECT_EQ(EventSystemTools::GetCurrentSelectedObject()->Name(), "Confirm");
    StepFrames(12);
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(menu->IsListening()) << "closing the popup hands the focus back";
    // After the popup closes the selection is Play, the menu's first control, and not Options,
    // which was selected before it opened. The cancel button is raised without taking the
    // selection.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Play (selected Play)",        // mouse click
                       "Options (selected Options)",  // arrow key, then Return
                       "popup",                       // the F key's reaction
                       "Confirm (selected Confirm)",  // the pad's A submits the popup's control
                       "Quit (selected Play)",        // the pad's B: the menu's cancel button
                   }));
    EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace

}  // namespace Velmora::UI::Testing
