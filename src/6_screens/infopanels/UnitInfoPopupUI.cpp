/*
 * Shows one subject at a time in a popup that holds one block for each kind of subject, and places
 * it beside the widget that asked for it. The functions that take a subject record their source
 * and call Fill, which builds the blocks once, links the subject, fills the matching block and
 * sets the colours; the popup is then positioned and shown. The link drives the rest: the team and
 * colours are read from it, Update closes the popup once the linked object is gone, and Fill
 * clears it when there is nothing to show. Hide detaches the blocks that Fill marked as displayed.
 * The new height is applied later, in LateUpdate.
 */
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "1_foundation/definitions/SquadronDefinition.h"

#include "6_screens/infopanels/AuxiliarySystemInfoUI.h"
#include "6_screens/infopanels/BossSuperPowerInfoUI.h"
#include "6_screens/infopanels/CriticalInfoPanelUI.h"
#include "6_screens/infopanels/DefaultInfoUI.h"
#include "6_screens/infopanels/OfficerInfoUI.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoStatusBar.h"
#include "6_screens/infopanels/WeaponInfoUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace Velmora::InfoPanels {

using PlayerStatus::Team;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// What a title and a text describe, for the HUD's plain info popups.
class PlainInfo : public Tools::IWithInfo {
public:
    PlainInfo(std::string _name, std::string _info) : name(std::move(_name)), info(std::move(_info)) {}
    std::string Name() const override { return name; }
    std::string Info() const override { return info; }

private:
    std::string name;
    std::string info;
};

// Accepts a block that was not built yet, and calls SetActive only on a real change, so refilling
// with the same kind of subject does not toggle its block.
template <class T>
void SetActiveIfNeeded(T* _block, bool _active) {
    if (_block != nullptr && _block->gameObject().ActiveSelf() != _active)
        _block->gameObject().SetActive(_active);
}

}  // namespace

UnitInfoPopupUI::~UnitInfoPopupUI() = default;

UnitInfoPopupUI& UnitInfoPopupUI::Create(Engine::GameObject& _parent, std::string _name, bool _fixed,
                                         Engine::Vector2 _anchor) {
    // Anchored and pivoted at the parent's top-left corner, which the placement code relies on: x
    // grows to the right and y is negative downwards. The height of 260 holds only until ApplySize
    // sets one.
    Engine::GameObject& object =
        WidgetKit::Rect(_parent, std::move(_name), {0, 1}, {0, 1}, {WIDTH, 260.0f}, _anchor, {0, 1});
    auto& group = object.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.15f;
    auto& popup = object.AddComponent<UnitInfoPopupUI>();
    popup.fixedPosition = _fixed;
    popup.fixedAnchor = _anchor;
    popup.Build();
    return popup;
}

