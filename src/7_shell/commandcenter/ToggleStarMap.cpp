/*
 * Keeps the star-map button in step with the main scene and turns clicks, the mapped input and
 * swipes into mode switches on the hub. Update polls the scene and changes the icons and caption
 * when it differs from the last one seen. Whether the button may be used is set from outside
 * through Activate and Deactivate, and the input and swipe paths check that flag themselves. The
 * caption and the glow each have their own tween, and both are killed when the component is
 * destroyed.
 */
#include "7_shell/commandcenter/ToggleStarMap.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/TextTween.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

constexpr float CAPTION_DURATION = 0.5f;

constexpr Engine::Color DEACTIVATED_CAPTION = Palette::SECONDARY;

const ColorsConfiguration* Colors() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? &configuration->ColorsConfiguration() : nullptr;
}

}  // namespace

void ToggleStarMap::Start() {
    StopGlowing();
    // Recorded before RefreshUI below, so the first Update does not restart the caption animation
    // for the same scene.
    lastScene = GameState::MainScene();
    if (Engine::Button* clickable = button.Get())
        clicked = clickable->onClick.Subscribe([this] { OnStarmapButtonClick(); });
    RefreshUI();
    // The button begins inactive and no method here calls Activate, so the hub is asked to refresh
    // it.
    if (CommandCenterController* controller = CommandCenterController::Instance())
        controller->RefreshToggleStarMap();
}

void ToggleStarMap::Update() {
    const SceneName scene = GameState::MainScene();
    // Refreshes on a change only: RefreshUI restarts the caption animation, and doing that on each
    // update would keep it from finishing.
    if (scene != lastScene) RefreshUI();
    lastScene = scene;
    // The star map's input (the keyboard's M, the pad's Y) presses the button.
    if (buttonActive && UI::InputManager::InputsAreEnabled() && !Root::RootScene::MenuIsOpen() &&
        UI::InputManager::Pressed(STAR_MAP_ACTION))
        OnStarmapButtonClick();
}

// The glow tween holds a plain pointer to its graphic and the click subscription holds this
// component, so both must end here.
void ToggleStarMap::OnDestroy() {
    if (buttonAnimTween.IsActive()) buttonAnimTween.Kill();
    if (glowTween.IsActive()) glowTween.Kill();
    clicked.Reset();
}

void ToggleStarMap::Paint(bool _active) {
    const ColorsConfiguration* colors = Colors();
    // Without a configuration this grey serves the active state too.
    const Engine::Color off =
        colors != nullptr ? colors->DefaultDeactivated() : Engine::Color{0.4f, 0.4f, 0.4f, 1.0f};
    const Engine::Color borderColor = _active && colors != nullptr ? colors->PrimaryColor() : off;
    const Engine::Color partColor = _active && colors != nullptr ? colors->DefaultNeutral() : off;
    if (Engine::Graphic* graphic = border.Get()) graphic->color = borderColor;
    // A deactivated caption keeps a readable grey: the configuration's deactivated colour, which
    // the border and icons take, comes to under 3:1 on the button.
    if (Engine::UIText* text = buttonText.Get()) text->color = _active ? partColor : DEACTIVATED_CAPTION;
    for (const auto& icon : {StarMapIcon, CloseIcon}) {
        Engine::GameObject* object = icon.Get();
        if (object == nullptr) continue;
        if (auto* graphic = object->GetComponent<Engine::Graphic>()) graphic->color = partColor;
    }
}

// The flag is kept beside the button's own interactable because the mapped input and the swipe
// don't pass through the button.
void ToggleStarMap::Activate() {
    if (Engine::Button* clickable = button.Get()) clickable->interactable = true;
    Paint(true);
    buttonActive = true;
}

// Leaves a running glow alone; StopGlowing is what ends it.
void ToggleStarMap::Deactivate() {
    if (Engine::Button* clickable = button.Get()) clickable->interactable = false;
    Paint(false);
    buttonActive = false;
}

