#pragma once

#include "6_screens/fight/hud/StatusBarItemSource.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::UI {
class ColorBlinkHandle_graphic;
}
namespace Velmora::Fight {
class HexCellObject;
}

namespace Velmora::InfoPanels {

// One item of a unit's status bar: the icon of one kind of effect, an optional short text (a time
// left), an optional blinking colour, the things that caused it and the unit it acts on. A click
// reports it to the bar.
class UnitInfoStatusBarItem : public Engine::ComponentOf<UnitInfoStatusBarItem>,
                              public Engine::IPointerClickHandler {
public:
    UnitInfoStatusBarItem() = default;
    // A copy draws its own pieces.
    UnitInfoStatusBarItem(const UnitInfoStatusBarItem& _other) : ComponentOf(_other) {}
    ~UnitInfoStatusBarItem() override;

    Engine::Event<UnitInfoStatusBarItem&> OnClicked;

    // Draws the icon, the text and the selection mark under the item's object (once).
    void Build();
    // Without a colour the icon keeps its colour and the refresh time is not stamped.
    void Refresh(std::string_view _id, std::shared_ptr<const Engine::Sprite> _icon, std::string_view _text,
                 std::optional<Engine::Color> _color, bool _blink,
                 std::optional<Fight::StatusBarItemSource> _source,
                 const std::shared_ptr<Fight::HexCellObject>& _unit);
    void ClearBeforeRefresh() { modifierSources.clear(); }
    void Select(bool _selected);

    const std::string& Id() const { return id; }
    double LastRefreshedAt() const { return lastRefreshedAt; }
    const std::shared_ptr<const Engine::Sprite>& Icon() const;
    const std::vector<Fight::StatusBarItemSource>& ModifierSources() const { return modifierSources; }
    std::shared_ptr<Fight::HexCellObject> ModifiedHco() const { return modifiedHco.lock(); }
    bool Selected() const;
    bool Blinking() const;
    Engine::UIImage* IconRenderer() const { return iconRenderer; }
    Engine::UIText* ItemText() const { return itemText; }

    void OnPointerClick(Engine::PointerEventData& _eventData) override;

private:
    double lastRefreshedAt = 0.0;
    std::string id;
    std::vector<Fight::StatusBarItemSource> modifierSources;
    std::weak_ptr<Fight::HexCellObject> modifiedHco;
    Engine::GameObject* selectedIndicator = nullptr;
    Engine::UIImage* iconRenderer = nullptr;
    Engine::UIText* itemText = nullptr;
    std::shared_ptr<UI::ColorBlinkHandle_graphic> colorBlink;
};

}  // namespace Velmora::InfoPanels
