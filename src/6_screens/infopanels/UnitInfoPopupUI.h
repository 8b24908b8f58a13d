#pragma once

#include "6_screens/infopanels/InfoSubject.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/ui/PopupUI.h"
#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"
#include "6_screens/fight/view/IMovableUnitInfoPopup.h"

#include <memory>

namespace Velmora::Engine {
class UIImage;
}
namespace Velmora::Fight {
class AbstractDeployable;
class CriticalEffect;
class ISelectable;
}  // namespace Velmora::Fight

namespace Velmora::InfoPanels {

class AdditionnalInfoUI;
class AuxiliarySystemInfoUI;
class BossSuperPowerInfoUI;
class CriticalInfoPanelUI;
class DefaultInfoUI;
class OfficerInfoUI;
class SquadronInfoUI;
class WeaponInfoUI;

// The one popup that describes what the player hovers, taps or selects: a squadron, a battleship
// weapon, a critical effect or anything that describes itself. It holds one block per kind, shows
// exactly the block that fits, tints its frame with the colours of the object's side and grows
// taller when the shown block's text runs long. It is also the fight's side popups (opened by the
// unit panel), the movable popup that follows a hovered unit, and the HUD's popup.
class UnitInfoPopupUI : public UI::PopupUI,
                        public Fight::IUnitInfoPopupUI,
                        public Fight::IMovableUnitInfoPopup,
                        public Fight::IHudInfoPopup {
public:
    static constexpr float WIDTH = 300.0f;
    // The room a popup shown beside a widget keeps to the bottom of the screen.
    static constexpr float SCREEN_MARGIN = 8.0f;
    // Where a fixed popup moves when the asteroid-field block shows under the squadron's.
    static constexpr float ADDITIONAL_INFO_Y = -28.0f;
    static constexpr float ADDITIONAL_INFO_HEIGHT = 90.0f;

    UnitInfoPopupUI() = default;
    UnitInfoPopupUI(const UnitInfoPopupUI& _other)
        : PopupUI(_other),
          refreshColors(_other.refreshColors),
          shouldResizeIfNeeded(_other.shouldResizeIfNeeded),
          normalSizeY(_other.normalSizeY),
          bigSizeY(_other.bigSizeY) {}
    ~UnitInfoPopupUI() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<UnitInfoPopupUI>(*this);
    }

    // A popup on `_parent` (a canvas object): its fading group, frame and blocks, hidden.
    static UnitInfoPopupUI& Create(Engine::GameObject& _parent, std::string _name, bool _fixed,
                                   Engine::Vector2 _anchor);

    bool refreshColors = true;
    bool shouldResizeIfNeeded = false;
    float normalSizeY = 260.0f;
    float bigSizeY = 300.0f;

    // The forced side when one is set, else the shown object's side, else none.
    PlayerStatus::Team Team() const;
    void SetTeamOverride(PlayerStatus::Team _team) { teamOverwrite = _team; }
    bool IsLinkedTo(const void* _identity) const;
    // Shows the object; a null subject leaves every block off and keeps the popup as it is.
    void Fill(const InfoSubject& _subject);
    using PopupUI::Hide;
    void Hide(float _duration) override;
    // One step of "back": closes an inner panel first (false), else hides the popup (true).
    bool GoBack();
    void GoBackFromInput() { (void)GoBack(); }
    void SetAbilitiesVisibility(bool _visible);
    // Forces the officer card's skills shown or hidden.
    void SetSkillsVisibility(bool _visible);
    void RefreshColors();
    // Asks for the height to be adapted to the shown block once the frame's layout is done.
    void RefreshSizeAtEndOfFrame();

    SquadronInfoUI* Squadron() const { return squadronInfoUI; }
    WeaponInfoUI* Weapon() const { return weaponInfoUI; }
    OfficerInfoUI* Officer() const { return officerInfoUI; }
    BossSuperPowerInfoUI* BossSuperPower() const { return bossSuperPowerInfoUI; }
    DefaultInfoUI* Default() const { return defaultInfoUI; }
    AdditionnalInfoUI* Additionnal() const { return additionnalInfoUI; }
    CriticalInfoPanelUI* Critical() const { return criticalInfoUI; }
    AuxiliarySystemInfoUI* AuxiliarySystem() const { return auxSystemInfoUI; }
    Engine::UIImage* Background() const { return background; }
    Engine::UIImage* Border() const { return border; }
    const InfoSubject& LinkedObject() const { return linkedObject; }
    bool Shown() const;

