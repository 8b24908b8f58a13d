/*
 * Builds the fight's speed buttons and pause banner in code and passes the speed actions on to the
 * fight view. SpeedButton makes one button and hands back the colouriser of its icon, which
 * BuildButtons stores in the speed controller; a press then calls the controller directly, while
 * FightSpeedInput calls the view. BuildPauseHint creates the banner's parts and gives PauseHint a
 * handle to the ones it has to drive. HiddenGroup starts those that fade at zero alpha.
 */
#include "6_screens/fight/screen/FightSpeedControls.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/InputActionName.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/fight/admirals/player/FightSpeedController.h"
#include "4_game/fight/admirals/player/PauseHint.h"
#include "5_kit/widgets/DeviceText.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/fight/view/BattlefieldUI.h"

#include <functional>
#include <string>

namespace Velmora::FightScreen {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

using Icon = std::function<void(Dialogs::UIShape&, float)>;

// A square button: a panel-coloured face that takes the pointer, with its icon drawn in white and
// tinted by the colouriser the speed controller drives.
UI::Colorifier& SpeedButton(Engine::GameObject& _row, const char* _name, float _x, const Icon& _icon,
                            std::function<void()> _press, std::vector<Engine::Subscription>& _keep) {
    constexpr float size = FightSpeedControls::BUTTON_SIZE;
    // Anchor and pivot are both the middle of the left side, so `_x` is the distance from the
    // row's left edge to the button's left edge.
    Engine::GameObject& face =
        WidgetKit::Rect(_row, _name, {0, 0.5f}, {0, 0.5f}, {size, size}, {_x, 0}, {0, 0.5f});
    WidgetKit::Image(face, Palette::PANEL, true);
    auto& button = face.AddComponent<Engine::Button>();
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(face.GetComponent<Engine::UIImage>());
    // The press handler works only as long as its subscription lives, so it is handed to the
    // caller's list instead of ending with this function.
    _keep.push_back(button.onClick.Subscribe(std::move(_press)));
    Engine::GameObject& glyph = WidgetKit::Fill(face, "Icon", 10.0f);
    auto& shape = glyph.AddComponent<Dialogs::UIShape>();
    // The glyph is inset by 10 on each side, so a 40 unit button leaves 40 - 20 = 20 units for the
    // icon. Changing the inset means changing the 20 here as well.
    _icon(shape, size - 20.0f);
    return glyph.AddComponent<UI::Colorifier>();
}

// Two bars, each 30% of the width, set in 10% from either side. At size 20 they cover 2 to 8 and
// 12 to 18, leaving a gap of 4. Everything scales with `_size`, so the splash reuses it at 36.
void PauseIcon(Dialogs::UIShape& _shape, float _size) {
    const float bar = _size * 0.3f;
    _shape.AddRect({_size * 0.1f, 0}, {bar, _size}, {1, 1, 1, 1});
    _shape.AddRect({_size * 0.9f - bar, 0}, {bar, _size}, {1, 1, 1, 1});
}

// At size 20 the triangle runs from x = 3 to its tip at x = 19, halfway up the box.
void PlayIcon(Dialogs::UIShape& _shape, float _size) {
    _shape.AddPolygon({{_size * 0.15f, 0}, {_size * 0.95f, _size * 0.5f}, {_size * 0.15f, _size}},
                      {1, 1, 1, 1});
}

// Two triangles in a row, the second starting at the x where the first has its tip. At size 20
// they span 0 to 10 and 10 to 20, and both reach from 2 to 18 in height.
void FastForwardIcon(Dialogs::UIShape& _shape, float _size) {
    _shape.AddPolygon({{0, _size * 0.1f}, {_size * 0.5f, _size * 0.5f}, {0, _size * 0.9f}}, {1, 1, 1, 1});
    _shape.AddPolygon({{_size * 0.5f, _size * 0.1f}, {_size, _size * 0.5f}, {_size * 0.5f, _size * 0.9f}},
                      {1, 1, 1, 1});
}

// Alpha alone would leave an invisible panel catching the pointer over the fight, so raycasts and
// interaction are turned off too. The group is returned so that its handle can be stored and the
// part faded in later.
Engine::CanvasGroup& HiddenGroup(Engine::GameObject& _object) {
    auto& group = _object.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    group.interactable = false;
    return group;
}

}  // namespace

// Does nothing while the view is gone or inputs are disabled, so the view is asked for a speed
// change only when both are in place.
void FightSpeedInput::Update() {
    Fight::BattlefieldUI* view = hub.Get();
    if (view == nullptr || !UI::InputManager::InputsAreEnabled()) return;
    const Engine::InputActionState& speedup =
        UI::InputManager::ActionState(UI::InputActionName::FightSpeedup);
    // Press and release are tested separately, start first, so a frame reporting both still
    // finishes with the speedup ended.
    if (speedup.Down()) view->StartSpeedup();
    if (speedup.Up()) view->EndSpeedup();
    if (UI::InputManager::ActionState(UI::InputActionName::FightTogglePause).Down()) view->TogglePause();
}

