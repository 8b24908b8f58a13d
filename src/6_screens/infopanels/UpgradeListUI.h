#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <vector>

namespace Velmora::PlayerStatus {
class UpgradeModel;
}

namespace Velmora::InfoPanels {

class InitialUpgradeItemUI;

// The starting upgrade levels of the battleship being chosen, in four columns (squadrons, weapons,
// hull, subsystems), with one description panel that the hovered item fills.
class UpgradeListUI : public Engine::ComponentOf<UpgradeListUI> {
public:
    UpgradeListUI() = default;
    UpgradeListUI(const UpgradeListUI& _other) : ComponentOf(_other) {}

    Engine::Event<InitialUpgradeItemUI&, bool> OnHovered;

    Engine::ObjectHandle<Engine::GameObject> upgradeSquadronsItemHolder;
    Engine::ObjectHandle<Engine::GameObject> upgradeWeaponsItemHolder;
    Engine::ObjectHandle<Engine::GameObject> upgradeHullItemHolder;
    Engine::ObjectHandle<Engine::GameObject> upgradeSubSystemsItemHolder;
    Engine::ObjectHandle<UI::UIGroupManager> descriptionGroup;
    Engine::ObjectHandle<Engine::UIText> upgradeDescriptionField;
    Engine::ObjectHandle<Engine::UIText> upgradeDescriptionLevelField;
    Engine::ObjectHandle<Engine::Selectable> selectOnUp;
    float columnWidth = 120.0f;

    void RefreshUsingUpgradeState(const PlayerStatus::UpgradeModel& _model);
    void RefreshNav(Engine::Selectable* _itemToSelectOnLeft, Engine::Selectable* _itemToSelectOnRight);
    const std::vector<Engine::ObjectHandle<InitialUpgradeItemUI>>& UpgradeUIs() const { return upgradeUIs; }

    // The list on `_parent`: four columns of `_columnWidth` and the description panel below them.
    static UpgradeListUI& Create(Engine::GameObject& _parent, Engine::Vector2 _position, float _columnWidth);

private:
    std::vector<Engine::ObjectHandle<InitialUpgradeItemUI>> upgradeUIs;
    std::vector<Engine::Subscription> itemSubscriptions;
};

}  // namespace Velmora::InfoPanels