void UnitInfoPopupUI::Build() {
    // The squadron block stands for all of them, so repeated calls cost nothing. Fill calls this
    // too, which lets a popup work without Create.
    if (squadronInfoUI != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::PopupFrame(root, background, border);
    weaponInfoUI = &WidgetKit::Fill(root, "WeaponInfo").AddComponent<WeaponInfoUI>();
    weaponInfoUI->Build(WIDTH);
    officerInfoUI = &WidgetKit::Fill(root, "OfficerInfo").AddComponent<OfficerInfoUI>();
    officerInfoUI->Build(WIDTH);
    squadronInfoUI = &WidgetKit::Fill(root, "SquadronInfo").AddComponent<SquadronInfoUI>();
    squadronInfoUI->Build(WIDTH);
    criticalInfoUI = &WidgetKit::Fill(root, "CriticalInfo").AddComponent<CriticalInfoPanelUI>();
    criticalInfoUI->Build(WIDTH);
    auxSystemInfoUI = &WidgetKit::Fill(root, "AuxiliarySystemInfo").AddComponent<AuxiliarySystemInfoUI>();
    auxSystemInfoUI->Build(WIDTH);
    bossSuperPowerInfoUI = &WidgetKit::Fill(root, "BossSuperPowerInfo").AddComponent<BossSuperPowerInfoUI>();
    bossSuperPowerInfoUI->Build(WIDTH);
    defaultInfoUI = &WidgetKit::Fill(root, "DefaultInfo").AddComponent<DefaultInfoUI>();
    defaultInfoUI->Build(WIDTH);
    // Under the popup's frame, framed like it.
    Engine::GameObject& additional = WidgetKit::Rect(root, "AdditionnalInfo", {0, 0}, {1, 0},
                                                     {0, ADDITIONAL_INFO_HEIGHT}, {0, 4}, {0.5f, 1});
    // The frame is drawn in the border colour and covered by a panel inset by 1, which leaves a
    // thin rim.
    WidgetKit::Image(additional, Palette::BORDER);
    WidgetKit::Image(WidgetKit::Fill(additional, "Background", 1.0f), Palette::PANEL);
    // The block sits inside the frame's "Content", so showing or hiding it means switching its
    // parent; the content object itself stays active.
    additionnalInfoUI = &WidgetKit::Fill(additional, "Content").AddComponent<AdditionnalInfoUI>();
    additionnalInfoUI->Build(WIDTH);
    // Everything starts hidden, and Fill activates what its subject needs. For the additional
    // block the frame is switched off, not its content.
    for (Engine::GameObject* block :
         {&weaponInfoUI->gameObject(), &officerInfoUI->gameObject(), &squadronInfoUI->gameObject(),
          &criticalInfoUI->gameObject(), &auxSystemInfoUI->gameObject(), &bossSuperPowerInfoUI->gameObject(),
          &defaultInfoUI->gameObject(), &additional})
        block->SetActive(false);
}

Team UnitInfoPopupUI::Team() const {
    // The overwrite wins even when nothing is linked. After it, the liveness test has to come
    // before any of the linked pointers is read.
    if (teamOverwrite != Team::none) return teamOverwrite;
    if (!linkedObject.Alive()) return Team::none;
    if (linkedObject.teamed != nullptr) return linkedObject.teamed->Team();
    if (linkedObject.unit != nullptr) return linkedObject.unit->Team();
    if (linkedObject.deployable != nullptr) return linkedObject.deployable->DeployableTeam();
    return Team::none;
}

// A unit may be linked through its dock, whose identity differs from the unit's, so the unit's
// address is accepted as well. The null test keeps a subject without a unit from matching a null
// argument.
bool UnitInfoPopupUI::IsLinkedTo(const void* _identity) const {
    return _identity != nullptr && linkedObject.Alive() &&
           (linkedObject.Identity() == _identity || linkedObject.unit == _identity);
}

// A popup that is fading out already counts as not shown. The cast is there because this const
// query goes through the group manager's accessor.
bool UnitInfoPopupUI::Shown() const {
    auto* self = const_cast<UnitInfoPopupUI*>(this);
    UI::UIGroupManager* group = self->UiGroupManager();
    return group != nullptr && !group->IsHiddenOrHidding();
}

bool UnitInfoPopupUI::IsShownOrShowing() const {
    return Shown();
}

void UnitInfoPopupUI::DeactivateEveryPopupUIExcept(const InfoSubject& _subject) {
    SetActiveIfNeeded(weaponInfoUI, _subject.weapon != nullptr);
    SetActiveIfNeeded(officerInfoUI, _subject.officer != nullptr);
    SetActiveIfNeeded(squadronInfoUI, _subject.squadron != nullptr);
    SetActiveIfNeeded(criticalInfoUI, _subject.critical != nullptr);
    SetActiveIfNeeded(auxSystemInfoUI, _subject.auxiliarySystem != nullptr);
    SetActiveIfNeeded(bossSuperPowerInfoUI, _subject.bossSuperPower != nullptr);
    SetActiveIfNeeded(defaultInfoUI, _subject.withInfo != nullptr);
    if (additionnalInfoUI != nullptr) {
        // The additional frame is switched off for every subject; FillSquadron switches it on
        // again when the squadron has an asteroid field.
        Engine::GameObject* frame = additionnalInfoUI->gameObject().Parent();
        if (frame != nullptr && frame->ActiveSelf()) frame->SetActive(false);
    }
}

void UnitInfoPopupUI::Fill(const InfoSubject& _subject) {
    Build();
    // Must come before Team(), which reads the linked object.
    linkedObject = _subject;
    DeactivateEveryPopupUIExcept(_subject);
    squadronUIDisplayed = false;
    defaultUIDisplayed = false;
    additionnalUIDisplayed = false;
    const PlayerStatus::Team team = Team();
    // The order of these tests is a priority: when several fields of a subject are set, only the
    // first match is attached.
    if (_subject.weapon != nullptr) {
        weaponInfoUI->RefreshColor(team);
        weaponInfoUI->AttachTo(*_subject.weapon, _subject.deployableWeapon);
        SetActiveIfNeeded(weaponInfoUI, true);
    } else if (_subject.officer != nullptr) {
        officerInfoUI->RefreshColor(team);
        officerInfoUI->AttachTo(*_subject.officer, team);
        SetActiveIfNeeded(officerInfoUI, true);
    } else if (_subject.squadron != nullptr) {
        // Tells Hide to unregister the squadron, and lets the status bar functions know that the
        // block is in use. The block itself was activated above.
        squadronUIDisplayed = true;
        squadronInfoUI->RefreshColor(team);
        FillSquadron(*_subject.squadron, _subject.unit);
    } else if (_subject.critical != nullptr) {
        criticalInfoUI->AttachTo(*_subject.critical);
        SetActiveIfNeeded(criticalInfoUI, true);
    } else if (_subject.auxiliarySystem != nullptr) {
        auxSystemInfoUI->RefreshColor(team);
        auxSystemInfoUI->AttachTo(*_subject.auxiliarySystem);
        SetActiveIfNeeded(auxSystemInfoUI, true);
    } else if (_subject.bossSuperPower != nullptr) {
        bossSuperPowerInfoUI->RefreshColor(team);
        bossSuperPowerInfoUI->AttachTo(*_subject.bossSuperPower);
        SetActiveIfNeeded(bossSuperPowerInfoUI, true);
    } else if (_subject.withInfo != nullptr) {
        defaultUIDisplayed = true;
        defaultInfoUI->RefreshColor(team);
        // The subject holds a plain pointer; locking gives the block shared ownership, or null
        // when there is no unit.
        std::shared_ptr<Fight::HexCellObject> unit =
            _subject.unit != nullptr ? _subject.unit->weak_from_this().lock() : nullptr;
        defaultInfoUI->AttachTo(*_subject.withInfo, unit);
        SetActiveIfNeeded(defaultInfoUI, true);
    } else if (!_subject.IsNull()) {
        // A battleship part is an expected case and passes silently; any other subject without a
        // block is reported with its type and address.
        if (_subject.battleshipPart == nullptr) {
            Engine::PlatformLog::Assert(
                "Unknown object to display : " + std::string(_subject.TypeName()) + " -> " +
                std::to_string(reinterpret_cast<std::uintptr_t>(_subject.Identity())));
        }
        // Nothing to show (a battleship's part is read on its room's widget): the popup stays
        // unlinked, so no caller opens it empty.
        linkedObject = {};
        Hide(-1.0f);
    }
    // A fixed popup with the additional frame under it moves to its own height on the screen but
    // keeps its x. ShowBeside leaves this position alone.
    if (additionnalUIDisplayed && fixedPosition) {
        if (Engine::RectTransform* rect = RectTransform())
            rect->SetAnchoredPosition({fixedAnchor.x, ADDITIONAL_INFO_Y});
    }
    // Comes after the branches because the last one may have cleared the link, which the colours
    // depend on.
    RefreshColors();
    RefreshSizeAtEndOfFrame();
}

void UnitInfoPopupUI::FillSquadron(ISquadron& _squadron, Fight::HexCellObject* _unit) {
    squadronInfoUI->AttachTo(_squadron);
    // The unit given by the caller wins; otherwise the squadron's own unit is used, if it has one.
    Fight::HexCellObject* unit = _unit != nullptr ? _unit : _squadron.GetHcoSquadron();
    const Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    // Outside a fight, or for a squadron not on the field, only the squadron block is shown.
    if (unit == nullptr || battlefield == nullptr) return;
    const std::shared_ptr<Fight::IHexCellObject> absorber =
        battlefield->TryGetAsteroidFieldForSquadron(*unit);
    // The lookup returns a general cell object. A null result or another kind of object ends here,
    // without the additional block.
    auto field = std::dynamic_pointer_cast<Fight::HcoAsteroidField>(absorber);
    if (field == nullptr) return;
    additionnalUIDisplayed = true;
    additionnalInfoUI->AttachTo(*field, field);
    additionnalInfoUI->gameObject().Parent()->SetActive(true);
}

void UnitInfoPopupUI::RefreshColors() {
    // With this switched off the popup keeps whatever colours it already has.
    if (!refreshColors) return;
    const ColorsConfiguration& colors = Palette::Colors();
    Engine::Color back;
    Engine::Color edge;
    if (linkedObject.critical != nullptr) {
        back = colors.CriticalDarkColor();
        // The background is made opaque whatever alpha the configured colour has.
        back.a = 1.0f;
        edge = colors.CriticalColorDefault();
    } else {
        back = PlayerStatus::TeamExtensions::GetTeamDarkBackgroundColor(Team());
        edge = PlayerStatus::TeamExtensions::GetTeamColor(Team());
    }
    if (background != nullptr) background->color = back;
    if (border != nullptr) border->color = edge;
}

// Only sets a flag that LateUpdate consumes, so several fills in one frame lead to a single
// resize.
void UnitInfoPopupUI::RefreshSizeAtEndOfFrame() {
    if (!shouldResizeIfNeeded) return;
    resizePending = true;
}

void UnitInfoPopupUI::ApplySize() {
    resizePending = false;
    // The first block found decides between the two heights; without one the normal height is
    // used. The width is left as it is.
    Fight::UnitInfoUITeamColor* first = gameObject().GetComponentInChildren<Fight::UnitInfoUITeamColor>();
    Engine::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    rect->SetSizeDelta(
        {rect->SizeDelta().x, first != nullptr && first->IsNeedingBigContainer() ? bigSizeY : normalSizeY});
    // A popup that grew beside a widget low on the screen moves up with it.
    if (!fixedPosition) KeepAboveTheBottom();
}

void UnitInfoPopupUI::KeepAboveTheBottom() {
    Engine::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    Engine::Vector2 anchored = rect->AnchoredPosition();
    // Limits how far down the top edge may lie. With a canvas 1080 high, a popup of 400 and a
    // clearance of 20 the limit is -660: a top at -900 is raised to -660, one at -100 stays.
    anchored.y = std::max(anchored.y, -(CanvasHeight() - ComputedHeight() - bottomClearance));
    rect->SetAnchoredPosition(anchored);
}

void UnitInfoPopupUI::LateUpdate() {
    if (resizePending) ApplySize();
}

void UnitInfoPopupUI::Update() {
    // The shown object went away: the popup goes with it.
    if (!linkedObject.IsNull() && !linkedObject.Alive() && Shown()) {
        linkedObject = {};
        Hide(-1.0f);
        return;
    }
    PopupUI::Update();
    const bool shown = Shown();
    // Compares with the previous frame, so onHidden is raised once per closing, as the fade-out
    // begins. A hide and a show between two updates go unnoticed.
    if (wasShown && !shown) onHidden.Raise();
    wasShown = shown;
}

// Each flag is cleared as its block is detached, so hiding twice does not detach twice. The link
// is not cleared here: IsLinkedTo can still be true for a hidden popup, and callers that care must
// ask Shown as well.
void UnitInfoPopupUI::Hide(float _duration) {
    PopupUI::Hide(_duration);
    shownDeployable = nullptr;
    if (officerInfoUI != nullptr) officerInfoUI->Detach();
    if (squadronUIDisplayed) {
        squadronUIDisplayed = false;
        squadronInfoUI->UnregisterSquadron();
    }
    if (defaultUIDisplayed) {
        defaultUIDisplayed = false;
        defaultInfoUI->RemoveListener();
    }
    if (additionnalUIDisplayed) {
        additionnalUIDisplayed = false;
        additionnalInfoUI->RemoveListener();
    }
}

// One step back closes one layer: an open description inside the block goes first and the result
// is false. True means that the popup itself was closed.
bool UnitInfoPopupUI::GoBack() {
    bool closedInner = false;
    if (squadronInfoUI != nullptr && squadronInfoUI->IsActiveAndEnabled())
        closedInner = squadronInfoUI->GoBack();
    else if (officerInfoUI != nullptr && officerInfoUI->IsActiveAndEnabled())
        closedInner = officerInfoUI->GoBack();
    if (closedInner) return false;
    Hide(-1.0f);
    return true;
}

void UnitInfoPopupUI::SetSkillsVisibility(bool _visible) {
    // Builds the blocks first, so the setting can be made before anything was shown.
    Build();
    if (officerInfoUI != nullptr) officerInfoUI->SetSkillsVisibility(_visible);
}

void UnitInfoPopupUI::SetAbilitiesVisibility(bool _visible) {
    if (squadronInfoUI != nullptr) squadronInfoUI->SetAbilitiesVisibility(_visible);
}

// Returns the popup's left edge, trying right before left and keeping GAP on both sides. Say GAP
// is 10, the canvas 1000 wide and the popup 300: for a widget from 600 to 750 the right side would
// need 1070, so it goes left, to 600 - 10 - 300 = 290.
float UnitInfoPopupUI::BesideX(float _width, float _canvasWidth, Span _widget, const Span* _around) {
    const auto fitsRightOf = [&](float _edge) { return _edge + GAP + _width + GAP <= _canvasWidth; };
    const auto fitsLeftOf = [&](float _edge) { return _edge - GAP - _width - GAP >= 0.0f; };
    // The surrounding area is tried first so that the popup covers none of it; if neither side has
    // room, only the widget itself is kept clear.
    if (_around != nullptr) {
        if (fitsRightOf(_around->right)) return _around->right + GAP;
        if (fitsLeftOf(_around->left)) return _around->left - GAP - _width;
    }
    if (fitsRightOf(_widget.right)) return _widget.right + GAP;
    if (fitsLeftOf(_widget.left)) return _widget.left - GAP - _width;
    // Neither side fits, so staying on the canvas matters more than leaving the widget visible.
    // With the same numbers a widget from 200 to 800 gives min(810, 700) = 700, which overlaps it.
    return std::max(0.0f, std::min(_widget.right + GAP, _canvasWidth - _width));
}

void UnitInfoPopupUI::ShowBeside(const Engine::RectTransform* _from, const Engine::RectTransform* _around,
                                 float _bottomClearance) {
    // Kept in a member because ApplySize needs it again when the height changes after showing.
    bottomClearance = std::max(SCREEN_MARGIN, _bottomClearance);
    Engine::RectTransform* rect = RectTransform();
    // A movable popup without a widget to open beside keeps the position it has.
    if (rect != nullptr && !fixedPosition && _from != nullptr) {
        // The popup's pivot is its top-left corner: placed on a corner, its anchored position is
        // that corner in the canvas's coordinates.
        const auto spanOf = [rect](const Engine::RectTransform& _widget, float& _top) {
            std::array<Engine::Vector3, 4> corners;
            _widget.GetWorldCorners(corners);
            // The popup itself serves as the measuring tool: it is moved onto each corner and its
            // anchored position read back. This leaves it misplaced until the final position is
            // set below.
            rect->SetPosition(corners[1]);
            const Engine::Vector2 topLeft = rect->AnchoredPosition();
            rect->SetPosition(corners[2]);
            _top = topLeft.y;
            return Span{topLeft.x, rect->AnchoredPosition().x};
        };
        float top = 0.0f;
        float aroundTop = 0.0f;
        const Span widget = spanOf(*_from, top);
        Span around;
        if (_around != nullptr) around = spanOf(*_around, aroundTop);
        const float x =
            BesideX(ComputedWidth(), CanvasWidth(), widget, _around != nullptr ? &around : nullptr);
        // The popup's top lines up with the widget's, but stays at least the margin below the
        // canvas's upper edge.
        rect->SetAnchoredPosition({x, std::min(top, -SCREEN_MARGIN)});
        KeepAboveTheBottom();
    } else if (rect != nullptr && fixedPosition && !additionnalUIDisplayed) {
        // Brings a fixed popup back to its place after an earlier subject with an additional frame
        // had moved it.
        rect->SetAnchoredPosition(fixedAnchor);
    }
    Show();
}

void UnitInfoPopupUI::ShowBesideWidget(const InfoSubject& _subject, const Engine::RectTransform& _from,
                                       const Engine::RectTransform* _around, float _bottomClearance) {
    source = &const_cast<Engine::GameObject&>(_from.gameObject());
    Fill(_subject);
    // Fill clears the link when the subject has nothing to display, and the popup then stays
    // closed.
    if (!linkedObject.IsNull()) ShowBeside(&_from, _around, _bottomClearance);
}

void UnitInfoPopupUI::ShowAt(const InfoSubject& _subject, Engine::Vector2 _anchoredPosition) {
    source = &gameObject();
    // Resets a larger clearance left by an earlier ShowBeside, which the pending resize would
    // otherwise still apply.
    bottomClearance = SCREEN_MARGIN;
    Fill(_subject);
    if (linkedObject.IsNull()) return;
    if (Engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(_anchoredPosition);
    Show();
}

void UnitInfoPopupUI::ShowFor(Fight::ISelectable& _object) {
    source = &gameObject();
    Fill(SubjectFor(_object));
    // With no widget given, a fixed popup goes to its anchor and a movable one stays where it is.
    if (!linkedObject.IsNull()) ShowBeside(nullptr);
}

void UnitInfoPopupUI::NextStatusFromInput() {
    // The flag, not just the block's existence, is tested: after Hide the status bar no longer
    // reacts to input.
    if (squadronInfoUI == nullptr || !squadronUIDisplayed) return;
    if (UnitInfoStatusBar* bar = squadronInfoUI->StatusBar()) bar->OnNextItemFromInput();
}

bool UnitInfoPopupUI::HasStatusItems() const {
    const UnitInfoStatusBar* bar =
        squadronInfoUI != nullptr && squadronUIDisplayed ? squadronInfoUI->StatusBar() : nullptr;
    return bar != nullptr && bar->HasItems();
}

void UnitInfoPopupUI::ShowFor(Fight::HexCellObject& _unit, Engine::Transform& _anchor) {
    // Sets no position here, only records the anchor and the camera. Without a current camera the
    // previous one is kept.
    source = &_anchor.gameObject();
    bottomClearance = SCREEN_MARGIN;
    if (Engine::Camera* camera = Tools::StellarSystemCamera::Current()) cameraForPositioning = camera;
    Fill(SubjectFor(_unit));
    if (!linkedObject.IsNull() && linkedObject.Alive()) Show();
}

void UnitInfoPopupUI::ShowDeployable(const std::shared_ptr<Fight::AbstractDeployable>& _deployable,
                                     const Engine::RectTransform& _from, Engine::GameObject* _anchor) {
    if (_deployable == nullptr) return;
    auto* selectable = dynamic_cast<Fight::ISelectable*>(_deployable.get());
    // The anchor replaces only the recorded source; the popup is still placed beside `_from`.
    source = _anchor != nullptr ? _anchor : &_from.gameObject();
    Fill(selectable != nullptr ? SubjectFor(*selectable) : InfoSubject::Of(_deployable));
    // Set after Fill, because Fill may call Hide, which resets it.
    shownDeployable = _deployable.get();
    ShowBeside(&_from);
}

void UnitInfoPopupUI::ShowCritical(const std::shared_ptr<Fight::CriticalEffect>& _effect,
                                   const Engine::RectTransform& _from, Engine::GameObject* _anchor) {
    if (_effect == nullptr) return;
    source = _anchor != nullptr ? _anchor : &_from.gameObject();
    // Held weakly: a critical that ends while it is shown takes the popup with it.
    Fill(InfoSubject::Of(_effect));
    shownDeployable = nullptr;
    ShowBeside(&_from);
}

void UnitInfoPopupUI::ShowInfo(const std::string& _title, const std::string& _info,
                               std::shared_ptr<const Engine::Sprite>, const Engine::RectTransform& _from,
                               Engine::GameObject* _anchor) {
    source = _anchor != nullptr ? _anchor : &_from.gameObject();
    // The member owns the text, which therefore outlives this call and lasts until the next
    // ShowInfo replaces it. The sprite argument is not used.
    shownInfo = std::make_shared<PlainInfo>(_title, _info);
    Fill(InfoSubject::Of(shownInfo));
    ShowBeside(&_from);
}

// Prefers the dock a squadron was launched from over the bare unit. Both sides' docks are searched
// for the one whose unit is this very object; a missing battlefield, side or list just skips that
// side.
InfoSubject UnitInfoPopupUI::SubjectFor(Fight::HexCellObject& _unit) {
    if (auto* squadron = dynamic_cast<Fight::HcoSquadron*>(&_unit)) {
        const Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
        for (const PlayerStatus::Team team : {Team::player, Team::enemy}) {
            PlayerStatus::IBattleshipStateForFight* side =
                battlefield != nullptr ? battlefield->GetBattleship(team) : nullptr;
            const auto* deployables =
                side != nullptr ? side->BattleshipState().DeployableSquadrons() : nullptr;
            if (deployables == nullptr) continue;
            for (const auto& deployable : *deployables) {
                auto found = std::dynamic_pointer_cast<Fight::DeployableSquadron>(deployable);
                if (found != nullptr && found->Unit().get() == squadron) {
                    InfoSubject subject = InfoSubject::Of(found);
                    // Links the unit along with its dock, so IsLinkedTo recognises it and
                    // FillSquadron looks for an asteroid field around this unit.
                    subject.unit = &_unit;
                    return subject;
                }
            }
        }
        // A squadron the fight placed without a dock (its opening line, its reinforcements) is
        // described by its definition, on its own side.
        if (const Fight::SquadronDefinition* definition = squadron->SquadronDef()) {
            InfoSubject subject = InfoSubject::Of(_unit.shared_from_this());
            // The subject is still the unit itself; setting the squadron field is what makes Fill
            // choose the squadron block.
            subject.squadron = const_cast<Fight::SquadronDefinition*>(definition);
            return subject;
        }
    }
    // Any other unit is described as itself. It must be owned by a shared_ptr, as shared_from_this
    // throws otherwise.
    return InfoSubject::Of(_unit.shared_from_this());
}

InfoSubject UnitInfoPopupUI::SubjectFor(Fight::ISelectable& _object) {
    // Tested first so that a unit on the field gets the dock search above.
    if (auto* unit = dynamic_cast<Fight::HexCellObject*>(&_object)) return SubjectFor(*unit);
    if (auto* squadron = dynamic_cast<Fight::DeployableSquadron*>(&_object))
        return InfoSubject::Of(squadron->shared_from_this());
    if (auto* weapon = dynamic_cast<Fight::DeployableWeapon*>(&_object))
        return InfoSubject::Of(weapon->shared_from_this());
    if (auto* officer = dynamic_cast<Fight::DeployableOfficer*>(&_object))
        return InfoSubject::Of(officer->shared_from_this());
    // An unknown kind gives a null subject. Fill shows no block for it and raises no assertion,
    // and ShowFor then leaves the popup closed.
    return {};
}

}  // namespace Velmora::InfoPanels
