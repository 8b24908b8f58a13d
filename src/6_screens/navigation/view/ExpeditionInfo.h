#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class GameObject;
class TextRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class POI;

// The panel that presents the expedition of the point of interest the player stands at: its
// kind, the commandos it needs in the colour of the point's alert, why it cannot start yet, and
// the button that starts choosing its officer. It follows the player's commandos, officers and
// upgrades while it lives.
class ExpeditionInfo : public Engine::ComponentOf<ExpeditionInfo> {
public:
    ExpeditionInfo() = default;
    ExpeditionInfo(const ExpeditionInfo& _other);

    void Init(POI* _poi);
    void UpdateRequirements();
    void UpdateAlert(NavigationAlertLevel _alertLevel);
    // The start button (pressed by the screen's input).
    void StartOfficerSelectionClicked();

    bool StartButtonInteractable() const { return startInteractable; }
    bool StartButtonShown() const;
    bool ReasonShown() const;
    bool ContentShown() const;
    bool TitleShown() const;
    const std::string& Title() const;
    const std::string& Reason() const;
    const std::string& Requirements() const;
    const std::string& Content() const;

    Engine::Event<POI*> OnStartOfficerSelection;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Subscribe();
    void OnResourcesChangedCb();
    POI* Point() const { return poi.lock().get(); }

    Engine::TextRenderer* title = nullptr;
    Engine::GameObject* missionImage = nullptr;
    Engine::GameObject* contentContainer = nullptr;
    Engine::TextRenderer* content = nullptr;
    Engine::TextRenderer* requirements = nullptr;
    Engine::GameObject* reasonContainer = nullptr;
    Engine::TextRenderer* reason = nullptr;
    Engine::TextRenderer* startOfficerSelectionButton = nullptr;
    bool startInteractable = false;
    std::weak_ptr<POI> poi;
    Engine::Subscription levelUpgraded;
    Engine::Subscription commandosChanged;
    Engine::Subscription officersChanged;
};

}  // namespace Velmora::Navigation
