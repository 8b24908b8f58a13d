/*
 * Makes separate copies of shop definitions and converts shops to and from saved records. A copy
 * points back at its definition, whose id is what a record stores and what CreateFromData looks up
 * again.
 */
#include "definitions/Shop.h"

#include "definitions/GameConfig.h"
#include "definitions/PrefabDatabase.h"
#include "definitions/SerializableShop.h"
#include "definitions/ShopDatabase.h"

namespace Velmora {

std::string Shop::Type() const {
    return GetTagValue(Tools::Tag("type")).value_or(std::string());
}

std::shared_ptr<Shop> Shop::Copy(const Shop& _definition) {
    auto copy = std::make_shared<Shop>(_definition);
    // A copy of a copy still points at the first definition, so links never chain. The pointer
    // does not own its target, which must outlive the copies.
    copy->originalDefinition =
        _definition.originalDefinition != nullptr ? _definition.originalDefinition : &_definition;
    // Copy construction also carries over the source's state, so both flags are cleared for the
    // new shop.
    copy->inSuspiciousSystem = false;
    copy->contentGenerated = false;
    return copy;
}

void Shop::GenerateContent(Tools::SeededRandomizer& /*_randomizer*/, int /*_numberOfGenerationTry*/) {
    contentGenerated = true;
}

const PrefabDefinition* Shop::PickMiddleObjectPrefab() const {
    // An empty id means the shop names no template, so no lookup is made.
    if (prefabId.empty()) return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, prefabId);
}

Exploration::SerializableShop Shop::ToSerializableData() const {
    Exploration::SerializableShop record;
    // A shop without an original is itself the definition, so its own id is saved.
    record.definitionId = originalDefinition != nullptr ? originalDefinition->Id() : Id();
    record.name = Id();
    record.isContentGenerated = contentGenerated;
    return record;
}

std::shared_ptr<Shop> Shop::CreateFromData(const Exploration::SerializableShop& _record,
                                           bool /*_battleshipHasVanguard*/) {
    const Shop* definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, _record.definitionId);
    if (definition == nullptr) return nullptr;
    // Copy clears the generated flag, so the saved state has to be applied after this call.
    auto shop = Copy(*definition);
    // Whether it stands in a suspicious system is the point of interest's to say. Saved items
    // mean the content was generated.
    shop->contentGenerated = _record.isContentGenerated || !_record.shopItems.empty();
    return shop;
}

}  // namespace Velmora
