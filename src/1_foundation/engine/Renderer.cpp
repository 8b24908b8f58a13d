/*
 * Keeps enabled renderers in a process-wide list and works out the colour, texture and placement
 * they draw with. OnEnable and OnDisable add to and take from that list, and a renderer remembers
 * its own index there so that removal needs no search. Property lookups try the property block
 * first, then the active material.
 */
#include "1_foundation/engine/Renderer.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Transform.h"

#include <vector>

namespace Velmora::Engine {

namespace {

struct RendererList {
    std::vector<Renderer*> active;
    std::uint64_t nextSequence = 1;
};

RendererList& List() {
    static RendererList list;
    return list;
}

}  // namespace

// The shared material stays shared, but an own material is cloned so that edits to one renderer do
// not reach the other. The slot and sequence are left at their defaults: the copy is not in the
// list until its own OnEnable.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      color(other.color),
      sharedMaterial(other.sharedMaterial),
      ownMaterial_(other.ownMaterial_ ? std::make_unique<Material>(*other.ownMaterial_) : nullptr),
      block_(other.block_) {}

Renderer::~Renderer() {
    Unlist();
}

Material& Renderer::GetMaterial() {
    if (!ownMaterial_)
        ownMaterial_ =
            sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
    return *ownMaterial_;
}

const Material* Renderer::ActiveMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial.get();
}

Color Renderer::ResolvedColor() const {
    const Material* material = ActiveMaterial();
    auto colorOf = [&](std::string_view name) -> std::optional<Color> {
        if (auto c = block_.GetColor(name)) return c;
        if (material != nullptr) return material->properties.GetColor(name);
        return std::nullopt;
    };
    auto floatOf = [&](std::string_view name) -> std::optional<float> {
        if (auto f = block_.GetFloat(name)) return f;
        if (material != nullptr) return material->properties.GetFloat(name);
        return std::nullopt;
    };
    Color c = color;
    // A forced colour drops both the renderer's colour and the tint, even when the tint is in the
    // block and the forced colour only in the material. The alpha factors below still apply to it.
    if (const auto forced = colorOf("_ForcedColor"))
        c = *forced;
    else if (const auto tint = colorOf("_Color"))
        c = Modulate(c, *tint);
    if (const auto alpha = floatOf("_Alpha")) c.a *= *alpha;
    if (const auto alpha = floatOf("_AlphaMultiplier")) c.a *= *alpha;
    // A world renderer placed under canvas groups (a HUD drawn on the battlefield) fades with
    // them as a canvas graphic would.
    c.a *= CanvasGroup::CombinedAlpha(gameObject());
    return c;
}

std::shared_ptr<const Image> Renderer::ResolvedTexture(std::shared_ptr<const Image> own) const {
    if (auto t = block_.GetTexture("_MainTex")) return *t;
    if (const Material* material = ActiveMaterial()) {
        if (auto t = material->properties.GetTexture("_MainTex")) return *t;
    }
    return own;
}

Renderer::Placement Renderer::WorldPlacement() const {
    const Transform& t = transform();
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

Bounds Renderer::GetBounds() const {
    return Bounds(transform().Position(), Vector3::Zero());
}

std::span<Renderer* const> Renderer::ActiveRenderers() {
    return List().active;
}

void Renderer::Read(FieldReader& fields) {
    fields.Read("sortingLayer", sortingLayerName);
    fields.Read("sortingOrder", sortingOrder);
    RenderFields::ReadColor(fields, "color", color);
}

// The slot check keeps a renderer from being listed twice. The sequence is renewed on each call,
// so a renderer that is enabled again moves behind the others in sorting ties.
void Renderer::OnEnable() {
    RendererList& list = List();
    if (slot_ < 0) {
        slot_ = static_cast<std::ptrdiff_t>(list.active.size());
        list.active.push_back(this);
    }
    sequence_ = list.nextSequence++;
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (slot_ < 0) return;
    RendererList& list = List();
    const auto index = static_cast<std::size_t>(slot_);
    // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0. When
    // this is itself the last entry it is assigned onto itself, which is why the slot is set to -1
    // only afterwards.
    if (index < list.active.size() && list.active[index] == this) {
        list.active[index] = list.active.back();
        list.active[index]->slot_ = slot_;
        list.active.pop_back();
    }
    slot_ = -1;
}

}  // namespace Velmora::Engine
