#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <memory>
#include <vector>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

class ExpeditionIndicatorOfficerUI;
class ExpeditionModel;

// The prediction display of the officer choice screen: one small indicator per officer aboard
// fades in after another while a gauge fills, as if the expedition's outcome were computed for
// each; then the indicators become selectable and the prompt asks for an officer. A large
// indicator shows the prediction of the officer hovered (desktop) or selected. Every indicator
// is redrawn when its officer's lent skills change (a purchase, the broker's comparison).
class ExpeditionSimulationViz : public UI::AbstractAttachable<ExpeditionModel> {
public:
    // A battleship holds at most this many officers.
    static constexpr int INDICATOR_SLOTS = 8;

    Engine::ObjectHandle<ExpeditionIndicatorOfficerUI> hoveredOfficerIndicatorUI;
    std::vector<Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>> indicatorOfficerUIs;

    ExpeditionSimulationViz() = default;
    ExpeditionSimulationViz(const ExpeditionSimulationViz& _other) : AbstractAttachable(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExpeditionSimulationViz>(*this);
    }

    // The large indicator and the slots as children of this object, when the scene gives none.
    void EnsureIndicators();
    Engine::SequenceHandle BuildSimulationSequence(float _duration);

    // The bridge's events: the figure's officer, or none.
    void OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    void OfficerHoveredCb(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    // Redraws every prediction.
    void RefreshPredictions();

    // --- What the screen draws
    const std::vector<Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>>& IndicatorOfficerUIs() const {
        return indicatorOfficerUIs;
    }
    bool ListActive() const { return listActive; }
    float IndicatorAlpha(std::size_t _index) const { return _index < alphas.size() ? alphas[_index] : 0.0f; }
    bool IndicatorsSelectable() const { return selectable; }
    float GaugeAlpha() const { return gaugeAlpha; }
    float GaugeFill() const { return gaugeFill; }
    bool PromptActive() const { return promptActive; }
    float PromptAlpha() const { return promptAlpha; }
    bool SelectedFeedbackActive() const { return selectedFeedback; }
    // The large indicator shows an officer.
    bool LargeIndicatorShown() const { return largeShown; }
    PlayerStatus::OfficerState* SelectedOfficer() const { return selectedOfficer.get(); }
    // Each officer's share of the computing time in the last display built, at whose end its
    // line shows.
    float FadeDuration() const { return fadeDuration; }

    static void Register();

protected:
    void _Init() override;
    void _Refresh() override {}
    void _Reset() override;
    void OnDestroy() override;

private:
    void ShowOnLarge(const std::shared_ptr<PlayerStatus::OfficerState>& _officer);
    void SetAllSelectable(bool _selectable);

    std::vector<float> alphas;
    std::vector<Engine::Subscription> officerChanges;
    Engine::Subscription hovered;
    Engine::Subscription selected;
    std::shared_ptr<PlayerStatus::OfficerState> selectedOfficer;
    bool listActive = false;
    bool selectable = false;
    float gaugeAlpha = 0.0f;
    float gaugeFill = 0.0f;
    bool promptActive = false;
    float promptAlpha = 0.0f;
    bool selectedFeedback = false;
    bool largeShown = false;
    float fadeDuration = 0.0f;
    Engine::SequenceHandle simulation;
};

}  // namespace Velmora::Expedition
