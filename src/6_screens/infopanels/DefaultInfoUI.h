#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Tools {
class IWithInfo;
}
namespace Velmora::Fight {
class HexCellObject;
class RoomHeatUI;
}  // namespace Velmora::Fight

namespace Velmora::InfoPanels {

// The hull gauge of the default and additional blocks: the unit's life rounded up, its maximum,
// and the bar's fill, kept live through the unit's life event.
struct InfoHullGauge {
    Engine::GameObject* container = nullptr;
    Engine::UIText* hull = nullptr;
    Engine::UIText* hullMax = nullptr;
    Engine::UIImage* bar = nullptr;

    void Build(Engine::GameObject& _parent, float _y, float _width);
    void Refresh(const Fight::HexCellObject& _unit) const;
};

// The info popup's block about anything that describes itself: name, info text and icon; a live
// hull gauge for asteroid fields and ability holders, a shield-absorb mark for ability holders,
// and a room's heat gauge when the object is one.
class DefaultInfoUI : public Engine::ComponentOf<DefaultInfoUI, Fight::UnitInfoUITeamColor> {
public:
    static constexpr int MAX_DESCRIPTION_LINES_FOR_SMALL_CONTAINER = 10;

    DefaultInfoUI() = default;
    DefaultInfoUI(const DefaultInfoUI& _other) : ComponentOf(_other) {}

    void Build(float _width = 300.0f);
    // `_unit` is the battlefield unit the object is, when it is one.
    void AttachTo(const Tools::IWithInfo& _info, const std::shared_ptr<Fight::HexCellObject>& _unit);
    void RemoveListener();
    bool IsNeedingBigContainer() const override;

    Engine::UIText* NameText() const { return nameText; }
    Engine::UIText* DescriptionText() const { return descriptionText; }
    Engine::GameObject* IconContainer() const { return iconContainer; }
    const InfoHullGauge& Gauge() const { return gauge; }
    Fight::RoomHeatUI* RoomHeat() const { return roomHeatUI; }
    Engine::GameObject* ShieldAbsorbMarker() const { return shieldAbsorbUIContainer; }

protected:
    void OnDestroy() override { RemoveListener(); }

private:
    Engine::UIText* nameText = nullptr;
    Engine::UIText* descriptionText = nullptr;
    InfoHullGauge gauge;
    Engine::GameObject* iconContainer = nullptr;
    Engine::UIImage* icon = nullptr;
    Fight::RoomHeatUI* roomHeatUI = nullptr;
    Engine::GameObject* shieldAbsorbUIContainer = nullptr;
    std::weak_ptr<Fight::HexCellObject> attachedHco;
    Engine::Subscription lifeSubscription;
    Engine::Subscription shieldSubscription;
};

// The second block shown under a squadron that stands in an asteroid field: the field's name, info
// and live hull gauge.
class AdditionnalInfoUI : public Engine::ComponentOf<AdditionnalInfoUI, Fight::UnitInfoUITeamColor> {
public:
    AdditionnalInfoUI() = default;
    AdditionnalInfoUI(const AdditionnalInfoUI& _other) : ComponentOf(_other) {}

    void Build(float _width = 300.0f);
    void AttachTo(const Tools::IWithInfo& _info, const std::shared_ptr<Fight::HexCellObject>& _unit);
    void RemoveListener();

    Engine::UIText* NameText() const { return nameText; }
    const InfoHullGauge& Gauge() const { return gauge; }

protected:
    void OnDestroy() override { RemoveListener(); }

private:
    Engine::UIText* nameText = nullptr;
    Engine::UIText* descriptionText = nullptr;
    InfoHullGauge gauge;
    std::weak_ptr<Fight::HexCellObject> attachedHco;
    Engine::Subscription lifeSubscription;
};

}  // namespace Velmora::InfoPanels
