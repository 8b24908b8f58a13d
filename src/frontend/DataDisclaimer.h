#pragma once

#include "core/root/IDataDisclaimer.h"
#include "engine/Component.h"
#include "engine/ObjectHandle.h"
#include "engine/Subscription.h"
#include "ui/UIGroupManager.h"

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