void ToggleStarMap::StartGlowing() {
    Engine::GameObject* object = colorBlink.Get();
    // A second call while glowing is ignored, so the pulse does not jump back to its start.
    if (object == nullptr || glowing) return;
    glowing = true;
    object->SetActive(true);
    auto* graphic = object->GetComponent<Engine::Graphic>();
    if (graphic == nullptr) return;
    graphic->color.a = 0.0f;
    // Starts from the zero alpha set above and swings to and fro; -1 loops means it runs until it
    // is killed.
    glowTween = Engine::Tweens::To([graphic] { return graphic->color.a; },
                                   [graphic](float _a) { graphic->color.a = _a; }, 0.8f, 0.6f)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .SetUpdate(true);
}

// Can be called when nothing glows, as Start does to hide the blink object at first.
void ToggleStarMap::StopGlowing() {
    if (glowTween.IsActive()) glowTween.Kill();
    glowing = false;
    if (Engine::GameObject* object = colorBlink.Get()) object->SetActive(false);
}

void ToggleStarMap::RefreshUI() {
    // Scenes other than Navigation share the exploration look; a Fight scene, for example, shows
    // the star-map icon.
    if (GameState::MainScene() == SceneName::Navigation) {
        SetInNavigationMode();
    } else {
        SetInExplorationMode();
    }
}

void ToggleStarMap::ChangeCaption(const char* _from, const char* _to) {
    // Ends the earlier animation first, so that two of them don't write to the same text.
    if (buttonAnimTween.IsActive()) buttonAnimTween.Kill();
    Engine::UIText* text = buttonText.Get();
    if (text == nullptr) return;
    // The animation can outlast the text, so it looks the text up again through a handle at each
    // step.
    Engine::ObjectHandle<Engine::UIText> caption(*text);
    buttonAnimTween = UI::TextTween::Scramble(
        [caption](const std::string& _value) {
            if (Engine::UIText* target = caption.Get()) target->SetText(_value);
        },
        i18n::t(_from), i18n::t(_to), CAPTION_DURATION);
    buttonAnimTween.SetUpdate(true);
}

void ToggleStarMap::SetInNavigationMode() {
    if (Engine::GameObject* icon = StarMapIcon.Get()) icon->SetActive(false);
    if (Engine::GameObject* icon = CloseIcon.Get()) icon->SetActive(true);
    // The first key is the other mode's caption, not the text on screen, so the animation starts
    // from it even on the first refresh.
    ChangeCaption("velx.ui.topHud.leaveSystem", "velx.ui.topHud.exitstarmap");
}

void ToggleStarMap::SetInExplorationMode() {
    if (Engine::GameObject* icon = StarMapIcon.Get()) icon->SetActive(true);
    if (Engine::GameObject* icon = CloseIcon.Get()) icon->SetActive(false);
    ChangeCaption("velx.ui.topHud.exitstarmap", "velx.ui.topHud.leaveSystem");
}

// From Exploration it asks for the star map and from other scenes for the system view. It does not
// check buttonActive: Update does that for the mapped input, and clicks depend on the button being
// interactable.
void ToggleStarMap::OnStarmapButtonClick() {
    if (Root::RootScene::GameInConfinedMode()) return;
    CommandCenterController* controller = CommandCenterController::Instance();
    if (controller == nullptr) return;
    controller->Modes().SwitchTo(GameState::MainScene() == SceneName::Exploration ? HubMode::StarMap
                                                                                  : HubMode::SystemView);
}

// Works one way only: an upward swipe opens the star map from Exploration, and no swipe leads
// back.
void ToggleStarMap::OnStarmapSwipe(UI::SwipeDirection _direction) {
    if (_direction != UI::SwipeDirection::Up || GameState::MainScene() != SceneName::Exploration) return;
    if (CommandCenterView::Instance() == nullptr || !buttonActive) return;
    Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance();
    Exploration::SystemViewFsmListener* flow = systemView != nullptr ? systemView->Flow() : nullptr;
    // The swipe counts only while the system view's flow waits for an action. The state is
    // compared by name, so renaming it there would silently stop the swipe.
    if (flow == nullptr || flow->CurrentStateStr() != "AwaitingAction") return;
    if (CommandCenterController* controller = CommandCenterController::Instance())
        controller->Modes().SwitchTo(HubMode::StarMap);
}

}  // namespace Velmora::CommandCenter
