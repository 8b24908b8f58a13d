/*
 * Reads a rig's layout from its template's fields, builds the top view on the same game object and
 * passes the fight's calls on to it. The view is built once, at the first call that needs it, from
 * the layout as it stands then, so the fields have to be read before that. Initialising, dying and
 * showing damage all go through that step, so none of them needs the view to exist beforehand.
 */
#include "6_screens/battleship/BattleshipTopVizRig.h"

#include "6_screens/battleship/DyingExplosionController.h"
#include "6_screens/battleship/FinalDeathExplosion.h"
#include "6_screens/battleship/OnClosingDoors.h"
#include "6_screens/battleship/OnOpeningDoors.h"
#include "6_screens/fight/view/BattleshipModuleDestruction.h"

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight {

void BattleshipTopVizRig::Register() {
    Engine::ComponentRegistry::Register<BattleshipTopVizRig>("BattleshipTopVizRig");
    FinalDeathExplosion::Register();
    BattleshipModuleDestruction::Register();
    DyingExplosionController::Register();
    OnOpeningDoors::Register();
    OnClosingDoors::Register();
}

void BattleshipTopVizRig::Read(Engine::FieldReader& _fields) {
    _fields.Read("modules", layout.modules);
    _fields.Read("extraWeaponModuleHolders", layout.extraWeaponModuleHolders);
    _fields.Read("finalDeathExplosionPrefabId", layout.finalDeathExplosionPrefabId);
    _fields.Read("finalDeathExplosionAnchor", layout.finalDeathExplosionAnchor);
    _fields.Read("finalDeathExplosionScale", layout.finalDeathExplosionScale);
    _fields.Read("deathAnimation", layout.deathAnimation);
    // A count of 0 or -3 is reported and raised to 1, so the view is built with at least one
    // module.
    if (layout.modules < 1) {
        _fields.Report("modules must be at least 1");
        layout.modules = 1;
    }
    if (layout.extraWeaponModuleHolders < 0) {
        _fields.Report("extraWeaponModuleHolders cannot be negative");
        layout.extraWeaponModuleHolders = 0;
    }
    // A value that is not an array leaves the door list as it was; an array replaces the whole
    // list, and an empty one gives no doors.
    if (const auto* doors = _fields.Raw("doorsOnModule")) {
        if (!doors->is_array()) {
            _fields.Report("doorsOnModule must be an array of booleans");
            return;
        }
        layout.doorsOnModule.clear();
        for (const auto& door : *doors) {
            // A bad entry is dropped, not replaced, so later doors move up: [true, 3, false] gives
            // two doors.
            if (!door.is_boolean()) {
                _fields.Report("doorsOnModule must be an array of booleans");
                continue;
            }
            layout.doorsOnModule.push_back(door.get<bool>());
        }
    }
}

BattleshipTopViz& BattleshipTopVizRig::EnsureBuilt() {
    if (topViz == nullptr) {
        // The copy constructor carries over the layout but not this pointer, so a copied rig first
        // looks for a view on its own object.
        topViz = gameObject().GetComponent<BattleshipTopViz>();
        if (topViz == nullptr) topViz = &gameObject().AddComponent<BattleshipTopViz>();
        topViz->Build(layout);
    }
    return *topViz;
}

void BattleshipTopVizRig::Init(PlayerStatus::BattleshipState& _state,
                               const BattleshipCosmeticsDefinition& _cosmetics) {
    EnsureBuilt().Init(_state.shared_from_this(), _cosmetics.FactionColor());
}

void BattleshipTopVizRig::Die() {
    BattleshipTopViz& viz = EnsureBuilt();
    // A view that is not shown cannot play the modules blowing up one by one: it breaks them at once.
    if (!viz.IsActiveAndEnabled()) {
        viz.SetVariantTo("destroyed");
        return;
    }
    viz.Die();
}

void BattleshipTopVizRig::DisplayAsDamaged() {
    EnsureBuilt().DisplayAsDamaged();
}

}  // namespace Velmora::Fight
