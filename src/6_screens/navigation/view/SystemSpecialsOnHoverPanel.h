#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
class TextRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

// The row of a system's specials inside the hover panel: ground signal, trader, anomalies with their
// count, forge.
class SystemSpecialsOnHoverPanel : public Engine::ComponentOf<SystemSpecialsOnHoverPanel> {
public:
    SystemSpecialsOnHoverPanel() = default;
    SystemSpecialsOnHoverPanel(const SystemSpecialsOnHoverPanel& _other);

    void UpdateAnomalyCounter(int _numberOfAnomalies);
    void UpdateGroundSignal(bool _shown);
    void UpdateTrader(bool _shown);
    void UpdateForge(bool _shown);

    bool GroundSignalShown() const;
    bool TraderShown() const;
    bool AnomalyShown() const;
    bool ForgeShown() const;
    const std::string& AnomalyText() const;

protected:
    void Awake() override;

private:
    void Build();
    void Layout();

    Engine::GameObject* groundSignal = nullptr;
    Engine::GameObject* trader = nullptr;
    Engine::GameObject* anomaly = nullptr;
    Engine::TextRenderer* anomalyLocalizedText = nullptr;
    Engine::GameObject* forge = nullptr;
};

}  // namespace Velmora::Navigation
