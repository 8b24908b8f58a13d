/*
 * Builds a battleship's top view from data and passes the fight's calls on to it. Read fills the
 * layout, and EnsureBuilt later turns it into a view on the same game object, the first time one
 * is needed. Because the layout is used just once, it has to be read before Init, Die or
 * DisplayAsDamaged is called; later changes to it do not reach a built view.
 */
#include "fight/hud/BattleshipTopVizRig.h"

#include "fight/hud/DyingExplosionController.h"
#include "fight/hud/FinalDeathExplosion.h"
#include "fight/hud/OnClosingDoors.h"
#include "fight/hud/OnOpeningDoors.h"
#include "fight/view/BattleshipModuleDestruction.h"

#include "definitions/BattleshipCosmeticsDefinition.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "playerstatus/BattleshipState.h"

namespace Velmora::Fight {

// Also registers the explosion, destruction and door components, so one call at start-up covers
// the rig and these parts.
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
    // Out-of-range numbers are reported and then replaced, so loading goes on with a usable
    // layout: 0 or -3 modules become 1.
    if (layout.modules < 1) {
        _fields.Report("modules must be at least 1");
        layout.modules = 1;
    }
    if (layout.extraWeaponModuleHolders < 0) {
        _fields.Report("extraWeaponModuleHolders cannot be negative");
        layout.extraWeaponModuleHolders = 0;
    }
    // When the field is absent or is not an array, the door list keeps the content it had.
    if (const auto* doors = _fields.Raw("doorsOnModule")) {
        if (!doors->is_array()) {
            _fields.Report("doorsOnModule must be an array of booleans");
            return;
        }
        layout.doorsOnModule.clear();
        for (const auto& door : *doors) {
            if (!door.is_boolean()) {
                _fields.Report("doorsOnModule must be an array of booleans");
                // A wrong entry is reported and adds nothing: true, 1, false yields the two
                // entries true and false.
                continue;
            }
            layout.doorsOnModule.push_back(door.get<bool>());
        }
    }
}

BattleshipTopViz& BattleshipTopVizRig::EnsureBuilt() {
    if (topViz == nullptr) {
        // A view already on the object is reused rather than doubled, but it is still built from
        // this layout. The cached pointer then keeps Build from running again.
        topViz = gameObject().GetComponent<BattleshipTopViz>();
        if (topViz == nullptr) topViz = &gameObject().AddComponent<BattleshipTopViz>();
        topViz->Build(layout);
    }
    return *topViz;
}

void BattleshipTopVizRig::Init(PlayerStatus::BattleshipState& _state,
                               const BattleshipCosmeticsDefinition& _cosmetics) {
    // shared_from_this requires the state to be owned by a shared_ptr already; a state on the
    // stack would throw.
    EnsureBuilt().Init(_state.shared_from_this(), _cosmetics.FactionColor());
}

void BattleshipTopVizRig::Die() {
    // Dying builds the view if nothing has done so yet, so Init is not required first.
    BattleshipTopViz& viz = EnsureBuilt();
    // A view that is not shown cannot play the modules blowing up one by one: it breaks them at once.
    if (!viz.IsActiveAndEnabled()) {
        viz.SetVariantTo("destroyed");
        return;
    }
    viz.Die();
}

void BattleshipTopVizRig::DisplayAsDamaged() { EnsureBuilt().DisplayAsDamaged(); }

}  // namespace Velmora::Fight
