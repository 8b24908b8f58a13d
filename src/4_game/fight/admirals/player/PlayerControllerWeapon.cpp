/*
 * Lets the player aim a selected deployable weapon and fire it, through callbacks of a state
 * machine. Entering target selection draws the impact area and listens for clicks; a left click on
 * a cell stores that cell and sends an event, and the acknowledged callbacks read it back to fire.
 * When IsStandalone() holds the shot goes out on entry, otherwise from an update in a later frame.
 * Target selection and the hover preview draw with the same two gabarit views, so hiding them
 * depends on what is selected.
 */
#include "4_game/fight/admirals/player/PlayerController.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IBattleshipWeaponExt.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/MouseFeedback.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

// Null when the weapon has no target, and also when its target is something other than a hex cell.
HexCell* TargetCellOf(const DeployableWeapon& _weapon) {
    return dynamic_cast<HexCell*>(_weapon.GetWeapon().CurrentTarget().get());
}

}  // namespace

// Shapes and shows the impact area and, for a teleporting weapon, the ring of destinations. It
// does not place them: callers centre a view afterwards. Without a battlefield or an area view it
// returns early, so the ring is not drawn either.
void PlayerController::InitWeaponGabarit(DeployableWeapon& _weapon) {
    Battlefield* battlefield = Battlefield::Instance();
    IHexGabaritUI* area = battlefield != nullptr ? battleshipWeaponGabarit.Get() : nullptr;
    if (area == nullptr) return;
    HexGrid* grid = &battlefield->Grid();
    auto projectile = std::make_shared<const ProjectileData>(_weapon.GetWeapon().Data());
    // Drops coordinates that lie off the grid or under a part of the player's own battleship, so
    // the area does not mark them.
    const HexGabarit impact = _weapon.GetWeapon().Gabarit().CloneWithFilter([grid](Coords _coords) {
        HexCell* cell = grid->GetCellAt(_coords);
        return cell != nullptr && !cell->HasBattleshipPart(Team::player);
    });
    IHexGabaritUI::CellLabelGetter labels;
    if (projectile->damages > 0.0f && _weapon.GetDefinition() != nullptr) {
        // The damage text is fetched once and captured, so each labelled cell shows the same text
        // until the next Init. With zero damage or no definition the getter stays empty.
        labels = [text = IBattleshipWeaponExt::EGetDamageText(_weapon.WeaponState(), false)](const HexCell&) {
            return text;
        };
    }
    const HexCellUIState cellState =
        _weapon.HasPersistantDamage() ? HexCellUIState::PersistantBSWeapon : HexCellUIState::StandardBSWeapon;
    area->Init(*grid, impact, cellState, true, std::move(labels), {}, true);
    area->AssociateToProjectile(projectile);
    area->Show();

    const int distance = projectile->weaponHcoData.teleportDistance;
    IHexGabaritUI* ring = battleshipDesinationWeaponGabarit.Get();
    // A distance below 1 means there is no ring to draw.
    if (distance < 1 || ring == nullptr) return;
    // The outer range is never smaller than the inner one: distance 2 with a maximum of 0 gives 2,
    // a ring one step wide.
    const int outer = std::clamp(std::max(projectile->weaponHcoData.teleportDistanceMax, distance), 0,
                                 HexGabarit::MAX_NEIGHBOUR_RANGE);
    // The ring is the outer shape minus the shape one step inside the minimum distance. With
    // distance 2 and outer range 4, the shape for range 1 is cut out of the shape for range 4.
    // Cells that are blocking or hold a battleship part are then filtered out.
    const HexGabarit ringShape = HexGabarit::GetNeighbourGabaritForRange(outer)
                                     .Substract(HexGabarit::GetNeighbourGabaritForRange(
                                         std::min(distance - 1, HexGabarit::MAX_NEIGHBOUR_RANGE)))
                                     .CloneWithFilter([grid](Coords _coords) {
                                         HexCell* cell = grid->GetCellAt(_coords);
                                         return cell != nullptr && !cell->HasBattleshipPart(Team::player) &&
                                                !cell->HasBattleshipPart(Team::enemy) &&
                                                !cell->HasBattleshipPart(Team::all) && !cell->IsBlocking();
                                     });
    ring->Init(*grid, ringShape, HexCellUIState::Teleport, true, nullptr, {}, true);
    ring->Show();
}

void PlayerController::SelectWeaponTarget(IHexCellUI* _cellUI) {
    // Stored before the event is sent, so that a state entered because of it already finds the
    // target.
    targetCellUI = _cellUI;
    SendFsmEvent(PlayerControllerEvent::weaponTargetSelected);
}

void PlayerController::HideWeaponGabarits() {
    if (IHexGabaritUI* area = battleshipWeaponGabarit.Get()) area->Hide();
    if (IHexGabaritUI* ring = battleshipDesinationWeaponGabarit.Get()) ring->Hide();
}

