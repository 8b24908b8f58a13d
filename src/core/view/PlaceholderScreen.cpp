/*
 * Shows a card built from data and turns its keys and buttons into calls on the root scene, the
 * game state and the device. Read fills the settings and the key list, Awake builds the canvas
 * from them, Start sets the current scene and handles the saves, and Update polls the keys. Button
 * clicks and polled keys both ask Answers first and both end in Run. The buttons hold indexes into
 * the key list, so its order must stay as it was when the canvas was built.
 */
#include "core/view/PlaceholderScreen.h"

#include "core/view/OverlayBuilder.h"

#include "core/SceneNameExtensions.h"
#include "core/gamestate/GameState.h"
#include "core/root/RootScene.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Device.h"
#include "engine/FieldReader.h"
#include "engine/GraphicRaycaster.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tools/i18n.h"
#include "ui/ConfirmPanel.h"
#include "ui/GenericButton.h"
#include "ui/InputContext.h"

namespace Velmora::RootView {

namespace {

using Tools::Internationalization::i18n;

// Names match exactly, case included; an unknown one gives nullopt, which Read reports before
// dropping the entry.
std::optional<PlaceholderScreen::Command> ParseCommand(std::string_view _name) {
    if (_name == "newRun") return PlaceholderScreen::Command::NewRun;
    if (_name == "continueRun") return PlaceholderScreen::Command::ContinueRun;
    if (_name == "rootEvent") return PlaceholderScreen::Command::RootEvent;
    if (_name == "returnToMenu") return PlaceholderScreen::Command::ReturnToMenu;
    if (_name == "quit") return PlaceholderScreen::Command::Quit;
    return std::nullopt;
}

}  // namespace

void PlaceholderScreen::Read(Engine::FieldReader& _fields) {
    _fields.Read("title", title);
    _fields.Read("subtitle", subtitle);
    _fields.Read("loadsSaves", loadsSaves);
    _fields.Read("savesOnStart", savesOnStart);
    _fields.Read("continueEvent", continueEvent);
    std::string screen;
    // A name that does not parse is reported and leaves mainScreen at its former value.
    if (_fields.Read("mainScreen", screen)) {
        if (const std::optional<SceneName> parsed = SceneNameExtensions::Parse(screen)) {
            mainScreen = *parsed;
        } else {
            _fields.Report("mainScreen: \"" + screen + "\" names no screen");
        }
    }
    // A missing list is accepted silently, while one of the wrong kind is reported. A bad entry is
    // skipped on its own, so the valid ones around it still count.
    const Engine::Json* list = _fields.Raw("keys");
    if (list == nullptr) return;
    if (!list->is_array()) {
        _fields.Report("keys: a list of {key, do, event, label} is expected");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Engine::Json& entry = (*list)[i];
        // The prefix counts from zero: the second entry's reports start with "keys[1]: ".
        const std::string where = "keys[" + std::to_string(i) + "]: ";
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("do") ||
            !entry["do"].is_string()) {
            _fields.Report(where + "needs a \"key\" and a \"do\" text");
            continue;
        }
        KeyCommand command;
        const std::optional<Engine::KeyCode> key = Engine::InputElements::ParseKey(entry["key"].get<std::string>());
        const std::optional<Command> what = ParseCommand(entry["do"].get<std::string>());
        if (!key || !what) {
            _fields.Report(where + "unknown key or command");
            continue;
        }
        command.key = *key;
        command.command = *what;
        // Both texts are optional, and a value that is not a string is ignored without a report.
        // Only a root event cannot do without its "event", which is checked next.
        if (entry.contains("event") && entry["event"].is_string()) command.event = entry["event"].get<std::string>();
        if (entry.contains("label") && entry["label"].is_string()) command.label = entry["label"].get<std::string>();
        if (command.command == Command::RootEvent && command.event.empty()) {
            _fields.Report(where + "a root event needs its \"event\"");
            continue;
        }
        keys.push_back(std::move(command));
    }
}

// The texts and buttons are made once, here, so title, subtitle and keys have to be set before; a
// later change to them does not redraw the card.
void PlaceholderScreen::Awake() {
    Build();
}

