#pragma once

#include "6_screens/navigation/view/CaptionAndAlertInfoType.h"

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Navigation {

// The map's two-page information panel: the caption of the map, and the state of the hostile
// alert at the Enter system (still coming or there). While it is open it keeps the star-map
// button locked.
class CaptionAndAlertInfo : public Engine::ComponentOf<CaptionAndAlertInfo> {
public:
    CaptionAndAlertInfo() = default;
    CaptionAndAlertInfo(const CaptionAndAlertInfo& _other);

    void Show(CaptionAndAlertInfoType _caption);
    void ShowNext();
    void ShowPrev();
    void Hide();

    CaptionAndAlertInfoType DisplayedInfo() const { return displayedInfo; }
    bool IsOpen() const;
    bool AlertPageShown() const;
    bool CaptionPageShown() const;
    bool IncomingAlertShown() const;
    bool ThereAlertShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    Engine::GameObject* container = nullptr;
    Engine::GameObject* alertInfo = nullptr;
    Engine::GameObject* captionInfo = nullptr;
    Engine::GameObject* incomingAlert = nullptr;
    Engine::GameObject* thereAlert = nullptr;
    CaptionAndAlertInfoType displayedInfo = CaptionAndAlertInfoType::caption;
    bool locking = false;
};

}  // namespace Velmora::Navigation
