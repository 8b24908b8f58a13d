#pragma once

#include "6_screens/fight/hud/SlidingDescriptionPanel.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/engine/Color.h"

#include <array>
#include <string>

namespace Velmora {
class IOfficer;
class ISquadron;
}  // namespace Velmora

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// Explains the ability of an officer or of a squadron: its icon, name and description and, for an
// officer, which of the three rooms it boosts (lit rooms) and which it does not (dark). An
// upgraded squadron's ability that grows with tier has its name in the positive colour.
class AbilityDescriptionPanel : public Engine::ComponentOf<AbilityDescriptionPanel, SlidingDescriptionPanel> {
public:
    AbilityDescriptionPanel() = default;
    AbilityDescriptionPanel(const AbilityDescriptionPanel& _other) : ComponentOf(_other) {}

    // Draws the icon, texts and the three room badges under the panel's object (once).
    void Build();
    void Init(const IOfficer& _officer);
    void Init(const ISquadron& _squadron, HcoAbilityName _hcoAbility);

    const std::string& Title() const;
    const std::string& Description() const;
    const std::string& IconPath() const { return iconPath; }
    bool RoomLinksShown() const;
    // The tint of the hull, squadrons or weapons room badge.
    Engine::Color RoomIconColor(std::size_t _room) const;

protected:
    float RestingY() override { return 0.0f; }

private:
    void SetIcon(std::string _path);

    std::string iconPath;
    Engine::UIImage* icon = nullptr;
    Engine::UIText* title = nullptr;
    Engine::UIText* description = nullptr;
    Engine::GameObject* roomLinkContainer = nullptr;
    std::array<Engine::UIImage*, 3> roomIcons{};
};

}  // namespace Velmora::Fight
