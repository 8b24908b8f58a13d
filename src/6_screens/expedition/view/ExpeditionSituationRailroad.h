#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <string>
#include <vector>

namespace Velmora::Expedition {

class ExpeditionSituation;

// One situation in the expedition map's running log: its kind's icon while it plays, then the
// skills tested, the reward, the result and what it cost. Filled, it collapses to a line and
// expands on hover (desktop), or on tap and selection (touch, console, gamepad). The map draws it
// from the state below.
class ExpeditionSituationRailroadItem : public UI::AbstractAttachable<ExpeditionSituation>,
                                        public Engine::IPointerEnterHandler,
                                        public Engine::IPointerExitHandler,
                                        public Engine::IPointerClickHandler,
                                        public Engine::ISelectHandler,
                                        public Engine::IDeselectHandler {
public:
    enum class Kind { Treasure, Danger, Artefact, Predicament };
    enum class Marker { None, Success, Failure, NeutralDanger, NeutralTreasure, Neutral };
    struct SkillIcon {
        OfficerSkill skill = OfficerSkill::Piloting;
        bool deactivated = false;
    };
    static constexpr Engine::Vector2 COLLAPSED_SIZE{280.0f, 32.0f};
    static constexpr Engine::Vector2 EXPANDED_SIZE{280.0f, 58.0f};
    static constexpr float GROWING_DURATION = 0.5f;

    ExpeditionSituationRailroadItem() = default;
    ExpeditionSituationRailroadItem(const ExpeditionSituationRailroadItem& _other)
        : AbstractAttachable(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExpeditionSituationRailroadItem>(*this);
    }

    void FullyFill();
    void Expand();
    void Collapse();
    // Input: asks for the state, then refreshes it (ignored where the platform says so).
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;
    void OnOverlayPointerClickedCB();

    // --- What the map draws
    ExpeditionSituation* Situation() const { return AttachedObject().get(); }
    bool IsHoverable() const { return isHoverable; }
    bool IsExpanded() const { return isExpanded; }
    Kind IconKind() const { return kind; }
    Engine::Color IconColor() const { return iconColor; }
    Engine::Vector2 Size() const { return size; }
    float CollapsedAlpha() const { return collapsedAlpha; }
    float ExpandedAlpha() const { return expandedAlpha; }
    const std::vector<SkillIcon>& SkillIcons() const { return skillIcons; }
    bool RewardShown() const { return rewardShown; }
    const std::string& RewardIcon() const { return rewardIcon; }
    const std::string& RewardText() const { return rewardText; }
    Marker ResultMarker() const { return marker; }
    Engine::Color ResultColor() const { return resultColor; }
    const std::string& ResultText() const { return resultText; }
    // Empty when the count's zone is hidden.
    const std::string& InjuriesText() const { return injuriesText; }
    const std::string& DeathText() const { return deathText; }
    const std::string& OfficerDamagesText() const { return officerDamagesText; }

protected:
    void _Init() override {}
    void _Refresh() override;
    void _Reset() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshExpandedOrCollapsedState();
    void Resize(Engine::Vector2 _size, float _collapsedAlpha, float _expandedAlpha);

    Engine::SequenceHandle currentTween;
    bool shoulExpand = false;
    bool isExpanded = true;
    bool isHoverable = false;
    bool clickedOnItem = false;
    Kind kind = Kind::Treasure;
    Engine::Color iconColor{1, 1, 1, 1};
    Engine::Vector2 size = COLLAPSED_SIZE;
    float collapsedAlpha = 0.0f;
    float expandedAlpha = 0.0f;
    std::vector<SkillIcon> skillIcons;
    bool rewardShown = false;
    std::string rewardIcon;
    std::string rewardText;
    Marker marker = Marker::None;
    Engine::Color resultColor{1, 1, 1, 1};
    std::string resultText;
    std::string injuriesText, deathText, officerDamagesText;
};

// The expedition map's running log of the situations met so far, newest on top. The scene
// controller shows each situation as it starts and fills it in when it ends; the final situation
// gets no item. A new expedition starts with an empty log.
class ExpeditionSituationRailroad : public Engine::ComponentOf<ExpeditionSituationRailroad> {
public:
    ExpeditionSituationRailroad() = default;
    ExpeditionSituationRailroad(const ExpeditionSituationRailroad& _other) : ComponentOf(_other) {}

    void ShowSituation(ExpeditionSituation& _situation);
    void FullyDisplayLastSituation();
    // Destroys every item (a new expedition).
    void ClearItems();
    // The gamepad's and the keys' walk through the items: the next (older) or previous (newer)
    // one is selected, which expands it; deselecting collapses it.
    void SelectNextStep() { SelectStep(selectedIndex + 1); }
    void SelectPrevStep() { SelectStep(selectedIndex - 1); }
    void DeselectStep();
    void OnOverlayPointerClickedCB();

    // Newest first.
    const std::vector<Engine::ObjectHandle<ExpeditionSituationRailroadItem>>& Items() const { return items; }
    ExpeditionSituationRailroadItem* LastAddedRailroadItem() const;
    int RailroadItemCount() const { return railroadItemCount; }
    int SelectedIndex() const { return selectedIndex; }

    static void Register();

protected:
    void OnDestroy() override { ClearItems(); }

private:
    void SelectStep(int _index);

    std::vector<Engine::ObjectHandle<ExpeditionSituationRailroadItem>> items;
    const ExpeditionSituation* lastShownSituation = nullptr;
    int railroadItemCount = 0;
    int selectedIndex = -1;
};

}  // namespace Velmora::Expedition
