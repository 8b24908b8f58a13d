/*
 * Plays a random flicker over a list of graphics by building one sequence with two alpha tweens
 * per cell, one in and one out. Starting again kills the sequence in progress first, and
 * completion sets the alpha of every live cell to 0.
 */
#include "1_foundation/ui/InvisibleUI.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UnseededRandom.h"

namespace Velmora::UI {

// Copies the timings and the alpha only: the cell list and the running sequence are not carried
// over, so destroying a copy cannot kill the original's flicker.
InvisibleUI::InvisibleUI(const InvisibleUI& other)
    : ComponentOf(other),
      cellApparitionDuration(other.cellApparitionDuration),
      cellDisparitionDuration(other.cellDisparitionDuration),
      cellStayDuration(other.cellStayDuration),
      cellMaxAlpha(other.cellMaxAlpha) {}

void InvisibleUI::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("cellApparitionDuration", cellApparitionDuration);
    fields.Read("cellDisparitionDuration", cellDisparitionDuration);
    fields.Read("cellStayDuration", cellStayDuration);
    fields.Read("cellMaxAlpha", cellMaxAlpha);
}

void InvisibleUI::Reset() {
    for (const auto& handle : cells) {
        if (Engine::Graphic* cell = handle.Get()) cell->color.a = 0.0f;
    }
}

bool InvisibleUI::Running() const {
    return apparitionSequence.IsActive();
}

void InvisibleUI::Kill() {
    if (apparitionSequence.IsActive()) apparitionSequence.Kill(false);
    apparitionSequence = {};
}

void InvisibleUI::Activate() {
    Kill();
    apparitionSequence = Engine::Tweens::Sequence();
    for (const auto& handle : cells) {
        // Cosmetic, so the engine's unseeded source: a, then b, per cell in list order.
        const float a = Engine::UnseededRandom::Value();
        const float b = Engine::UnseededRandom::Value();
        // Both lambdas hold the handle, not the graphic, so a cell destroyed during the flicker is
        // skipped.
        auto getter = [handle] {
            Engine::Graphic* cell = handle.Get();
            return cell != nullptr ? cell->color.a : 0.0f;
        };
        auto setter = [handle](float alpha) {
            if (Engine::Graphic* cell = handle.Get()) cell->color.a = alpha;
        };
        const float appear = 0.5f * a;
        apparitionSequence.Insert(appear,
                                  Engine::Tweens::To(getter, setter, cellMaxAlpha, cellApparitionDuration));
        // With the default durations, a = 0.5 and b = 0.5, a cell starts to light at 0.25, starts
        // to fade at 0.25 + 0.4 + 0.15 = 0.8 and is dark at 0.95.
        apparitionSequence.Insert(appear + (cellStayDuration + 0.5f * b) + cellApparitionDuration,
                                  Engine::Tweens::To(getter, setter, 0.0f, cellDisparitionDuration));
    }
    // The callback holds a bare this, so the sequence must not outlive the component; OnDestroy
    // kills it.
    apparitionSequence.OnComplete([this] { Reset(); });
}

}  // namespace Velmora::UI