void PlayerController::WeaponTargetSelectingEntered(Phase, std::string_view, std::string_view) {
    Raycaster* picker = Picker();
    if (picker != nullptr) {
        // Kept in a member so that leaving the state can end it. It is made before the weapon is
        // checked, so the early return below leaves it active until then.
        weaponTargetSubscription = picker->OnSelection.Subscribe(
            [this](Raycaster::Button _button, IHexCellUI* _cell, const Raycaster::SquadronVizList& _visuals) {
                OnWeaponTargetSelectionCb(_button, _cell, _visuals);
            });
    }
    auto* weapon = dynamic_cast<DeployableWeapon*>(selectedSelectable.Get());
    // The cast also gives null when the selection is not a weapon, so this covers an empty, a
    // foreign and an unselectable selection.
    if (weapon == nullptr || !weapon->IsSelectable()) {
        SelectSelectable(nullptr, true);
        Engine::PlatformLog::Assert(
            "OnWeaponTargetSelectingEntered selectedSelectable was null or not selected. Shoul never "
            "happen ");
        return;
    }
    InitWeaponGabarit(*weapon);
    if (IHexGabaritUI* area = battleshipWeaponGabarit.Get()) {
        IHexCellUI* hovered = picker != nullptr ? picker->CurrentHoveredCell() : nullptr;
        // With no hovered cell to follow, or on mobile, the area goes to the target the weapon
        // already has.
        if (hovered == nullptr || hovered->Cell() == nullptr || Tools::PlatformOverride::IsMobile()) {
            if (HexCell* target = TargetCellOf(*weapon)) {
                area->CenterOnCoords(target->Coords());
            } else {
                // InitWeaponGabarit has just shown the area, so without a cell to centre on it
                // must be hidden again.
                area->Hide();
            }
        } else {
            area->CenterOnCoords(hovered->Cell()->Coords());
        }
    }
    previewCursor = PreviewCursor::Target;
}

void PlayerController::WeaponTargetSelectingExited(Phase, std::string_view, std::string_view) {
    weaponTargetSubscription.Reset();
    HideWeaponGabarits();
    previewCursor = PreviewCursor::Default;
    if (UI::MouseFeedback* feedback = UI::MouseFeedback::Instance()) {
        feedback->ResetDefaultCursor();
        feedback->ResetAll();
    }
}

// With a cell, right cancels, left validates and another button does nothing. Without a cell,
// whatever the button, the selection is cleared.
void PlayerController::OnWeaponTargetSelectionCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                                 const Raycaster::SquadronVizList&) {
    using Tools::Audio::WwiseEventLinkNames;
    if (_cellUI == nullptr) {
        SelectSelectable(nullptr, true);
        if (_button == Raycaster::Button::Right) {
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightUnselectPlayerAction);
            SelectSelectable(nullptr, true);
        }
        return;
    }
    if (_button == Raycaster::Button::Right) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightUnselectPlayerAction);
        SelectSelectable(nullptr, true);
    } else if (_button == Raycaster::Button::Left) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            WwiseEventLinkNames::FightValidateWeaponShotPlayerAction);
        SelectWeaponTarget(_cellUI);
    }
}

void PlayerController::WeaponTargetAcknowledged(Phase, std::string_view, std::string_view) {
    auto* weapon = dynamic_cast<DeployableWeapon*>(selectedSelectable.Get());
    if (weapon == nullptr) return;
    // Removing the weapon's earlier entry first keeps one hover subscription per weapon, however
    // often it is given a target.
    std::erase_if(weaponHoverSubscriptions, [weapon](const auto& _entry) { return _entry.first == weapon; });
    weaponHoverSubscriptions.emplace_back(
        weapon, weapon->OnHoveredChanged.Subscribe([this, weapon](auto&&...) { OnWeaponHovered(*weapon); }));
    if (IsStandalone()) {
        RememberWeaponActionIfNeeded(nullptr);
        IHexCellUI* target = targetCellUI.Get();
        // shared_from_this needs the weapon to be owned by a shared pointer already. A target view
        // that has gone is passed on as a null cell.
        TryFireWeaponAt(std::dynamic_pointer_cast<DeployableWeapon>(weapon->shared_from_this()),
                        target != nullptr ? target->Cell() : nullptr);
        SendFsmEvent(PlayerControllerEvent::WeaponTargetAcknowledgedStandalone);
        return;
    }
    CancelPendingWeaponActionIfPossible(nullptr);
    // Marks the frame of the cancellation; WeaponTargetAcknowledgedUpdated will not fire while
    // this frame lasts.
    cancelFireFrameCount = Engine::Time::FrameCount();
}

void PlayerController::WeaponTargetAcknowledgedUpdated(Phase, std::string_view, std::string_view) {
    IHexCellUI* target = targetCellUI.Get();
    if (target == nullptr || target->Cell() == nullptr) {
        Engine::PlatformLog::Assert("Target cell is null");
        return;
    }
    // If the cancellation was stamped at frame 120, an update in frame 120 stops here and one in
    // frame 121 goes on to fire.
    if (IsStandalone() || Engine::Time::FrameCount() == cancelFireFrameCount) return;
    auto* weapon = dynamic_cast<DeployableWeapon*>(selectedSelectable.Get());
    if (weapon == nullptr) {
        Engine::PlatformLog::Assert("Selected deployable weapon is null");
        return;
    }
    RememberWeaponActionIfNeeded(weapon);
    TryFireWeaponAt(std::dynamic_pointer_cast<DeployableWeapon>(weapon->shared_from_this()), target->Cell());
    SendFsmEvent(PlayerControllerEvent::WeaponTargetAcknowledgedMobile);
}

// Previews the present target of a hovered weapon; one without a target leaves the views as they
// are.
void PlayerController::OnWeaponHovered(DeployableWeapon& _weapon) {
    if (_weapon.Hovered()) {
        if (HexCell* target = TargetCellOf(_weapon)) {
            InitWeaponGabarit(_weapon);
            if (IHexGabaritUI* area = battleshipWeaponGabarit.Get()) area->CenterOnCoords(target->Coords());
            if (IHexGabaritUI* ring = battleshipDesinationWeaponGabarit.Get())
                ring->CenterOnCoords(target->Coords());
        }
        return;
    }
    // While a weapon is selected the views may be in use for aiming, so the end of a hover must
    // not hide them.
    if (dynamic_cast<DeployableWeapon*>(selectedSelectable.Get()) == nullptr) HideWeaponGabarits();
}

}  // namespace Velmora::Fight