void PlaceholderScreen::Build() {
    using B = OverlayBuilder;
    Engine::GameObject& canvas = gameObject().CreateChild("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    B::Fill(canvas, "Background", B::SPACE);
    Engine::GameObject& stars = B::Stretched(canvas, "Stars");
    B::StarField(stars, {1280, 720}, 70);
    B::Panel(canvas, "Card", {640, 320});
    B::Text(canvas, "Kind", {600, 24}, {0, 120}, B::SMALL_SIZE, B::SECONDARY).SetText(i18n::t("velx.placeholder.kind"));
    B::Text(canvas, "Title", {600, 48}, {0, 78}, B::TITLE_SIZE, B::TEXT).SetText(i18n::t(title));
    B::Centred(canvas, "Rule", {240, 1}, {0, 44}).AddComponent<Engine::UIImage>().color = B::ACCENT;
    B::Text(canvas, "Subtitle", {560, 64}, {0, 8}, B::BODY_SIZE, B::SECONDARY).SetText(i18n::t(subtitle));
    // Each command is a button too, so the pointer and the gamepad take the card on as its key
    // does: the first one has the focus, the Escape one answers the cancel action.
    canvas.AddComponent<Engine::GraphicRaycaster>();
    auto& context = canvas.AddComponent<UI::InputContext>();
    // Offsets run from the canvas centre. The card is 320 high, so its lower edge is at -160; rows
    // sit at -52, -94 and -136, and the third, 34 high, ends at -153. A fourth row, at -178, would
    // fall below the card.
    float y = -52.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyCommand& command = keys[i];
        std::string line = "[" + std::string(Engine::InputElements::Name(command.key)) + "]  " + i18n::t(command.label);
        UI::GenericButton& button = B::TextButton(canvas, "Key", {440, 34}, {0, y}, line, B::BODY_SIZE);
        // The handler keeps an index and looks the command up at click time, so it holds no
        // reference into the vector; the bounds check covers a list that has become shorter since.
        clicks.push_back(button.onClick.Subscribe([this, i] {
            if (Answers() && i < keys.size()) Run(keys[i]);
        }));
        if (i == 0) context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&button.gameObject());
        if (command.key == Engine::KeyCode::Escape) context.cancelButton = Engine::ObjectHandle<Engine::Button>(&button);
        y -= 42.0f;
    }
}

// Run does not check this itself, so code that reacts to input has to ask here first.
bool PlaceholderScreen::Answers() {
    return !UI::ConfirmPanel::IsActive() && !Root::RootScene::IsLoading() && !Root::RootScene::MenuIsOpen();
}

bool PlaceholderScreen::TakenByTheButtons(Engine::KeyCode _key) {
    // The validate and cancel keys reach the buttons through the selection and the input context.
    return _key == Engine::KeyCode::Return || _key == Engine::KeyCode::KeypadEnter ||
           _key == Engine::KeyCode::Escape || _key == Engine::KeyCode::Backspace;
}

void PlaceholderScreen::Start() {
    if (mainScreen != SceneName::none) GameState::SetCurrentScene(mainScreen, true);
    // The screen a run enters keeps it: the run is written as soon as it is on screen.
    if (savesOnStart) GameState::ScheduleSave();
    // Both conditions are settled once, at start; Update then only waits for the loading to end.
    continuing = !continueEvent.empty() && GameState::GetReloadingStrategy() == ReloadingStrategy::ContinueGame;
    if (!loadsSaves) return;
    // The menu reads the saves each time it opens; a first launch writes its fresh profile at once.
    const bool loaded = GameState::LoadFromFiles();
    // The profile is written only when the load succeeded and no save file exists; after a failed
    // load nothing is written here.
    if (loaded && !GameState::SaveStateFileExists()) GameState::ImmediateSave();
}

void PlaceholderScreen::Update() {
    // A continued run goes on once the loading overlay that brought the card is down.
    if (continuing && !Root::RootScene::IsLoading()) {
        // The flag is cleared before the event goes out, so the event is sent once. This path
        // waits for the loading alone, not for the other conditions of Answers, and the return
        // keeps a key pressed in the same frame from adding a second command.
        continuing = false;
        Root::RootScene::TriggerEvent(continueEvent);
        return;
    }
    if (!Answers()) return;
    for (const KeyCommand& command : keys) {
        // These keys are left to the buttons: an Escape press already reaches the button set as
        // cancelButton, and polling it here too could run its command twice.
        if (!TakenByTheButtons(command.key) && Engine::Input::GetKeyDown(command.key)) {
            Run(command);
            // One command at most per update: when two listed keys go down together, the earlier
            // entry wins.
            return;
        }
    }
}

void PlaceholderScreen::Run(const KeyCommand& _command) {
    switch (_command.command) {
        case Command::NewRun:
            Root::RootScene::StartNewRunAndLoadScenes();
            break;
        case Command::ContinueRun:
            // Without a current run the command does nothing, so a card may list it
            // unconditionally.
            if (GameState::HasCurrentRunState()) Root::RootScene::ContinueRunAndLoadScenes();
            break;
        case Command::RootEvent:
            Root::RootScene::TriggerEvent(_command.event);
            break;
        case Command::ReturnToMenu:
            Root::RootScene::ReturnToMainMenu();
            break;
        case Command::Quit:
            Engine::Device::RequestQuit();
            break;
    }
}

void PlaceholderScreen::Register() {
    Engine::ComponentRegistry::Register<PlaceholderScreen>("PlaceholderScreen");
}

}  // namespace Velmora::RootView
