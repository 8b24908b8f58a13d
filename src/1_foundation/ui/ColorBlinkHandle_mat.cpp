/*
 * Writes a blink into a material's main colour, finding the material afresh on each use: the one
 * of a live renderer, or else a weakly watched shared one.
 */
#include "1_foundation/ui/ColorBlinkHandle_mat.h"

namespace Velmora::UI {

namespace {

Engine::Material* MaterialOf(const std::weak_ptr<Engine::Material>& shared,
                             const Engine::ObjectHandle<Engine::Renderer>& owner) {
    // A handle built on a renderer leaves m_mat empty, so once that renderer is gone the lock
    // below gives null and nothing is written.
    if (Engine::Renderer* renderer = owner.Get()) return &renderer->GetMaterial();
    return shared.lock().get();
}

}  // namespace

Engine::Material* ColorBlinkHandle_mat::Target() const {
    return MaterialOf(m_mat, m_owner);
}

std::string ColorBlinkHandle_mat::Describe() const {
    const Engine::Material* target = Target();
    return std::string("ColorBlinkMat(") + (target != nullptr ? target->name : std::string("null")) + ")";
}

void ColorBlinkHandle_mat::Set(Engine::Color color) {
    if (Engine::Material* target = Target()) target->properties.SetColor(MainColor, color);
}

std::function<void()> ColorBlinkHandle_mat::MakeRestore() const {
    // Captures the two weak references and not a Material pointer, as the material may be gone by
    // the time this runs.
    return [shared = m_mat, owner = m_owner, color = colorStart] {
        if (Engine::Material* target = MaterialOf(shared, owner))
            target->properties.SetColor(MainColor, color);
    };
}

}  // namespace Velmora::UI
