#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include <string_view>

namespace Velmora::Engine {
class Button;
class GameObject;
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::CommandCenter {

// The top-HUD button that switches between the system view and the sector's star map: its caption
// and icon follow the current screen, it is greyed out while the command centre forbids the
// switch, and it glows when the player runs out of fuel in a system. A click or the "StarMap" input
// (the M key, the pad's Y button) presses it; an upward swipe on the system view does too.
class ToggleStarMap : public Engine::ComponentOf<ToggleStarMap> {
public:
    // The input that presses the button; the bridge's hints name its key and pad button.
    static constexpr std::string_view STAR_MAP_ACTION = "StarMap";

    Engine::ObjectHandle<Engine::Graphic> border;
    Engine::ObjectHandle<Engine::GameObject> StarMapIcon;
    Engine::ObjectHandle<Engine::GameObject> CloseIcon;
    Engine::ObjectHandle<Engine::UIText> buttonText;
    Engine::ObjectHandle<Engine::GameObject> colorBlink;
    Engine::ObjectHandle<Engine::Button> button;

    ToggleStarMap() = default;
    // A copy has the parts' handles, no tween and no state.
    ToggleStarMap(const ToggleStarMap& _other) : ComponentOf(_other) {}

    bool isButtonActive() const { return buttonActive; }
    bool IsGlowing() const { return glowing; }
    void Activate();
    void Deactivate();
    void StartGlowing();
    void StopGlowing();
    void RefreshUI();
    void SetInNavigationMode();
    void SetInExplorationMode();
    void OnStarmapButtonClick();
    void OnStarmapSwipe(UI::SwipeDirection _direction);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Paint(bool _active);
    void ChangeCaption(const char* _from, const char* _to);

    SceneName lastScene = SceneName::none;
    Engine::TweenHandle buttonAnimTween;
    Engine::TweenHandle glowTween;
    Engine::Subscription clicked;
    bool buttonActive = false;
    bool glowing = false;
};

}  // namespace Velmora::CommandCenter
