/*
 * Draws a hull module as layered images and switches its look between whole and broken. Damage and
 * restore change the flags, then RefreshLook applies them to the block and the cracks.
 */
#include "fight/hud/TopVizModule.h"

#include "fight/hud/HudColors.h"
#include "fight/hud/HudDraw.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

namespace Velmora::Fight {

void TopVizModule::Build(Engine::Color _color) {
    color = _color;
    if (block != nullptr) return;
    // The half-bright image on the object itself shows as a 2-unit border around the inset block.
    HudDraw::Image(gameObject(), HudColors::WithAlpha(HudColors::Scaled(_color, 0.5f, 1.0f), 1.0f));
    block = &HudDraw::Image(HudDraw::Fill(gameObject(), "Block", 2.0f), _color);
    cracks = &HudDraw::Fill(gameObject(), "Cracks", 4.0f);
    // A few broken lines across the block.
    HudDraw::Image(HudDraw::Rect(*cracks, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 20}, {-4, 2}),
                   HudColors::Space());
    HudDraw::Image(HudDraw::Rect(*cracks, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 2}, {2, -4}),
                   HudColors::Space());
    HudDraw::Image(HudDraw::Rect(*cracks, "Crack", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 10}, {6, 6}),
                   HudColors::Space());
    RefreshLook();
}

void TopVizModule::DamageModule(bool, bool, bool, bool _visualOnly) {
    ++damageCount;
    looksDamaged = true;
    // Visual-only damage still raises damageCount and shows the cracks.
    if (!_visualOnly) intact = false;
    RefreshLook();
}

void TopVizModule::RestoreModule() {
    intact = true;
    looksDamaged = false;
    RefreshLook();
}

void TopVizModule::RefreshLook() {
    // Damage may arrive before Build, whose own refresh then shows it.
    if (block == nullptr) return;
    // Scales the stored colour and not the block's current one, so repeated damage does not darken
    // it further: 0.8 stays at 0.28.
    block->color = looksDamaged ? HudColors::Scaled(color, 0.35f, 1.0f) : color;
    cracks->SetActive(looksDamaged);
}

}  // namespace Velmora::Fight
