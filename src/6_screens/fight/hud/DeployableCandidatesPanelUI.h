#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include "2_rules/playerstatus/DeployableType.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Tools::Internationalization {
class UITranslate;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableCandidateUI;
class DockUI;

// The hangar that opens beside a dock button and lists every unit of one kind (squadrons, weapons
// or officers) of the battleship on candidate cards, in empty slots up to the hangar's capacity.
// Choosing a card asks for that unit on the button's dock through OnCandidateSelectedForDock; a
// unit that cannot go there shows the warning instead and changes nothing. Opened from a room's
// support dock it places itself beside that dock; while the pointer is over it, the fight's pointer
// picker leaves the battlefield alone.
class DeployableCandidatesPanelUI : public Engine::ComponentOf<DeployableCandidatesPanelUI>,
                                    public Engine::IPointerEnterHandler,
                                    public Engine::IPointerExitHandler {
public:
    static constexpr float CELL_WIDTH = 58.0f;
    static constexpr float CELL_HEIGHT = 38.0f;
    static constexpr float SPACING = 4.0f;
    static constexpr float MARGIN = 12.0f;
    static constexpr float TITLE_HEIGHT = 28.0f;
    static constexpr int MAX_COLUMNS = 9;
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr std::string_view WARNING_KEY = "velx.fight.deploy.cannotDeployHere";
    // Where the panel's top-left corner goes from the top-right corner of a support dock's widget
    // (squadrons and weapons rooms) or of the hull room's support dock row.
    static constexpr Engine::Vector2 SUPPORT_DOCK_OFFSET{-12.0f, 3.0f};
    static constexpr Engine::Vector2 HULL_SUPPORT_DOCK_OFFSET{-20.0f, -5.0f};

    Engine::Event<> OnHiddingOrHidden;
    Engine::Event<DeployableCandidatesPanelUI&> OnShowingOrShown;
    Engine::Event<const std::shared_ptr<AbstractDeployable>&, DockUI&> OnCandidateSelectedForDock;
    Engine::Event<DeployableCandidateUI&> OnCandidateHoveredChanged;

    DeployableCandidatesPanelUI() = default;
    DeployableCandidatesPanelUI(const DeployableCandidatesPanelUI& _other)
        : ComponentOf<DeployableCandidatesPanelUI>(_other) {}

    // Draws the panel's frame, title and warning under its object (once).
    void Build(std::string _title);

    void Init(std::shared_ptr<PlayerStatus::BattleshipState> _battleship, DeployableType _deployableType);
    void Show(DockUI& _fromDockUI);
    void Hide(float _duration);
    void Toggle(DockUI* _refDockUI);
    // Rebuilds the slots and cards from the battleship's unit lists; the panel stays as it is.
    void UpdateFromDock();

    DockUI* AttachedDockUI() const { return dockUI; }
    DeployableType GetDeployableType() const { return deployableType; }
    bool ShownOrShowing() const { return shownOrShowing; }
    bool WarningShown() const;

    // Rows and columns the slots take, and the open and closed sizes of the panel.
    struct Sizes {
        int rows = 0;
        int columns = 0;
        Engine::Vector2 open;
        Engine::Vector2 closed;
    };
    static Sizes ComputePanelSizes(int _slotCount, int _minHangarPlaces, int _rows,
                                   float _initialWidth = 120.0f);
    const Sizes& PanelSizes() const { return sizes; }
    // The size the panel is drawn at now (it opens and closes over time).
    Engine::Vector2 CurrentSize() const;
    int SlotCount() const { return static_cast<int>(slots.size()); }
    int MinHangarPlaces() const { return minHangarPlaces; }
    const std::vector<DeployableCandidateUI*>& Cards() const { return cards; }

    // A card's main action: the unit goes to the attached button's dock.
    void ChooseCandidate(DeployableCandidateUI& _card);

    // Sets the fight's pointer picker to ignore the pointer (or not), when there is one.
    void BlocksRaycasts(bool _block);
    // Open on a support dock: the panel sits beside it rather than where the HUD lays it out.
    bool PlacedBesideSupportDock() const;
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Clear();
    void Layout();
    void ShowWarning();
    // The open and close animations on real time: the height, then the width, the slots one by one.
    void ShowTransition(float _duration);
    void HideTransition(float _duration);
    void SetCommandCenterPanelsHidden(bool _hidden);
    Engine::Vector2 OpenSize() const;
    void SetSize(Engine::Vector2 _size);

    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    DeployableType deployableType = DeployableType::squadron;
    DockUI* dockUI = nullptr;
    bool shownOrShowing = false;
    int minHangarPlaces = 8;
    int dockGroupMaxGroup = 4;
    Sizes sizes;
    Engine::Subscription deployabilitySubscription;
    std::vector<Engine::GameObject*> slots;
    std::vector<DeployableCandidateUI*> cards;
    std::vector<Engine::Subscription> cardSubscriptions;
    std::vector<std::shared_ptr<AbstractDeployable>> scratch;

    Engine::GameObject* slotHolder = nullptr;
    Engine::GameObject* warning = nullptr;
    Engine::UIText* warningText = nullptr;
    Tools::Internationalization::UITranslate* warningTranslate = nullptr;
    double warningUntil = -1.0;
    Engine::SequenceHandle panelAnimation;
    Engine::UIText* titleText = nullptr;
    bool slotsAppearing = false;
    bool openingPending = false;
    void Reposition();
    // The panel holds the pointer picker's block: a panel that goes away under the pointer gets
    // no leave, so it lets the block go itself.
    bool blockingPicker = false;
};

}  // namespace Velmora::Fight
