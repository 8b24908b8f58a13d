#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Team.h"
#include "2_rules/playerstatus/DeployableType.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
struct Color;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class AbstractDeployable;
class Dock;
class DockUI;
class FightDeployable;

// One card showing a deployable unit or an empty dock. A dock card belongs to a dock button and
// shows what the dock holds, its deploy or undeploy progress, a weapon's reload and whether the
// dock can act; its main and secondary actions are the button's left and right clicks. A list
// card is made by a hangar for one unit of the battleship; its main action chooses the unit. A
// unit shows as its icon with its tier and kind marks, its name in the hover card. The card only
// raises events: it never deploys anything itself.
class DeployableCandidateUI : public Engine::ComponentOf<DeployableCandidateUI>,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Engine::IPointerClickHandler {
public:
    static constexpr float FIRST_TIER = 0.33f;
    static constexpr float SECOND_TIER = 0.66f;
    static constexpr float HOTKEY_INSET = 8.0f;

    Engine::Event<DeployableCandidateUI&> OnCandidateShouldBeRemoved;
    Engine::Event<DeployableCandidateUI&> OnCandidateMainAction;
    Engine::Event<DeployableCandidateUI&> OnCandidateSecondaryAction;
    Engine::Event<DeployableCandidateUI&> OnHighlightedStateChanged;

    DeployableCandidateUI() = default;
    DeployableCandidateUI(const DeployableCandidateUI& _other);
    ~DeployableCandidateUI() override;

    // Draws the card's pieces under its object (once).
    void Build();

    void Init(std::shared_ptr<AbstractDeployable> _deployCandidate, DockUI* _dockUIOwner,
              std::optional<PlayerStatus::BattleshipRoom> _roomOrigin);
    void DeInit();
    void UpdateVisual();
    void UpdateTooltipKeys();
    // The name of the unit shown (its hover card's first line); empty without one.
    std::string UnitName() const;

    bool Selected() const { return selected; }
    void SetSelected(bool _selected);
    bool Highlighted() const { return highlighted; }
    void SetHighlighted(bool _highlightVisually);
    void SetUnHighlighted();

    bool CanCallMainAction() const;
    bool CanCallSecondaryAction() const;
    void CallMainAction();
    void CallSecondaryAction();

    AbstractDeployable* DeployCandidate() const { return deployCandidate.get(); }
    const std::shared_ptr<AbstractDeployable>& DeployCandidateHandle() const { return deployCandidate; }
    DockUI* DockUIOwner() const { return dockUIOwner; }
    bool HasLinkedDock() const;
    PlayerStatus::Team Team() const;
    DeployableType GetDeployableType() const { return deployableType; }
    // The tooltip text, and whether the tooltip is on.
    const std::string& TooltipText() const { return tooltipText; }
    bool TooltipEnabled() const { return tooltipEnabled; }
    // Takes the card's text off the shared tooltip panel when it shows it.
    void HideToolTip();

    // Places the content `_inset` from the left edge of a button `_width` wide.
    void PlaceContent(float _inset, float _width);
    float ContentInset() const { return contentInset; }

    // The colour of a life gauge at a life fraction.
    static Engine::Color LifeGaugeColor(float _fraction);
    // The reload text of a weapon with `_timeLeft` seconds left.
    static std::string WeaponTimerText(float _timeLeft);

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Dock* OwnerDock() const;
    FightDeployable* Fight() const;
    void RefreshLoadingBar();
    void RefreshLife();
    void RefreshWeapon();
    void RefreshInteractable();
    int HotkeyNumber() const;
    void ShowIcon(Engine::UIImage& _image, std::string_view _path, Engine::Color _color);

    std::shared_ptr<AbstractDeployable> deployCandidate;
    DockUI* dockUIOwner = nullptr;
    std::optional<PlayerStatus::BattleshipRoom> roomOrigin;
    DeployableType deployableType = DeployableType::weapon;
    bool selected = false;
    bool highlighted = false;
    std::string tooltipText;
    // What the tooltip text was last made from, so that it is formatted again only when that
    // changes (the card refreshes at every change of its weapon's readiness).
    struct TooltipInputs {
        const void* pack = nullptr;
        int hotkey = 0;
        int dockCase = 0;
        bool canUnDeploy = false;
        std::string name;
        bool operator==(const TooltipInputs&) const = default;
    };
    std::optional<TooltipInputs> tooltipInputs;
    bool tooltipEnabled = false;
    bool tooltipShown = false;
    float contentInset = 0.0f;
    std::array<Engine::Subscription, 4> subscriptions;

    Engine::GameObject* content = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::UIImage* hoveredFrame = nullptr;
    Engine::UIImage* selectedIndicator = nullptr;
    Engine::UIImage* unitIcon = nullptr;
    Engine::UIImage* tierIcon = nullptr;
    Engine::UIImage* kindIcon = nullptr;
    // The icon each image shows, so that a refresh loads it only when it changes.
    std::map<const Engine::UIImage*, std::string> shownIcons;
    Engine::UIText* emptyVisual = nullptr;
    Engine::UIImage* lifeGaugeBorder = nullptr;
    Engine::UIImage* lifeGauge = nullptr;
    Engine::UIImage* loadingBar = nullptr;
    Engine::UIText* weaponTimerText = nullptr;
    Engine::UIImage* cannotActOverlay = nullptr;
};

}  // namespace Velmora::Fight
