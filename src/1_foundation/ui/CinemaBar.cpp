/*
 * Places one bar vertically from its slide share. SetSlide clamps and stores the share, then Place
 * turns it into an anchored offset; Start places the bar once, so it does not depend on an
 * animated value arriving first. The height is read at each placement, so a resized bar moves only
 * at the next one.
 */
#include "1_foundation/ui/CinemaBar.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>

namespace Velmora::UI {

void CinemaBar::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    std::string side;
    if (fields.Read("edge", side)) {
        if (side == "top") {
            edge = Edge::Top;
        } else if (side == "bottom") {
            edge = Edge::Bottom;
        } else {
            // The edge keeps its former value when the name is unknown.
            fields.Report("\"edge\" must be \"top\" or \"bottom\", not \"" + side + "\"");
        }
    }
}

void CinemaBar::RegisterAnimatedFields() {
    // Each bar's Awake comes through here, so the check keeps the binding from being registered
    // again.
    if (Engine::AnimatorBindings::HasFloat("CinemaBar", "slide")) return;
    Engine::AnimatorBindings::RegisterFloat<CinemaBar>(
        "CinemaBar", "slide", [](CinemaBar& _bar, float _value) { _bar.SetSlide(_value); });
}

void CinemaBar::Awake() {
    RegisterAnimatedFields();
}

void CinemaBar::Start() {
    Place();
}

void CinemaBar::SetSlide(float _slide) {
    slide = std::clamp(_slide, 0.0f, 1.0f);
    Place();
}

void CinemaBar::Place() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    // The bar's outer edge sits on its anchor: out, it is one bar height beyond the screen's edge.
    const float away = (1.0f - slide) * rect->GetRect().height;
    const Engine::Vector2 at = rect->AnchoredPosition();
    // With a height of 80 and a slide of 0.25, away is 60: a top bar goes to y 60, a bottom bar to
    // -60. The x position is kept.
    rect->SetAnchoredPosition({at.x, edge == Edge::Top ? away : -away});
}

}  // namespace Velmora::UI
