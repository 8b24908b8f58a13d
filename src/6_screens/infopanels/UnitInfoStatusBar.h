#pragma once

#include "6_screens/fight/hud/StatusBarItemSource.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class UIText;
}
namespace Velmora::Fight {
class HexCellObject;
}

namespace Velmora::InfoPanels {

class UnitInfoStatusBarItem;

// The row of status items under a unit's description: one item per kind of effect on the unit,
// keyed by id. The owner rebuilds it as often as every frame: ClearBeforeRefresh, one RefreshItem
// per effect present, DeleteNotRefreshedSincePreviousDelete. Items are reused by id and removed
// only when they were not refreshed since the previous cleaning, so a stable set of effects makes
// and destroys nothing. Clicking an item, or cycling with an input, selects it and reports it.
class UnitInfoStatusBar : public Engine::ComponentOf<UnitInfoStatusBar> {
public:
    static constexpr float ITEM_SIZE = 32.0f;
    static constexpr float ITEM_SPACING = 4.0f;

    UnitInfoStatusBar() = default;
    UnitInfoStatusBar(const UnitInfoStatusBar& _other) : ComponentOf(_other) {}
    ~UnitInfoStatusBar() override;

    // (id, icon, sources, unit)
    Engine::Event<const std::string&, const std::shared_ptr<const Engine::Sprite>&,
                  const std::vector<Fight::StatusBarItemSource>&,
                  const std::shared_ptr<Fight::HexCellObject>&>
        OnItemClicked;

    // Draws the holder and the cycling hint under the bar's object (once).
    void Build();

    bool HasItems() const { return itemCount > 0; }
    int ItemCount() const { return itemCount; }
    UnitInfoStatusBarItem& RefreshItem(std::string_view _id, std::shared_ptr<const Engine::Sprite> _icon,
                                       std::string_view _text, std::optional<Engine::Color> _color,
                                       bool _blink, std::optional<Fight::StatusBarItemSource> _source,
                                       const std::shared_ptr<Fight::HexCellObject>& _unit);
    UnitInfoStatusBarItem* GetItem(std::string_view _id) const;
    void RemoveItem(std::string_view _id);
    void ClearBeforeRefresh();
    void DeleteNotRefreshedSincePreviousDelete();

    void DeselectAllItem();
    // Selects the next item; true only when the selection wrapped back to the first.
    bool GoToNextItem();
    void OnNextItemFromInput() { (void)GoToNextItem(); }
    void OnPrevItemFromInput();
    UnitInfoStatusBarItem* SelectedItem() const { return selectedItem; }
    // The live items in holder order (being destroyed ones left out).
    std::size_t HolderChildCount() const;
    UnitInfoStatusBarItem* ItemAt(std::size_t _index) const;

protected:
    void OnDisable() override { DeleteNotRefreshedSincePreviousDelete(); }

private:
    void OnItemClickedCb(UnitInfoStatusBarItem& _item);
    void LayoutItems();

    double lastCleansedAt = 0.0;
    Engine::GameObject* itemsHolder = nullptr;
    Engine::UIText* cycleText = nullptr;
    int itemCount = 0;
    UnitInfoStatusBarItem* selectedItem = nullptr;
    struct Click {
        UnitInfoStatusBarItem* item;
        Engine::Subscription subscription;
    };
    std::vector<Click> clicks;
};

}  // namespace Velmora::InfoPanels
