#pragma once

#include "1_foundation/definitions/SerializableShop.h"
#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/definitions/GenericDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class PrefabDefinition;
namespace Tools {
class SeededRandomizer;
}

// A shop: as a definition of the Shops database, its kind (tag "type") and its catalogue of
// entries; as a point of interest's own copy (Copy), the units drawn for those entries with the
// point's randomizer (GenerateContent), their stocks as the player buys, the player's units offered
// for resale, and whether it stands in a suspicious system, where it sells dearer and buys back
// cheaper. A copy is saved inside its point of interest.
class Shop : public GenericDefinition {
public:
    // Draws of one entry before its result stands, and the last pass number that may redraw.
    static constexpr int kMaxDrawsByItem = 10;
    static constexpr int kLastRedrawPass = 9;

    Shop() = default;
    // Copies the catalogue (each entry a fresh copy owned by this shop).
    Shop(const Shop& _other);
    Shop& operator=(const Shop&) = delete;

    std::string_view ClassName() const override { return "Shop"; }

    // The shop's kind: its tag "type" ("ArmyDepot", "SlavePost", "Mecano", "SectorEntranceShop").
    std::string Type() const;
    // Whether the shop screen of a kind lists entries of that type (fuel and commandos always;
    // false for an unknown kind): the screen shows one set of lists per kind.
    static bool KindListsItemType(std::string_view _kind, ShopItemType _type);
    const std::string& ShopName() const { return shopName; }
    void SetShopName(std::string _name) { shopName = std::move(_name); }
    const std::string& ShopPrefabId() const { return shopPrefabId; }
    // A point of interest's own copy of a definition, with no content drawn yet.
    static std::shared_ptr<Shop> Copy(const Shop& _definition);
    const Shop* OriginalDefinition() const { return originalDefinition; }

    // --- Entries
    void AddItem(std::shared_ptr<ShopItem> _item);
    ShopItem* GetItem(int _index) const;
    int GetItemCount() const { return static_cast<int>(shopItems.size()); }
    const std::vector<std::shared_ptr<ShopItem>>& ShopItems() const { return shopItems; }
    const std::vector<std::shared_ptr<ShopItem>>& ResalableShopItems() const { return resalableShopItems; }
    // Rebuilds the resale entries from the player's battleship: squadrons, weapons, officers, then
    // auxiliary systems, each in the battleship's order.
    void RefreshResellingList();

    // --- Prices
    bool IsInSuspiciousSystem() const { return inSuspiciousSystem; }
    // There is no way back: a shop stays suspicious.
    void SetInSuspiciousSystem() { inSuspiciousSystem = true; }
    float GetBuyPriceFactor() const;
    float GetResalePriceFactor() const;

    // --- Generation
    bool IsContentGenerated() const { return isContentGenerated; }
    // Every entry's unit is drawn (true for a shop without unit entries).
    bool ContentIsFullyGenerated() const;
    // Draws every entry's unit, each up to kMaxDrawsByItem times until it differs from the units
    // drawn before it in the pass, then draws the whole shop again (passes `_pass` + 1 up to
    // kLastRedrawPass + 1) while the squadron and weapon variety guarantees fail; the last drawing
    // stands. A complete shop draws nothing. Callers give pass 0.
    void GenerateContent(Tools::SeededRandomizer& _randomizer, int _pass);
    // The squadron variety guarantee, then the weapon one.
    bool AreShopConstraintMet() const;

    // The scene-object template whose id is the shop's template id, or none.
    const PrefabDefinition* PickMiddleObjectPrefab() const;

    // --- Save
    Exploration::SerializableShop ToSerializableData() const;
    // A copy of the saved shop's definition with the saved name and entries; none (reported) when
    // the Shops database lacks the definition. Saved entries of unknown kinds are dropped.
    static std::shared_ptr<Shop> CreateFromData(const Exploration::SerializableShop& _record,
                                                bool _battleshipHasVanguard);

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("shopPrefabId", shopPrefabId);
        _v("shopItems", shopItems);
    }
    void OnAfterLoad() override;

private:
    bool GeneratedItemIsAllowed(const ShopItem& _item) const;
    void LinkItems();

    std::string shopPrefabId;
    std::vector<std::shared_ptr<ShopItem>> shopItems;
    std::vector<std::shared_ptr<ShopItem>> resalableShopItems;
    std::vector<const GenericDefinition*> definitionsToExclude;
    std::string shopName;
    const Shop* originalDefinition = nullptr;
    bool inSuspiciousSystem = false;
    bool isContentGenerated = false;
};

}  // namespace Velmora
