#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/root/IDataDisclaimer.h"

namespace Velmora::FrontEnd {

// The root scene's data disclaimer panel, asked for by the main menu: it shows only in beta
// builds, once ("dataDisclaimerSeen"), and never for a player opted out of data collection.
class DataDisclaimer : public Engine::ComponentOf<DataDisclaimer>, public Root::IDataDisclaimer {
public:
    static constexpr const char* SEEN_SETTING = "dataDisclaimerSeen";

    DataDisclaimer() = default;
    DataDisclaimer(const DataDisclaimer& _other) : ComponentOf(_other) {}
    ~DataDisclaimer() override;

    Engine::ObjectHandle<UI::UIGroupManager> uIGroupManager;
    bool isOptOut = false;

    // Root::IDataDisclaimer
    void TryShow() override;
    // The close button.
    void Hide();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();

    Engine::Subscription close;
};

}  // namespace Velmora::FrontEnd
