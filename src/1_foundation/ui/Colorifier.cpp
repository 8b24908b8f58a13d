/*
 * Paints one colour over the graphics and sprite renderers a component is in charge of. ApplyColor
 * does the work: it collects the targets through FindAllComponents if the cached lists are stale,
 * then writes GetColorToApply into each. OnEnable marks the lists stale, so later calls reuse them
 * until the next enable. A cascading one also switches the colourisers below it off and on with
 * its own state.
 */
#include "1_foundation/ui/Colorifier.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

namespace {
// The nearest colouriser on the object or above it.
const Colorifier* NearestColorifier(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* found = at->GetComponent<Colorifier>()) return found;
    }
    return nullptr;
}
}  // namespace

void Colorifier::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("colorName", color.colorName);
    fields.Read("dontLookInChildren", dontLookInChildren);
    fields.Read("applyToChildrenColorifiers", applyToChildrenColorifiers);
    fields.Read("keepOriginalAlpha", keepOriginalAlpha);
}

void Colorifier::SetColor(Engine::Color value) {
    color = PredefinedColor(value);
    ApplyColor();
}

void Colorifier::OnEnable() {
    needToUpdateComponents = true;
    // The others are disabled before this one applies, so its colour is written last. The list can
    // hold this component too, which has to be skipped or it would disable itself.
    if (applyToChildrenColorifiers) {
        std::vector<Colorifier*> below;
        gameObject().GetComponentsInChildren(below, false);
        for (Colorifier* other : below) {
            if (other != this) other->SetEnabled(false);
        }
    }
    ApplyColor();
}

void Colorifier::OnDisable() {
    if (!applyToChildrenColorifiers) return;
    std::vector<Colorifier*> below;
    gameObject().GetComponentsInChildren(below, false);
    for (Colorifier* other : below) {
        if (other == this) continue;
        other->SetEnabled(true);
        // Applied explicitly on each, so that the cascading colour is replaced by the child's own.
        other->ApplyColor();
    }
}

void Colorifier::FindAllComponents() {
    // Cleared first, so a repeated call does not list a target twice.
    graphics.clear();
    spriteRenderers.clear();
    if (dontLookInChildren) {
        if (auto* g = gameObject().GetComponent<Engine::Graphic>()) graphics.emplace_back(g);
        if (auto* s = gameObject().GetComponent<Engine::SpriteRenderer>()) spriteRenderers.emplace_back(s);
    } else {
        std::vector<Engine::Graphic*> allGraphics;
        gameObject().GetComponentsInChildren(allGraphics, true);
        std::vector<Engine::SpriteRenderer*> allSprites;
        gameObject().GetComponentsInChildren(allSprites, true);
        for (Engine::Graphic* g : allGraphics) {
            // Without cascading, a graphic belongs to the first colouriser met on the way up. For
            // a graphic under a button with its own colouriser inside a coloured panel, the walk
            // stops at the button, so the panel leaves it out.
            if (applyToChildrenColorifiers || NearestColorifier(g->gameObject()) == this)
                graphics.emplace_back(g);
        }
        for (Engine::SpriteRenderer* s : allSprites) {
            if (applyToChildrenColorifiers || NearestColorifier(s->gameObject()) == this)
                spriteRenderers.emplace_back(s);
        }
    }
    // Targets added to the object after this are not picked up until the next enable or a direct
    // call of this method.
    needToUpdateComponents = false;
}

Engine::Color Colorifier::GetColorToApply(Engine::Color componentColor) const {
    Engine::Color c = color.Color();
    // Takes the alpha from the target itself: a colour of (1, 0, 0, 1) on a target with alpha 0.4
    // gives (1, 0, 0, 0.4), and applying again keeps the 0.4.
    if (keepOriginalAlpha) c.a = componentColor.a;
    return c;
}

void Colorifier::ApplyColor() {
    // While inactive nothing is painted; a colour given meanwhile is kept in color and applied by
    // OnEnable.
    if (!IsActiveAndEnabled()) return;
    if (needToUpdateComponents) FindAllComponents();
    for (const auto& handle : graphics) {
        // The cached handles may outlive their targets, so a destroyed one reads as null and is
        // passed over.
        if (Engine::Graphic* g = handle.Get()) g->color = GetColorToApply(g->color);
    }
    for (const auto& handle : spriteRenderers) {
        if (Engine::SpriteRenderer* s = handle.Get()) s->color = GetColorToApply(s->color);
    }
}

}  // namespace Velmora::UI
