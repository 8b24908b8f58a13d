#pragma once

#include "1_foundation/ui/ColorBlinkHandle.h"

#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Renderer.h"

#include <memory>
#include <string_view>

namespace Velmora::UI {

// A blink written into a material's main colour ("_Color", which multiplies what the renderers
// using it draw): a shared material, watched weakly, or the own material of one renderer (made on
// first write), so that only that renderer blinks.
class ColorBlinkHandle_mat : public ColorBlinkHandle {
public:
    static constexpr std::string_view MainColor = "_Color";

    ColorBlinkHandle_mat(const std::shared_ptr<Engine::Material>& target, Engine::Color start,
                         Engine::Color end, float period, float _duration, float _elapsed)
        : ColorBlinkHandle(start, end, period, _duration, _elapsed), m_mat(target) {}
    ColorBlinkHandle_mat(Engine::Renderer& owner, Engine::Color start, Engine::Color end, float period,
                         float _duration, float _elapsed)
        : ColorBlinkHandle(start, end, period, _duration, _elapsed), m_owner(&owner) {}
    ~ColorBlinkHandle_mat() override { ReleaseRunning(); }

    std::string Describe() const override;
    void Set(Engine::Color color) override;
    // The material written into, or null once it is gone.
    Engine::Material* Target() const;

    std::function<void()> MakeRestore() const override;

private:
    std::weak_ptr<Engine::Material> m_mat;
    Engine::ObjectHandle<Engine::Renderer> m_owner;
};

}  // namespace Velmora::UI
