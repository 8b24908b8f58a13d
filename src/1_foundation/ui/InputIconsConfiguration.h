/*
 * Holds the sprites of the controller icons as fields and offers them in three ways: by accessor,
 * by ControlType through GetIconForControType, and by name through Visit. Visit hands the fields
 * to a visitor that may change them, while the other two give read-only access. A new element
 * therefore needs a field, an accessor, a line in Visit and a case in the switch of
 * GetIconForControType.
 */
#pragma once

#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/ui/ControlType.h"

namespace Velmora::UI {

// The tuning record of the controller icons: one sprite per controller element, each with its
// per-platform overrides.
struct InputIconsConfiguration {
    using Sprite = Tools::OverridableAssetReferenceSprite;

    // The fields are public and mutable, so code that holds a non-const record can replace a
    // sprite directly. Aggregate initialisation follows the declaration order, so a field inserted
    // in the middle shifts the positional initialisers after it.
    Sprite validateSprite;
    Sprite cancelSprite;
    Sprite action1Sprite;
    Sprite action2Sprite;
    Sprite selectSprite;
    Sprite startSprite;
    Sprite dPadDownSprite;
    Sprite dPadLeftSprite;
    Sprite dPadRightSprite;
    Sprite dPadUpSprite;
    Sprite lStickSprite;
    Sprite rStickSprite;
    Sprite rStickPressSprite;
    Sprite lStickPressSprite;
    Sprite lStickHorizontalSprite;
    Sprite rStickHorizontalSprite;
    Sprite lStickVerticalSprite;
    Sprite rStickVerticalSprite;
    Sprite leftShoulder1Sprite;
    Sprite rightShoulder1Sprite;
    Sprite leftShoulder2Sprite;
    Sprite rightShoulder2Sprite;
    Sprite dPadSprite;

    // Each accessor returns its field as an Engine::AssetReference, so callers do not depend on
    // the override type and the per-platform choice stays inside Sprite. The result is a reference
    // and not a copy, so it must not be kept beyond the life of the record.
    const Engine::AssetReference& ValidateSprite() const { return validateSprite; }
    const Engine::AssetReference& CancelSprite() const { return cancelSprite; }
    const Engine::AssetReference& Action1Sprite() const { return action1Sprite; }
    const Engine::AssetReference& Action2Sprite() const { return action2Sprite; }
    const Engine::AssetReference& SelectSprite() const { return selectSprite; }
    const Engine::AssetReference& StartSprite() const { return startSprite; }
    const Engine::AssetReference& DPadDownSprite() const { return dPadDownSprite; }
    const Engine::AssetReference& DPadLeftSprite() const { return dPadLeftSprite; }
    const Engine::AssetReference& DPadRightSprite() const { return dPadRightSprite; }
    const Engine::AssetReference& DPadUpSprite() const { return dPadUpSprite; }
    const Engine::AssetReference& LStickSprite() const { return lStickSprite; }
    const Engine::AssetReference& RStickSprite() const { return rStickSprite; }
    const Engine::AssetReference& RStickPressSprite() const { return rStickPressSprite; }
    const Engine::AssetReference& LStickPressSprite() const { return lStickPressSprite; }
    const Engine::AssetReference& LStickHorizontalSprite() const { return lStickHorizontalSprite; }
    const Engine::AssetReference& RStickHorizontalSprite() const { return rStickHorizontalSprite; }
    const Engine::AssetReference& LStickVerticalSprite() const { return lStickVerticalSprite; }
    const Engine::AssetReference& RStickVerticalSprite() const { return rStickVerticalSprite; }
    const Engine::AssetReference& LeftShoulder1Sprite() const { return leftShoulder1Sprite; }
    const Engine::AssetReference& RightShoulder1Sprite() const { return rightShoulder1Sprite; }
    const Engine::AssetReference& LeftShoulder2Sprite() const { return leftShoulder2Sprite; }
    const Engine::AssetReference& RightShoulder2Sprite() const { return rightShoulder2Sprite; }
    const Engine::AssetReference& DPadSprite() const { return dPadSprite; }

    // The resolved sprite of the element; nothing for None or a value outside the enumeration.
    const Engine::AssetReference* GetIconForControType(ControlType type) const;

    // The visitor gets each field's name and a mutable reference, in declaration order, so the
    // same walk can fill the record or list it, depending on V. The strings repeat the field names
    // exactly; a visitor that matches stored data by name would miss a sprite renamed on one side
    // only. Visit is non-const and cannot be called on a const record.
    template <class V>
    void Visit(V& v) {
        v("validateSprite", validateSprite);
        v("cancelSprite", cancelSprite);
        v("action1Sprite", action1Sprite);
        v("action2Sprite", action2Sprite);
        v("selectSprite", selectSprite);
        v("startSprite", startSprite);
        v("dPadDownSprite", dPadDownSprite);
        v("dPadLeftSprite", dPadLeftSprite);
        v("dPadRightSprite", dPadRightSprite);
        v("dPadUpSprite", dPadUpSprite);
        v("lStickSprite", lStickSprite);
        v("rStickSprite", rStickSprite);
        v("rStickPressSprite", rStickPressSprite);
        v("lStickPressSprite", lStickPressSprite);
        v("lStickHorizontalSprite", lStickHorizontalSprite);
        v("rStickHorizontalSprite", rStickHorizontalSprite);
        v("lStickVerticalSprite", lStickVerticalSprite);
        v("rStickVerticalSprite", rStickVerticalSprite);
        v("leftShoulder1Sprite", leftShoulder1Sprite);
        v("rightShoulder1Sprite", rightShoulder1Sprite);
        v("leftShoulder2Sprite", leftShoulder2Sprite);
        v("rightShoulder2Sprite", rightShoulder2Sprite);
        v("dPadSprite", dPadSprite);
    }
};

}  // namespace Velmora::UI
