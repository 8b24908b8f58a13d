#pragma once

#include "1_foundation/definitions/SerializableShop.h"
#include "1_foundation/definitions/ShopItemType.h"

#include "1_foundation/definitions/IDefinitionSubItem.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/ui/IListItem.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora {

class GenericDefinitionWithIcon;
class IBattleshipProp;
class Shop;
namespace Tools {
class SeededRandomizer;
}

// One entry of a shop: a catalogue entry of the shop definition (a resource, a shop action, or a
// unit drawn by a tag filter once the shop's content is generated) or one of the player's own units
// offered for resale, repair or healing. It prices itself from the shop tariffs, buys and sells
// through the player's state and the run's outcome application, and saves as a
// SerializableShopItem. A drawn procedural officer or squadron is a definition of its own, held by
// the entry; every other definition is a shared database entry.
class ShopItem : public UI::IListItem, public IDefinitionSubItem {
public:
    // Raised after each purchase with the stock left.
    Engine::Event<int>& OnStockChanged() { return onStockChanged.event; }

    ShopItem() = default;
    // A catalogue entry with no unit yet.
    ShopItem(ShopItemType _type, int _stock, std::string _filterId);
    // An entry for one of the player's units (resale, repair, heal).
    ShopItem(std::shared_ptr<IBattleshipProp> _prop, ShopItemType _type, int _stock);
    // A resale entry: stock 1, the kind taken from the prop's class.
    explicit ShopItem(std::shared_ptr<IBattleshipProp> _prop);
    // Copies the entry's fields and unit; the copy starts with no stock listeners and no shop.
    ShopItem(const ShopItem& _other);
    ShopItem& operator=(const ShopItem&) = delete;

    // The kind of an officer, weapon, squadron or auxiliary system aboard; none for anything else.
    static std::optional<ShopItemType> GetShopItemTypeFromBattleshipProp(const IBattleshipProp* _prop);

    // --- Data
    const std::string& EditorName() const { return editorName; }
    const std::string& FilterId() const { return filterId; }
    int Stock() const { return stock; }
    ShopItemType Type() const { return type; }
    const GenericDefinitionWithIcon* Definition() const { return definition; }
    // Sets the entry's unit (tests and loaders); a procedural definition is kept by the entry.
    void SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon> _definition);
    void SetDefinition(const GenericDefinitionWithIcon* _definition);
    Shop* OwningShop() const { return owningShop; }
    const Shop* OriginalShop() const { return originalShop; }
    void SetOwningShop(Shop* _shop, const Shop* _originalShop) {
        owningShop = _shop;
        originalShop = _originalShop;
    }
    // A per-unit repair or heal entry mirrors the stock of the shop's own entry.
    void SetStock(int _stock) { stock = _stock < 0 ? 0 : _stock; }
    bool IsDepleted() const { return stock == 0; }
    bool IsUnitRelated() const;
    // Not unit-related, or its unit is drawn.
    bool IsContentGenerated() const;
    // The unit the entry stands for: the player's own, else the drawn definition.
    const IBattleshipProp* Item() const override;
    const IBattleshipProp* GetBattleshipPropDefinition() const;
    // An officer entry whose officer has the golden-boy ability.
    bool IsWantedOfficer() const;

    // Draws the entry's unit by its filter (unit kinds only; the other kinds draw nothing).
    void GenerateContent(Tools::SeededRandomizer& _randomizer);

    // --- Prices
    int BasePrice() const;
    // The player's discounts: the pirate transponder's factor replaces 1; the scrapper mutator
    // lowers wreckable squadrons.
    float PlayerPriceFactor() const;
    int Price() const;
    // What this entry charges for one unit bought for _context: a squadron repair is priced by the
    // repaired squadron's tier when the entry itself names no squadron (the shop's own entry).
    int PriceFor(const IBattleshipProp* _context) const;
    int BaseResalePrice() const;
    int ResalePrice() const;

    // --- Trades
    bool CanBeBought() const;
    // Buys one unit. A squadron repair needs the squadron (a SquadronState) and a heal the officer
    // (an OfficerState) as context; without it the purchase is refused before anything is paid.
    bool TryBuy(IBattleshipProp* _context = nullptr);
    bool TrySell();

    // --- Texts
    // The unit's icon, or the template drawing the entry's kind ("ShopItemFuelIcon" and the like).
    std::string IconId() const override;
    // The unit's icon sprite; none for a kind drawn by its template.
    std::shared_ptr<const Engine::Sprite> Icon() const override;
    std::string Label() const override { return ShopButtonLabel(); }
    std::string Info() const override { return PriceLabel(); }
    std::string SubInfo() const override { return "x" + std::to_string(stock); }
    std::string PriceLabel() const;
    std::string ShopButtonLabel() const;
    std::string ShopButtonStocks() const;
    std::string ToString() const;

    // --- Save
    Exploration::SerializableShopItem ToSerializeData() const;
    // None when the saved kind is not a shop entry kind (reported); a negative stock reads 0.
    static std::shared_ptr<ShopItem> CreateFromData(const Exploration::SerializableShopItem& _record,
                                                    bool _battleshipHasVanguard);

    template <class V>
    void Visit(V& _v) {
        _v("editorName", editorName);
        _v("filterId", filterId);
        _v("stock", stock);
        _v("type", type);
    }

private:
    int PriceOf(const GenericDefinitionWithIcon* _definition) const;
    bool CanBeBoughtAt(int _price) const;

    // A copy of the entry gets an event with no handlers.
    struct StockChangedEvent {
        Engine::Event<int> event;
        StockChangedEvent() = default;
        StockChangedEvent(const StockChangedEvent&) {}
        StockChangedEvent& operator=(const StockChangedEvent&) { return *this; }
    };

    StockChangedEvent onStockChanged;
    std::string editorName;
    std::string filterId;
    int stock = 0;
    ShopItemType type = ShopItemType::Fuel;
    const GenericDefinitionWithIcon* definition = nullptr;
    std::shared_ptr<const GenericDefinitionWithIcon> ownedDefinition;
    std::shared_ptr<IBattleshipProp> item;
    Shop* owningShop = nullptr;
    const Shop* originalShop = nullptr;
};

}  // namespace Velmora
