#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class CriticalEffect;
}

namespace Velmora::InfoPanels {

// The info popup's block about a critical effect on a battleship: its name, followed by the count
// of like effects (same kind, same room) when there are several, its description and its icon.
class CriticalInfoPanelUI : public Engine::ComponentOf<CriticalInfoPanelUI> {
public:
    CriticalInfoPanelUI() = default;
    CriticalInfoPanelUI(const CriticalInfoPanelUI& _other) : ComponentOf(_other) {}

    void Build(float _width = 300.0f);
    void AttachTo(const Fight::CriticalEffect& _effect);
    // Draws the effect's icon again in its holder.
    void RefreshIcon();

    Engine::UIText* NameLabel() const { return nameLabel; }
    Engine::UIText* DescriptionLabel() const { return descriptionLabel; }

private:
    Engine::UIText* nameLabel = nullptr;
    Engine::UIText* descriptionLabel = nullptr;
    Engine::GameObject* criticalImageHolder = nullptr;
    const Fight::CriticalEffect* criticalEffect = nullptr;
};

}  // namespace Velmora::InfoPanels
