/*
 * Holds one authored attribute change as plain values. The constructor and a visitor passed to
 * Visit both reach the same public fields, and the getters hand them back unchanged, with no
 * checking or conversion on the way.
 */
#pragma once

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"

#include "1_foundation/tools/AttributeModifierType.h"

#include <optional>
#include <string>

namespace Velmora::Fight {

// A modifier authored in content (a projectile's, a spawned hazard's, an environment's): which key
// it carries, the attribute it changes, how and for how long (-1: untimed). `dataId` lets the owner
// that created modifiers from it find them again.
struct HcoModifierData {
    // The constructor takes no label and no getter returns it, so a modifier built in code keeps
    // this default until the field is written directly or through Visit.
    std::string editorLabel = "modifierData";
    HcoAttributeModifierName key = HcoAttributeModifierName::None;
    HcoAttributeModifierSubName subKey = HcoAttributeModifierSubName::None;
    HcoAttribute modifiedAttribute = HcoAttribute::Speed;
    Tools::AttributeModifierType type = Tools::AttributeModifierType::Multiply;
    float value = 0.0f;
    float duration = -1.0f;
    // An absent id is distinct from an empty string: the default is no value at all.
    std::optional<std::string> dataId;

    HcoModifierData() = default;
    // Defaults fill from the right, so a caller that passes `_dataId` must also spell out
    // `_duration` and `_subKey`.
    HcoModifierData(HcoAttributeModifierName _key, HcoAttribute _modifiedAttribute,
                    Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                    HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None,
                    std::optional<std::string> _dataId = std::nullopt)
        : key(_key),
          subKey(_subKey),
          modifiedAttribute(_modifiedAttribute),
          type(_type),
          value(_value),
          duration(_duration),
          dataId(std::move(_dataId)) {}

    HcoAttributeModifierName Key() const { return key; }
    HcoAttributeModifierSubName SubKey() const { return subKey; }
    HcoAttribute ModifiedAttribute() const { return modifiedAttribute; }
    Tools::AttributeModifierType Type() const { return type; }
    float Value() const { return value; }
    float Duration() const { return duration; }
    // The reference lives only as long as this record; copy the id when calling on a temporary.
    const std::optional<std::string>& DataId() const { return dataId; }

    // Fields go out by mutable reference, so a visitor can fill them as well as read them. The
    // strings are the names it sees and must stay in step with the content.
    template <class V>
    void Visit(V& _v) {
        _v("editorLabel", editorLabel);
        _v("key", key);
        _v("subKey", subKey);
        _v("modifiedAttribute", modifiedAttribute);
        _v("type", type);
        _v("value", value);
        _v("duration", duration);
        _v("dataId", dataId);
    }
};

}  // namespace Velmora::Fight
