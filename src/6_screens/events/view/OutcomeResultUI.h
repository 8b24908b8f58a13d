#pragma once

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "6_screens/events/view/OutcomePanelInfo.h"

#include <optional>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Outcomes {

class OutcomeSummaryPanelUI;

// The outcome panel: shows an outcome before it is applied (a title bar and header chosen by its
// context, columns of positive, warning and negative items), and once the player acknowledges it
// (the continue key or button) hides, applies the result to the run and tells its listeners. An
// outcome with nothing to show is acknowledged at once without the panel and without applying it.
class OutcomeResultUI : public Engine::ComponentOf<OutcomeResultUI, UI::UIGroupManager> {
public:
    static constexpr float WIDTH = 640.0f;
    static constexpr float COLUMN_WIDTH = 196.0f;

    Engine::Event<const OutcomeResult&> OnOutcomeAcknowledged;

    float collapsedPanelHeight = 196.0f;
    float buttonPanelHeight = 64.0f;
    float summaryPanelHeight = 56.0f;
    float titlePanelHeight = 48.0f;
    float marginPanelHeight = 60.0f;

    OutcomeResultUI() = default;
    OutcomeResultUI(const OutcomeResultUI& _other);

    // Shows the result; an additional one is shown with it but not applied.
    void Init(OutcomeResult _appliedResult, OutcomeContext _context,
              std::optional<OutcomeResult> _additionalDisplayedResult = std::nullopt);
    void AcknowledgeOutcome();
    void OnContinueButtonClickedCb() { AcknowledgeOutcome(); }
    const OutcomeResult& ResultToApply() const { return resultToApply; }
    void ResetToCollapsed();
    void AdjustHeightToContent(float _negativePanelSize, float _warningPanelSize, float _positivePanelSize);
    void AdjustPanelHeight(float _height, bool _addValue);
    float PanelHeight() const;
    float OutcomeItemHeight() const { return outcomeItemHeight; }
    OutcomeSummaryPanelUI* Column(OutcomeFeedbackType _type) const;
    bool ColumnsShown() const;
    const OutcomePanelInfo& PanelInfo() const { return panelInfo; }

    using UI::UIGroupManager::Hide;
    using UI::UIGroupManager::Show;
    void Show(float _delay) override;
    void Hide(float _delay) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void InitPanelInfo(const OutcomePanelInfo& _panelInfo);
    void FillOutcomeContentPanels(const OutcomeResult& _result);
    void ApplyOutcome();
    void CleanColumns();

    OutcomeResult resultToApply;
    OutcomePanelInfo panelInfo;
    float outcomeItemHeight = 0.0f;
    bool built = false;
    Engine::ObjectHandle<Engine::GameObject> frame;
    Engine::ObjectHandle<Engine::GameObject> summary;
    Engine::ObjectHandle<Engine::GameObject> continueFocus;
    Engine::ObjectHandle<Engine::UIText> title;
    Engine::ObjectHandle<Engine::UIText> headerTitle;
    Engine::ObjectHandle<Engine::UIText> headerText;
    Engine::ObjectHandle<Engine::UIImage> titleBar;
    Engine::ObjectHandle<OutcomeSummaryPanelUI> positive;
    Engine::ObjectHandle<OutcomeSummaryPanelUI> warning;
    Engine::ObjectHandle<OutcomeSummaryPanelUI> negative;
    Engine::Subscription hiddenSubscription;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Velmora::Outcomes