// The controller is added before the buttons because each press handler captures its address. The
// handlers hold a plain pointer, so they must not be called once the row is destroyed.
Fight::FightSpeedController& FightSpeedControls::BuildButtons(Engine::GameObject& _parent,
                                                              Engine::Vector2 _position,
                                                              std::vector<Engine::Subscription>& _keep) {
    // Three buttons and the two gaps between them: 3 * 40 + 2 * 8 = 136. The buttons start at 0,
    // 48 and 96, so the last one ends exactly at 136.
    constexpr float width = 3 * BUTTON_SIZE + 2 * BUTTON_SPACING;
    Engine::GameObject& row = WidgetKit::Rect(_parent, "FightSpeedController", {0.5f, 1}, {0.5f, 1},
                                              {width, BUTTON_SIZE}, _position, {0.5f, 1});
    auto& controller = row.AddComponent<Fight::FightSpeedController>();
    auto& group = row.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.2f;
    Fight::FightSpeedController* speed = &controller;
    controller.pauseImage = Engine::ObjectHandle<UI::Colorifier>(&SpeedButton(
        row, "PauseButton", 0, PauseIcon, [speed] { speed->BUTTON_pause(); }, _keep));
    controller.playImage = Engine::ObjectHandle<UI::Colorifier>(&SpeedButton(
        row, "PlayButton", BUTTON_SIZE + BUTTON_SPACING, PlayIcon, [speed] { speed->BUTTON_play(); }, _keep));
    controller.fastForwardImage = Engine::ObjectHandle<UI::Colorifier>(&SpeedButton(
        row, "FastForwardButton", 2 * (BUTTON_SIZE + BUTTON_SPACING), FastForwardIcon,
        [speed] { speed->BUTTON_fastForward(); }, _keep));
    // Comes after the three image handles are set, so that the first refresh finds all of them.
    controller.RefreshImages();
    return controller;
}

Fight::PauseHint& FightSpeedControls::BuildPauseHint(Engine::GameObject& _parent, Engine::Vector2 _position,
                                                     Fight::BattlefieldUI& _hub) {
    using Tools::Internationalization::i18n;
    Engine::GameObject& root = WidgetKit::Rect(_parent, "PauseHint", {0.5f, 0}, {0.5f, 0},
                                               {HINT_WIDTH, HINT_HEIGHT}, _position, {0.5f, 0});
    auto& hint = root.AddComponent<Fight::PauseHint>();
    hint.delaySplashPauseIcon = 0.0f;
    hint.delaySplashAllInfo = 0.15f;
    hint.delaySplashDisapear = 1.2f;
    hint.scaleSplashDisapear = 0.6f;
    hint.battlefieldUI = &_hub;

    Engine::GameObject& background = WidgetKit::Fill(root, "Background");
    WidgetKit::Image(background, Palette::PANEL);
    hint.backGround = Engine::ObjectHandle<Engine::CanvasGroup>(&HiddenGroup(background));
    // As a child of the background it appears and fades with that group, while its own handle lets
    // it be switched separately. The inset of 1 leaves a thin rim of the plain panel around it.
    Engine::GameObject& blue = WidgetKit::Fill(background, "BlueBackground", 1.0f);
    WidgetKit::Image(blue, Palette::WithAlpha(Palette::ACCENT, 0.12f));
    hint.blueBackground = Engine::ObjectHandle<Engine::GameObject>(&blue);

    // The lasting hint: the title over the line that says how to go on.
    Engine::GameObject& main = WidgetKit::Fill(root, "MainHint");
    hint.mainHint = Engine::ObjectHandle<Engine::CanvasGroup>(&HiddenGroup(main));
    // Title and subtext stretch across the hint and fill its height of 56 exactly: 4 above the
    // title, 26 for it, 20 for the subtext and 6 below. A change to HINT_HEIGHT or to one of these
    // opens a gap or makes them overlap.
    Engine::GameObject& title = WidgetKit::Rect(main, "Title", {0, 1}, {1, 1}, {0, 26}, {0, -4}, {0.5f, 1});
    WidgetKit::Text(title, i18n::t("velx.fight.pause.title"), 18, Palette::TEXT);
    // The label is created empty; its wording comes from the DeviceText attached to it.
    Engine::GameObject& subtext =
        WidgetKit::Rect(main, "Subtext", {0, 0}, {1, 0}, {0, 20}, {0, 6}, {0.5f, 0});
    // How to go on, worded for the device in use.
    Widgets::DeviceText::Attach(WidgetKit::Text(subtext, "", 14, Palette::SECONDARY),
                                "velx.fight.pause.hint");
    hint.subtext = Engine::ObjectHandle<Engine::GameObject>(&subtext);

    // The splash of the first pause: a large pause sign beside the word, shrinking away.
    Engine::GameObject& splash = WidgetKit::Fill(root, "Splash");
    hint.splashHintTransform = Engine::ObjectHandle<Engine::GameObject>(&splash);
    Engine::GameObject& icon =
        WidgetKit::Rect(splash, "PauseIcon", {0, 0.5f}, {0, 0.5f}, {36, 36}, {16, 0}, {0, 0.5f});
    PauseIcon(icon.AddComponent<Dialogs::UIShape>(), 36.0f);
    // PauseIcon draws in white, so the shape's own colour decides how the sign looks.
    icon.GetComponent<Dialogs::UIShape>()->color = Palette::ACCENT;
    // The sign and the word get a group each, so they can appear at different moments, while the
    // splash object around them can be scaled as one.
    hint.splashPauseIcon = Engine::ObjectHandle<Engine::CanvasGroup>(&HiddenGroup(icon));
    // 72 narrower than the hint, 420 - 72 = 348, and shifted right by 28 to clear the sign, whose
    // right edge lies at 16 + 36 = 52.
    Engine::GameObject& word = WidgetKit::Rect(splash, "Word", {0, 0}, {1, 1}, {-72, 0}, {28, 0});
    WidgetKit::Text(word, i18n::t("velx.fight.pause.title"), 32, Palette::TEXT);
    hint.splashOtherInfo = Engine::ObjectHandle<Engine::CanvasGroup>(&HiddenGroup(word));
    return hint;
}

}  // namespace Velmora::FightScreen
