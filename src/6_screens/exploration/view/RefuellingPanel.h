#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "6_screens/exploration/view/NeonUnit.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class Button;
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {
class POI;
}

namespace Velmora::PlayerStatus {
class UpgradeModel;
}

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Exploration {

// The sun's refuel panel of the system view: two gauges sized by the chances of finding 0 to 3
// fuel (the base roll and, from refuel level 2, the upgrade's roll), the recharge button, the
// animated harvest and the texts once the sun is spent. The fuel found is granted when the
// button fixes it; the gauges, the sounds and the cube's flush follow at the end of the fill, so
// an upgrade bought or a quit during the fill never loses fuel the sun already gave.
class RefuellingPanel : public Engine::ComponentOf<RefuellingPanel> {
public:
    Engine::ObjectHandle<UI::UIGroupManager> uIGroupManager;
    Engine::ObjectHandle<Engine::UIText> rechargeFuelInfo;
    Engine::ObjectHandle<Engine::Button> rechargeFuelButton;
    Engine::ObjectHandle<NeonUnit> normalScavengeGauge;
    Engine::ObjectHandle<NeonUnit> upgradeScavengeGauge;
    Engine::ObjectHandle<Engine::GameObject> alreadyDepletedOverlay;

    RefuellingPanel() = default;
    // A copy has the parts, no point and no subscription.
    RefuellingPanel(const RefuellingPanel& _other);

    void Init(Navigation::POI* _poi);
    void RefreshState(bool _forceLock);
    void Show();
    void Hide();
    void RechargeFuelButtonClick();

    bool WasClicked() const { return wasClicked; }
    bool CanDisplayAlreadyDepletedPanel() const { return canDisplayAlreadyDepletedPanel; }
    Navigation::POI* LinkedPoi() const { return linkedPoi.lock().get(); }
    // The panel's completion step ran for the last click (the gauges finished filling).
    bool FillCompleted() const { return fillCompleted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshGauges();
    void ResetToGeneratedFuel();
    void FillGauge(int _normal, int _upgrade, std::function<void()> _callback, bool _instant);
    void OnFillCompleted(int _generatedFuel);
    // Drains the sun's neon cube in the space scene.
    void FlushSunCube();
    int RefuelLevel() const;

    std::weak_ptr<Navigation::POI> linkedPoi;
    PlayerStatus::UpgradeModel* upgradeModel = nullptr;
    Engine::Subscription levelUpgraded;
    Engine::Subscription buttonClicked;
    Engine::SequenceHandle computingSequence;
    bool wasClicked = false;
    bool canDisplayAlreadyDepletedPanel = false;
    bool fillCompleted = false;
};

}  // namespace Velmora::Exploration
