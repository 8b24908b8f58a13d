#pragma once

#include "7_shell/frontend/customization/OfficerSelectionButton.h"

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/OverridableProperties.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/infopanels/IRunSelectionSkillCounter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class RunState;
class SaveState;
}  // namespace Velmora
namespace Velmora::Fight {
class OfficerDefinition;
}
namespace Velmora::PlayerStatus {
class BattleshipState;
}
namespace Velmora::Tools {
class TagFilter;
}
namespace Velmora::Widgets {
class ButtonHints;
}
namespace Velmora::InfoPanels {
class AuxiliarySystemsListUI;
class MutatorUI;
class StartingUnitLineBase;
class UnitInfoPopupUI;
class UpgradeListUI;
}  // namespace Velmora::InfoPanels

namespace Velmora::Customization {

class AbilityLegend;
class AuxliliarySystemHoverProxy;
class BattleshipButtonUI;
class DifficultyController;
class OfficerLockableUI;
class SkillLegend;

// The screen that starts every run. The player chooses a battleship from the list, a team of
// officers (a fixed number, from a roster of generated officers kept in the profile and from the
// profile's ready cloned officers of the DNA list) and the difficulty, sees the chosen battleship's
// starting units, upgrades, mutator and resources, and launches the run: the choice is written
// into the run and the profile, the player's position is reset and the root event "gameStart" is
// sent. Two windows (ships, officers) replace each other with short animations; the start panel
// stays beside both. A run that already has a battleship launches at once.
class RunCustomizationController
    : public Engine::ComponentOf<RunCustomizationController, Core::FsmListenerBehaviour>,
      public InfoPanels::IRunSelectionSkillCounter {
public:
    static constexpr float TRANSITION_DURATION = 0.25f;
    static constexpr float FAST_TRANSITION_DURATION = 0.15f;
    static constexpr float START_TRANSITION_DURATION = 0.75f;

    RunCustomizationController() = default;
    RunCustomizationController(const RunCustomizationController& _other);
    ~RunCustomizationController() override;

    // --- Settings (the scene)
    int numberOfOfficersNeeded = 2;
    float normalizedScrollPosition = 1.0f;
    std::vector<std::string> battleshipIds;
    // The DNA list's pre-placed entries; more are made when the profile lists more keys.
    int dnaEntryCount = 17;
    // Whether the battleship buttons show their chapter badges (per platform).
    Tools::OverridableBoolProperty showBattleshipBadges{true};

    // --- Built references
    Engine::ObjectHandle<DifficultyController> difficultyController;
    Engine::ObjectHandle<UI::UIGroupManager> startPanel;
    Engine::ObjectHandle<UI::GenericButton> startGameButton;
    Engine::ObjectHandle<UI::GenericButton> backToShipsButton;
    Engine::ObjectHandle<UI::GenericButton> mainMenuButton;
    // The buttons that act on the window shown, for the device in use.
    Engine::ObjectHandle<Widgets::ButtonHints> buttonHints;
    Engine::ObjectHandle<Engine::UIText> globalWarningMessage;
    Engine::ObjectHandle<Engine::GameObject> hoverUnderlay;
    Engine::ObjectHandle<UI::UIGroupManager> officerSelectionWindow;
    Engine::ObjectHandle<Engine::GameObject> officerSelectionTitleContainer;
    Engine::ObjectHandle<Engine::UIText> officerSelectionTitleText;
    Engine::ObjectHandle<Engine::GameObject> officerButtonContainer;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerButtonContainer;
    Engine::ObjectHandle<Engine::UIText> warningOfficerSelection;
    Engine::ObjectHandle<Engine::GameObject> unlockableOfficersContainer;
    Engine::ObjectHandle<Engine::UIText> unlockableOfficersMessage;
    Engine::ObjectHandle<Engine::UIText> unlockableCloneTitle;
    Engine::ObjectHandle<Engine::UIText> unlockableCloneCounter;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerClick;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerNone;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerNoneUnlock;
    Engine::ObjectHandle<Engine::GameObject> specialOfficerNoneUnlockMask;
    Engine::ObjectHandle<UI::UIGroupManager> officersSelectionToggleWindow;
    Engine::ObjectHandle<Engine::UIImage> abilitySkillButtonWarning;
    Engine::ObjectHandle<AbilityLegend> abilityLegend;
    Engine::ObjectHandle<SkillLegend> skillLegend;
    Engine::ObjectHandle<UI::InputContext> officerSelectionInputContext;
    Engine::ObjectHandle<UI::UIGroupManager> shipSelectionWindow;
    Engine::ObjectHandle<Engine::GameObject> newBattleshipAvailableContainer;
    Engine::ObjectHandle<Engine::UIText> battleshipCounter;
    Engine::ObjectHandle<Engine::GameObject> shipSelectionTitleContainer;
    Engine::ObjectHandle<Engine::UIText> shipSelectionTitleText;
    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> unitInfoPopupUI;
    Engine::ObjectHandle<Engine::UIText> squadronsCountText;
    Engine::ObjectHandle<Engine::UIText> weaponsCountText;
    Engine::ObjectHandle<Engine::UIText> officersCountText;
    Engine::ObjectHandle<InfoPanels::AuxiliarySystemsListUI> auxiliarySystemsListUI;
    Engine::ObjectHandle<AuxliliarySystemHoverProxy> auxiliarySystemHoverProxy;
    Engine::ObjectHandle<Engine::GameObject> squadronsHolder;
    Engine::ObjectHandle<Engine::GameObject> weaponsHolder;
    Engine::ObjectHandle<Engine::GameObject> officerHolder;
    Engine::ObjectHandle<Engine::GameObject> battleshipList;
    Engine::ObjectHandle<UI::InputContext> battleshipSelectionInputContext;
    Engine::ObjectHandle<UI::InputContext> battleshipDetailInputContext;
    Engine::ObjectHandle<UI::UIGroupManager> upgradeDescriptionGroup;
    Engine::ObjectHandle<Engine::GameObject> prototypeLegend;
    Engine::ObjectHandle<Engine::Selectable> unitsSelectOnUp;
    Engine::ObjectHandle<Engine::UIImage> selectedOfficersBackground;
    Engine::Color selectedOfficersRemainingColor = Widgets::Palette::WARNING;
    Engine::Color selectedOfficersValidColor = Widgets::Palette::ALLIED;
    Engine::ObjectHandle<Engine::UIText> unselectedOfficersMessage;
    Engine::ObjectHandle<Engine::GameObject> changeOfficerButton;
    Engine::ObjectHandle<Engine::GameObject> chooseOfficerButtonContainer;
    Engine::ObjectHandle<UI::GenericButton> chooseOfficerButton;
    Engine::ObjectHandle<UI::UIGroupManager> battleshipPreview;
    Engine::ObjectHandle<Engine::GameObject> battleshipPreviewHolder;
    Engine::ObjectHandle<InfoPanels::MutatorUI> mutatorUi;
    Engine::ObjectHandle<InfoPanels::UpgradeListUI> upgradeListUI;
    std::vector<Engine::ObjectHandle<BattleshipButtonUI>> battleshipsList;
    Engine::ObjectHandle<UI::UIGroupManager> resourcesContainer;
    Engine::ObjectHandle<Engine::UIText> neoNInfo;
    Engine::ObjectHandle<Engine::UIText> commandoInfo;
    Engine::ObjectHandle<Engine::UIText> scrapInfo;

    // --- State machine
    void OnRunCustomizationInitEnter(Core::FsmListenerPhase _phase, std::string_view _state,
                                     std::string_view _fromState);

    // --- Bound to buttons and input reactions
    void ButtonClickLaunchRun();
    void ShowOfficerSelectionWindow();
    void ShowShipSelectionWindow();
    void UnselectInspectableElement();
    void UpdateLegends();
    void NextDifficultyFromPad();
    void PrevDifficultyFromPad();
    void ToggleCurrentOfficerInfo();
    void OnScrollCurrentOfficerInfoFromInput(int _direction);
    void OnBrowseBattleshipDetailsFromInput();
    void OnBackToBattleshipSelectionFromInput();
    void CleanTooltipHoverSequence();
    // Back to the main menu (the ship window's way out).
    void ReturnToMainMenu();

    // --- Offered to other parts
    PlayerStatus::BattleshipState* CurrentBattleshipState() const;
    int GetSelectedOfficerSkillsCount(Expedition::OfficerSkill _skill) const;
    int SelectedOfficersWithSkill(Expedition::OfficerSkill _skill) const override {
        return GetSelectedOfficerSkillsCount(_skill);
    }

    // --- The officer roster and selection
    void DealWithRecentlyUnlockedOfficers();
    void CreateAndFillRosters();
    static std::string GetGenericSoloOfficerFilter(int _launchCount, Difficulty _difficulty);
    std::string GetGenericSoloOfficerFilter() const;
    void CreateOfficerRoster();
    void CreateOfficerRosterFromData();
    void CreateSpecialOfficerRoster();
    void FillOfficerSlots();
    void FillSpecialOfficerSlot();
    void FillDNAList();
    void OnOfficerSelectedCallBack(const Fight::OfficerDefinition& _definition);
    void OnOfficerDeselectedCallback(const Fight::OfficerDefinition& _definition);
    void OnOfficerLockableClickedCb(OfficerLockableUI& _lockable);
    void OnOfficerLockableHoveredCb(bool _hovered, const std::string& _message, OfficerLockableUI& _lockable);
    void CleanOfficerHoverSequence(bool _complete);
    void UpdateStartStatus();
    void SetOfficersToSelected();
    void OnStartGameButtonHovered(bool _hovered);

    // --- The battleship
    void SelectBattleship(const std::string& _id);
    void OnBattleshipButtonClickedCb(const std::string& _id);
    void OnDifficultyChangedCb();
    void LoadBattleshipDetails();
    void OnInspectableElementHoveredCb(Engine::Component& _element, std::function<void(bool)> _setHovered,
                                       bool _hovered);
    // Whether the object carries one of the screen's inspectable elements (upgrade items, the
    // mutator, auxiliary systems and their click area, starting-unit lines).
    static bool IsInspectableElement(const Engine::GameObject& _object);

    // --- Transitions and navigation
    void InitializeInterface();
    void ShowLoadingScreen();
    void CleanWindowChangeSequence(bool _complete);
    void ChangeIteractability(bool _interactive);
    void RefreshOfficerUINavigation();
    void RefreshUnitNav();
    void RefreshUpgradeAndMutatorNav();
    void SetSelectedBattleshipAsNavUiSelection();
    // The keys' and the pad's ways between the windows and the start panel's buttons: from the
    // battleship list (or the roster) across to the officers' button and the start panel.
    void RefreshStartPanelNav();
    // The hints of the window shown (the ship window, or the officer window).
    void ShowWindowHints(bool _officers);

    // --- Read by tests and the screen
    const std::vector<std::shared_ptr<Fight::OfficerDefinition>>& SelectableOfficers() const {
        return selectableOfficers;
    }
    const std::vector<std::shared_ptr<Fight::OfficerDefinition>>& SelectedOfficers() const {
        return selectedOfficers;
    }
    const std::vector<Engine::ObjectHandle<OfficerLockableUI>>& UnlockableOfficers() const {
        return unlockableOfficers;
    }
    const std::vector<Engine::ObjectHandle<OfficerSelectionButton>>& OfficersButtons() const {
        return officersButtons;
    }
    const std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>>& SquadronLines() const {
        return squadronLines;
    }
    const std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>>& WeaponLines() const {
        return weaponLines;
    }
    const std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>>& OfficerLines() const {
        return officerLines;
    }
    int SquadronsCount() const { return squadronsCount; }
    int WeaponsCount() const { return weaponsCount; }
    bool InterfaceInitialized() const { return interfaceInitialized; }
    bool Launched() const { return launched; }
    // The number of officers still to choose the warning texts were last refreshed with.
    int LastWarningCount() const { return lastWarningCount; }
    bool StartButtonInteractable() const;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void Start() override;
    // Leaves the details' browsing once the focus has moved out of them.
    void LateUpdate() override;
    void OnDestroy() override;
    std::string ListenerTypeName() const override { return "RunCustomizationController"; }

private:
    void Build();
    void BuildShipWindow(Engine::GameObject& _canvas);
    void BuildOfficerWindow(Engine::GameObject& _canvas);
    void BuildStartPanel(Engine::GameObject& _canvas);
    void BuildInputContexts(Engine::GameObject& _canvas);
    void InitializeCustomization();
    void Launch(bool _resetPosition);
    void UpdatePreview(BattleshipButtonUI& _button);
    void RemoveLines(std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>>& _lines);
    void RebuildOfficerLines();
    void RefreshWarnings(int _remaining);
    void SubscribeOfficerButton(OfficerSelectionButton& _button);
    std::shared_ptr<Fight::OfficerDefinition> DrawRosterOfficer(Tools::TagFilter* _filter);
    BattleshipButtonUI* ButtonOf(const std::string& _id) const;
    Engine::Routine DelayedInitialization();
    Engine::Routine LaunchWhenLoaded();
    void TypeTitle(Engine::SequenceHandle& _sequence, float _at, Engine::ObjectHandle<Engine::UIText> _text,
                   std::string _key);

    std::vector<std::shared_ptr<Fight::OfficerDefinition>> selectableOfficers;
    std::vector<std::shared_ptr<Fight::OfficerDefinition>> selectedOfficers;
    std::vector<Engine::ObjectHandle<OfficerLockableUI>> unlockableOfficers;
    std::vector<Engine::ObjectHandle<OfficerSelectionButton>> officersButtons;
    std::vector<std::string> newOfficerIds;
    std::vector<Engine::ObjectHandle<Engine::CanvasGroup>> objectsToFadeForTooltip;
    std::optional<Tools::SeededRandomizer> randomizer;
    Engine::SequenceHandle windowChangeSequence;
    Engine::SequenceHandle officerHoverSequence;
    Engine::SequenceHandle tooltipHoverSequence;
    int squadronsCount = 0;
    int weaponsCount = 0;
    bool showingOfficers = false;
    Engine::ObjectHandle<Engine::Component> lastInspectedElement;
    std::function<void(bool)> lastInspectedSetHovered;

    std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>> squadronLines;
    std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>> weaponLines;
    std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>> officerLines;
    std::vector<Engine::Subscription> lineSubscriptions;
    std::vector<Engine::Subscription> officerButtonSubscriptions;
    std::vector<Engine::Subscription> lockableSubscriptions;
    std::vector<Engine::Subscription> battleshipSubscriptions;
    std::vector<Engine::Subscription> buildSubscriptions;
    Engine::Subscription difficultySubscription;
    Engine::Subscription startHoverSubscription;
    Engine::ObjectHandle<Engine::GameObject> canvasObject;
    Engine::ObjectHandle<Engine::GameObject> shipTitleRect;
    bool interfaceInitialized = false;
    bool launched = false;
    bool returningToMenu = false;  // the way back to the main menu is under way
    int lastWarningCount = -1;
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);
};

}  // namespace Velmora::Customization
