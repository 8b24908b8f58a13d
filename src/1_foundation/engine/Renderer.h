#pragma once

#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RenderCommand.h"
#include "1_foundation/engine/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Velmora::Engine {

class RenderGeometry;

// Base of everything that draws: the sorting layer and order that place it among the other
// renderers of a camera, a colour (alpha included) and a material with per-renderer overrides.
// While active and enabled a renderer is in the process-wide list the render pass draws from.
//
// The backends have no shaders, so a few property names stand for what shaders would do, looked
// up first in the renderer's property block, then in its material:
//   "_Color"            multiplies the colour;
//   "_ForcedColor"      replaces the colour;
//   "_Alpha", "_AlphaMultiplier"  multiply the alpha;
//   "_MainTex"          replaces the texture the renderer draws with.
// Every other property and keyword is kept as data; canvas groups above the renderer fade it too.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The material shared with other renderers; may be empty.
    std::shared_ptr<Material> sharedMaterial;

    // The renderer's own material: a copy of the shared one made on first use (an empty material
    // when there is none); from then on changes to it touch this renderer only.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // The material the renderer draws with: its own copy when made, else the shared one (or none).
    const Material* ActiveMaterial() const;

    // Per-renderer property overrides, copied in and out.
    void SetPropertyBlock(const MaterialPropertySet& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertySet& out) const { out = block_; }
    const MaterialPropertySet& PropertyBlock() const { return block_; }

    // The colour and texture after the property mapping described above.
    Color ResolvedColor() const;
    std::shared_ptr<const Image> ResolvedTexture(std::shared_ptr<const Image> own) const;

    virtual RenderKind Kind() const = 0;
    // Writes the renderer's triangles for one camera. May refresh caches (text images).
    virtual void BuildGeometry(RenderGeometry& out) = 0;
    // The world box around what the renderer draws. By default an empty box at the object's
    // position; kinds that know their extent widen it.
    virtual Bounds GetBounds() const;

    // Channel by channel product: how colours tint one another.
    static Color Modulate(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    // The order renderers were enabled in, the stable tie-break of sorting.
    std::uint64_t Sequence() const { return sequence_; }
    // Renderers active and enabled now, in no particular order.
    static std::span<Renderer* const> ActiveRenderers();

    void Read(FieldReader& fields) override;

protected:
    // The object's world placement, read once per frame: local points to world with Apply.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        Vector3 Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    };
    Placement WorldPlacement() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::unique_ptr<Material> ownMaterial_;
    MaterialPropertySet block_;
    std::uint64_t sequence_ = 0;
    std::ptrdiff_t slot_ = -1;
};

}  // namespace Velmora::Engine
