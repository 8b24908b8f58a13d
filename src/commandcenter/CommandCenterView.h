#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectHandle.h"
#include "engine/SequenceHandle.h"
#include "commandcenter/ToggleStarMap.h"
#include "exploration/view/AnomalyIndicator.h"
#include "ui/UIGroupManager.h"

#include <functional>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Exploration {
class AnomalyIndicator;
class SystemViewController;
}  // namespace Velmora::Exploration

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::CommandCenter {

class ToggleStarMap;

// The bridge glass's tint: the current one, or the one it is going to.
enum class GlassState { darkeningOrDarkened = 0, tintingOrTinted = 1, clearingOrCleared = 2, broken = 3, none = 4 };

// The command centre's look: the bridge with its glass over space (clear for the system view,
// dark behind the star map, tinted for a boss), the top HUD with the star-map button and the
// resources, the anomaly indicator and the system view's panels. It builds these in the game's
// vector style when it wakes and hands the system view and the indicator their parts. Reached
// through Instance().
class CommandCenterView : public Engine::ComponentOf<CommandCenterView> {
public:
    using Callback = std::function<void()>;
    static constexpr float GLASS_TINT_DURATION = 0.3f;

    Engine::Event<> OnGlassDarkened;
    Engine::Event<> OnGlassTinted;
    Engine::Event<> OnGlassLigtened;

    CommandCenterView() = default;
    // A copy has none of the built parts.
    CommandCenterView(const CommandCenterView& _other) : ComponentOf(_other) {}
    ~CommandCenterView() override;

    static CommandCenterView* Instance();

    GlassState State() const { return glassState; }
    void LightenCommandCenter(Callback _callback);
    void DarkenCommandCenter(Callback _callback);
    void TintCommandCenter(Callback _callback);
    void BrokeCommandCenter();

    // Shows the bridge (its space backdrop and the star-map button), or hides it for the fight.
    void Show(bool _instant);
    void Hide();
    // The bridge's backdrop drawn under the star map or not.
    void SetBridgeVisible(bool _visible);

    void RefreshAnomalyIndicator(bool _show);
    void ShowResources();
    void HideResources(float _delay);
    void UpdateRefuellingInfo();
    bool TryShowRefuellingElements();
    void HideRefuellingElements();
    void OnTransitingBetweenPOI();

    ToggleStarMap* StarMapToggle() const { return toggle.Get(); }
    Exploration::AnomalyIndicator* Anomaly() const { return anomaly.Get(); }
    UI::UIGroupManager* AnomalyIndicatorUIGroup() const { return anomalyGroup.Get(); }
    UI::UIGroupManager* ResourcesGroup() const { return resourcesGroup.Get(); }
    Engine::GameObject* BlockingOverlay() const { return blockingOverlay.Get(); }
    Engine::Color GlassColor() const;

    // Hands the system view its panels.
    void LinkSystemView(Exploration::SystemViewController& _systemView);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void TintGlass(GlassState _target, Engine::Color _color, Callback _callback, Engine::Event<>& _event);

    GlassState glassState = GlassState::none;
    Engine::SequenceHandle screenOpacityChangeSequence;
    std::vector<Callback> pendingCallbacks;
    Engine::ObjectHandle<Engine::GameObject> bridge;
    Engine::ObjectHandle<Engine::Graphic> glass;
    Engine::ObjectHandle<Engine::GameObject> brokenCC;
    Engine::ObjectHandle<UI::UIGroupManager> starMapButtonGroup;
    Engine::ObjectHandle<ToggleStarMap> toggle;
    Engine::ObjectHandle<Exploration::AnomalyIndicator> anomaly;
    Engine::ObjectHandle<UI::UIGroupManager> anomalyGroup;
    Engine::ObjectHandle<UI::UIGroupManager> resourcesGroup;
    Engine::ObjectHandle<Engine::UIText> resourcesText;
    Engine::ObjectHandle<UI::UIGroupManager> refuelHint;
    Engine::ObjectHandle<UI::UIGroupManager> systemUI;
    Engine::ObjectHandle<UI::UIGroupManager> nameCard;
    Engine::ObjectHandle<Engine::UIText> nameCardText;
    Engine::ObjectHandle<Engine::GameObject> blockingOverlay;
    bool built = false;
};

}  // namespace Velmora::CommandCenter
