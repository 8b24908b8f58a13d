#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "6_screens/exploration/view/NeonUnitSections.h"

#include <array>
#include <functional>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Exploration {

// A fuel gauge of the refuel panel: a bar of up to four sections, one per amount of 0 to 3 fuel,
// sized by the chances of finding that amount, and a counter of the amount the fill has reached.
// The fill stops at a point of the amount's section drawn from the unseeded source: it is only a
// look, the amount itself is already fixed.
class NeonUnit : public Engine::ComponentOf<NeonUnit> {
public:
    static constexpr float FILL_DURATION = 1.0f;
    static constexpr float INSTANT_FILL_DURATION = 0.15f;

    Engine::ObjectHandle<Engine::UIText> counter;
    Engine::ObjectHandle<Engine::UIImage> gauge;
    std::array<Engine::ObjectHandle<Engine::UIImage>, NeonUnitSections::MAX_FUEL> gaugeStep;
    // Set by the refuel panel on a gauge not in use; the gauge itself does not read it.
    bool Deactivated = false;

    NeonUnit() = default;
    // A copy has the settings, not the running fill.
    NeonUnit(const NeonUnit& _other);

    void Init(int _minFuel = 0, int _maxFuel = 3, bool _isFromUpgrade = false);
    void SetSizeFromPercent(const RefuelPercents& _basePercent);
    void AnimateFuelGeneration(int _fuelGenerated, bool _instant = false,
                               std::function<void()> _callback = {});
    void CleanGaugeAnimation();

    const NeonUnitSections& Sections() const { return sections; }
    float FuelEarningPercent() const { return fuelEarningPercent; }
    bool Filling() const { return gaugeAnimation.IsActive(); }

protected:
    void OnDestroy() override { CleanGaugeAnimation(); }

private:
    void ShowCounter(float _fill);

    NeonUnitSections sections;
    Engine::SequenceHandle gaugeAnimation;
    float fuelEarningPercent = 0.0f;
    int shownCount = -1;
};

}  // namespace Velmora::Exploration
