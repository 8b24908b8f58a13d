#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/MaterialPropertySet.h"
#include "engine/ObjectHandle.h"

#include <array>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Graphic;
class Renderer;
}  // namespace Velmora::Engine

namespace Velmora::Rendering {

class SpriteColorReplacement;

// Hands the colour replacements on its object to the drawing: in each late step where one of the
// first ten changed, it writes their reference colours, replacement colours and thresholds into
// the property block of the object's renderer (or canvas graphic) and marks every replacement of
// the object processed. Unchanged replacements write nothing.
//
// It fills its renderer's own block; when property blocks shared by groups of renderers exist,
// the replacer becomes one of their consumers and providers (ModifyBlock is that provider step).
class SpriteColorReplacer : public Engine::ComponentOf<SpriteColorReplacer> {
public:
    static constexpr std::string_view MATERIAL_KEYWORD = "COLOR_REPLACEMENT";
    static constexpr int MAX_REPLACEMENTS = 10;

    static void Register();

    SpriteColorReplacer() = default;
    // A copy finds its own replacements and renderer.
    SpriteColorReplacer(const SpriteColorReplacer& _other) : ComponentOf<SpriteColorReplacer>(_other) {}
    ~SpriteColorReplacer() override;

    // Writes the first `CountReplacements()` replacements into `_block`; nothing without any.
    virtual void ModifyBlock(Engine::MaterialPropertySet& _block);
    // The late step's work, callable on its own: writes the block when a replacement changed.
    void Process();

    // The replacements found on the object at start (all of them) and how many reach the shader.
    int ReplacementCount() const { return static_cast<int>(replacements.size()); }
    int CountReplacements() const { return countReplacements; }
    // Finds the replacements again (start does it once).
    void CollectReplacements();

protected:
    void Start() override { CollectReplacements(); }
    void LateUpdate() override { Process(); }
    void OnDestroy() override;

private:
    // The renderer, else the canvas graphic, of the object: looked up once.
    bool FindTarget();

    std::vector<Engine::ObjectHandle<SpriteColorReplacement>> replacements;
    std::vector<SpriteColorReplacement*> found;
    int countReplacements = 0;
    bool collected = false;
    bool targetLooked = false;
    Engine::Renderer* targetRenderer = nullptr;
    Engine::Graphic* targetGraphic = nullptr;
    Engine::MaterialPropertySet block;
};

}  // namespace Velmora::Rendering
