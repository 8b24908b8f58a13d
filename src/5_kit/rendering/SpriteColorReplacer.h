#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "5_kit/rendering/IMaterialPropertyBlockProvider.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"

#include <string_view>
#include <vector>

namespace Velmora::Rendering {

class SpriteColorReplacement;

// Hands the colour replacements on its object to the drawing: in each late step where one of the
// first ten changed, it writes their reference colours, replacement colours and thresholds into
// the property block of the object's renderer (or canvas graphic) and marks every replacement of
// the object processed. Unchanged replacements write nothing.
//
// It is a property-block consumer: with a group set it writes the group's block, which the
// replacers on the group's object fill as its providers (ModifyBlock), and then switches
// "COLOR_REPLACEMENT" on in its renderer's material (off when it has nothing to replace). Every
// replacer fills the same process-wide arrays just before it writes them.
class SpriteColorReplacer : public Engine::ComponentOf<SpriteColorReplacer, MaterialPropertyBlockConsumer>,
                            public IMaterialPropertyBlockProvider {
public:
    static constexpr std::string_view MATERIAL_KEYWORD = "COLOR_REPLACEMENT";
    static constexpr int MAX_REPLACEMENTS = 10;

    static void Register();

    SpriteColorReplacer() = default;
    // A copy takes the consumer's settings and finds its own replacements.
    SpriteColorReplacer(const SpriteColorReplacer& _other) : ComponentOf(_other) {}
    ~SpriteColorReplacer() override;

    // Writes the first `CountReplacements()` replacements into `_block`; nothing without any.
    void ModifyBlock(Engine::MaterialPropertySet& _block) override;
    // The group's block, then the material keyword.
    void ApplyBlock(const Engine::MaterialPropertySet& _blockToUse) override;
    // The late step's work, callable on its own: writes the block when a replacement changed.
    void Process();

    // The replacements found on the object at start (all of them) and how many reach the shader.
    int ReplacementCount() const { return static_cast<int>(replacements.size()); }
    int CountReplacements() const { return countReplacements; }
    // Finds the replacements again (start does it once).
    void CollectReplacements();

protected:
    void Start() override;
    // Instead of the consumer's step.
    void LateUpdate() override { Process(); }
    std::string_view ConsumerTypeName() const override { return "SpriteColorReplacer"; }

private:
    std::vector<Engine::ObjectHandle<SpriteColorReplacement>> replacements;
    std::vector<SpriteColorReplacement*> found;
    int countReplacements = 0;
    bool collected = false;
};

}  // namespace Velmora::Rendering