    // Shows the object beside a widget (see BesideX), its top level with the widget's and kept on
    // the screen, or at the fixed anchor for a fixed popup. `_around` is the panel that holds the
    // widget (a shop's lists), which the popup keeps clear of where the screen has room.
    // `_bottomClearance` is the room kept free over the screen's bottom edge (controls standing
    // there), at least SCREEN_MARGIN.
    void ShowBesideWidget(const InfoSubject& _subject, const Engine::RectTransform& _from,
                          const Engine::RectTransform* _around = nullptr, float _bottomClearance = 0.0f);

    // A left and a right edge along the canvas's width.
    struct Span {
        float left = 0.0f;
        float right = 0.0f;
    };
    // Where the left edge of a popup `_width` wide goes beside `_widget` on a canvas
    // `_canvasWidth` wide, keeping GAP to what it passes and to the canvas's edges: right of
    // `_around` (the panel holding the widget), else left of it; where neither side has room,
    // right of the widget, else left of it, so it never covers what is pointed at (which would take
    // the hover away); at the canvas's left edge when nothing fits.
    static float BesideX(float _width, float _canvasWidth, Span _widget, const Span* _around);
    static constexpr float GAP = 8.0f;
    // Shows the object with the popup placed at an anchored position.
    void ShowAt(const InfoSubject& _subject, Engine::Vector2 _anchoredPosition);

    // The unit panel's side popups.
    void ShowFor(Fight::ISelectable& _object) override;
    void Hide() override { Hide(-1.0f); }
    bool IsShownOrShowing() const override;
    Engine::Event<>& OnHidden() override { return onHidden; }
    void NextStatusFromInput() override;
    bool HasStatusItems() const override;
    // The movable popup.
    void ShowFor(Fight::HexCellObject& _unit, Engine::Transform& _anchor) override;
    bool IsLinkedTo(const Fight::HexCellObject& _unit) const override {
        return IsLinkedTo(static_cast<const void*>(&_unit));
    }
    // The HUD's popup.
    void ShowDeployable(const std::shared_ptr<Fight::AbstractDeployable>& _deployable,
                        const Engine::RectTransform& _from, Engine::GameObject* _anchor) override;
    void ShowCritical(const std::shared_ptr<Fight::CriticalEffect>& _effect,
                      const Engine::RectTransform& _from, Engine::GameObject* _anchor) override;
    void ShowInfo(const std::string& _title, const std::string& _info,
                  std::shared_ptr<const Engine::Sprite> _icon, const Engine::RectTransform& _from,
                  Engine::GameObject* _anchor) override;
    const Fight::AbstractDeployable* ShownDeployable() const override { return shownDeployable; }

    // The subject a fight object is shown as: a battlefield squadron through its deployed squadron
    // when it has one, a deployed object through itself.
    static InfoSubject SubjectFor(Fight::HexCellObject& _unit);
    static InfoSubject SubjectFor(Fight::ISelectable& _object);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Build();
    void DeactivateEveryPopupUIExcept(const InfoSubject& _subject);
    void FillSquadron(ISquadron& _squadron, Fight::HexCellObject* _unit);
    void ApplySize();
    // Moves the popup up so that its bottom stays SCREEN_MARGIN (or the clearance asked for by the
    // widget it is shown beside) above the screen's.
    void KeepAboveTheBottom();
    // Shows in its channel, placed beside `_from` (a widget's rectangle, held by `_around`) or at
    // the fixed anchor, `_bottomClearance` (at least SCREEN_MARGIN) free over the screen's bottom.
    void ShowBeside(const Engine::RectTransform* _from, const Engine::RectTransform* _around = nullptr,
                    float _bottomClearance = 0.0f);

    Engine::UIImage* background = nullptr;
    Engine::UIImage* border = nullptr;
    WeaponInfoUI* weaponInfoUI = nullptr;
    OfficerInfoUI* officerInfoUI = nullptr;
    SquadronInfoUI* squadronInfoUI = nullptr;
    CriticalInfoPanelUI* criticalInfoUI = nullptr;
    AuxiliarySystemInfoUI* auxSystemInfoUI = nullptr;
    BossSuperPowerInfoUI* bossSuperPowerInfoUI = nullptr;
    DefaultInfoUI* defaultInfoUI = nullptr;
    AdditionnalInfoUI* additionnalInfoUI = nullptr;
    InfoSubject linkedObject;
    PlayerStatus::Team teamOverwrite = PlayerStatus::Team::none;
    bool squadronUIDisplayed = false;
    bool defaultUIDisplayed = false;
    bool additionnalUIDisplayed = false;
    bool resizePending = false;
    bool wasShown = false;
    // The room the shown popup keeps free over the screen's bottom edge (ShowBesideWidget).
    float bottomClearance = SCREEN_MARGIN;
    const Fight::AbstractDeployable* shownDeployable = nullptr;
    std::shared_ptr<Tools::IWithInfo> shownInfo;
    Engine::Event<> onHidden;
};

}  // namespace Velmora::InfoPanels
