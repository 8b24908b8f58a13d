/*
 * Turns the JSON document of combat actions and behaviours into one in-memory library and answers
 * lookups by id. Each JSON entry is first read into a plain record, then MakeAction or the
 * behaviour constructor builds the real object from it. Actions are read before behaviours,
 * because a behaviour holds pointers to its actions, found by id while it is built. Faults are
 * gathered as text and reading goes on, so one bad entry does not cost the others. Shipped keeps
 * one library in Slot until Reset empties it, and BehavioursFor picks the list that one
 * configuration names.
 */
#include "4_game/fight/admirals/ai/AICombatLibrary.h"

#include "4_game/fight/admirals/ai/actions/DeploySupportOfficerCombatAction.h"
#include "4_game/fight/admirals/ai/actions/MoveSupportOfficerForCriticRepairCombatAction.h"
#include "4_game/fight/admirals/ai/actions/NoCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SendBackupCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SetDefenseWallCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronAttackBattleshipCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronAttackSquadronCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronCaptureCapturable.h"
#include "4_game/fight/admirals/ai/actions/SquadronDeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveAlongStaticPathCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveToAvoidBattleshipProjectile.h"
#include "4_game/fight/admirals/ai/actions/SquadronMoveToCorner.h"
#include "4_game/fight/admirals/ai/actions/SquadronSmartRanged.h"
#include "4_game/fight/admirals/ai/actions/SquadronUndeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/UnDeploySupportOfficerCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponDeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponFireAtBattleshipCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponFireAtSquadronCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponUndeployCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/Coords.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"

#include <optional>

namespace Velmora::Fight::AI {

using Actions::AICombatActionType;
using Actions::CombatActionSettings;
using Actions::SquadronActionSettings;

namespace {

// One action asset as authored: the base settings, then the settings of the classes that read them.
struct ActionRecord {
    std::string id;
    // A record whose type is never set keeps NoCombatAction, for which MakeAction builds nothing,
    // so the entry is reported instead of becoming some real action.
    AICombatActionType actionType = AICombatActionType::NoCombatAction;
    int maxExecutionCount = 0;
    float offensiveAIWeight = 0.0f;
    float defensiveAIWeight = 0.0f;
    float cautiousAIWeight = 0.0f;
    float recklessAIWeight = 0.0f;
    // Squadron actions.
    int maxPathLength = -1;
    bool onlyUndefended = false;
    int undefendedArea = 3;
    float delayNoSqAttackToAbandonDefTactics = 0.0f;
    bool allowNonFighters = false;
    int choiceFuzziness = 4;
    // Battleship attack.
    int attackOnlyIfDamagesBeforeFirstSquadron = 0;
    float attackOnlyIfTimeBeforeFirstSquadron = 0.0f;
    // Corner retreat, fixed waypoints, squadron launch, fire at the battleship.
    int cornerZoneRadius = 2;
    std::vector<Coords> waypoints;
    int maxSquadronOnBattlefield = -1;
    float minTimeBetweenDeploy = -1.0f;
    float minTimeBetweenFire = 15.0f;

    // Names each field's JSON key and hands the visitor a reference to the member, so the reader
    // fills the record in place. A field left out here keeps its default whatever the asset says.
    template <class V>
    void Visit(V& _v) {
        _v("id", id);
        _v("actionType", actionType);
        _v("maxExecutionCount", maxExecutionCount);
        _v("offensiveAIWeight", offensiveAIWeight);
        _v("defensiveAIWeight", defensiveAIWeight);
        _v("cautiousAIWeight", cautiousAIWeight);
        _v("recklessAIWeight", recklessAIWeight);
        _v("maxPathLength", maxPathLength);
        _v("onlyUndefended", onlyUndefended);
        _v("undefendedArea", undefendedArea);
        _v("delayNoSqAttackToAbandonDefTactics", delayNoSqAttackToAbandonDefTactics);
        _v("allowNonFighters", allowNonFighters);
        _v("choiceFuzziness", choiceFuzziness);
        _v("attackOnlyIfDamagesBeforeFirstSquadron", attackOnlyIfDamagesBeforeFirstSquadron);
        _v("attackOnlyIfTimeBeforeFirstSquadron", attackOnlyIfTimeBeforeFirstSquadron);
        _v("cornerZoneRadius", cornerZoneRadius);
        _v("waypoints", waypoints);
        _v("maxSquadronOnBattlefield", maxSquadronOnBattlefield);
        _v("minTimeBetweenDeploy", minTimeBetweenDeploy);
        _v("minTimeBetweenFire", minTimeBetweenFire);
    }
};

// One behaviour asset as authored.
struct BehaviourRecord {
    std::string id;
    bool enabled = true;
    Situations::CombatSituationType situationType = Situations::CombatSituationType::any;
    bool appliesToSelfObjects = true;
    FleetMemberType fleetMemberType = FleetMemberType::Battleship;
    SquadronType squadronType = SquadronType::unknown;
    float offensiveAIWeight = 0.0f;
    float defensiveAIWeight = 0.0f;
    float cautiousAIWeight = 0.0f;
    float recklessAIWeight = 0.0f;
    // Ids of entries in the 'actions' list, resolved in FromJson; their order here is the order in
    // which the behaviour receives its actions.
    std::vector<std::string> actions;

    template <class V>
    void Visit(V& _v) {
        _v("id", id);
        _v("enabled", enabled);
        _v("situationType", situationType);
        _v("appliesToSelfObjects", appliesToSelfObjects);
        _v("fleetMemberType", fleetMemberType);
        _v("squadronType", squadronType);
        _v("offensiveAIWeight", offensiveAIWeight);
        _v("defensiveAIWeight", defensiveAIWeight);
        _v("cautiousAIWeight", cautiousAIWeight);
        _v("recklessAIWeight", recklessAIWeight);
        _v("actions", actions);
    }
};

// Maps the authored type to its class and passes each class only the settings its constructor
// takes. A value authored for another type is therefore ignored without a message:
// minTimeBetweenFire reaches only WeaponFireAtBattleship, and maxSquadronOnBattlefield only
// SquadronDeploy. Returns null when the type has no class; the caller reports that.
std::shared_ptr<const Actions::AbstractCombatAction> MakeAction(const ActionRecord& _record) {
    // The settings are filled by position and the four weights are all floats, so swapping two of
    // them would still compile and give the action the wrong weights.
    const CombatActionSettings base{_record.maxExecutionCount, _record.offensiveAIWeight,
                                    _record.defensiveAIWeight, _record.cautiousAIWeight,
                                    _record.recklessAIWeight};
    SquadronActionSettings squadron;
    squadron.maxPathLength = _record.maxPathLength;
    squadron.onlyUndefended = _record.onlyUndefended;
    squadron.undefendedArea = _record.undefendedArea;
    squadron.delayNoSqAttackToAbandonDefTactics = _record.delayNoSqAttackToAbandonDefTactics;
    squadron.allowNonFighters = _record.allowNonFighters;
    squadron.choiceFuzziness = _record.choiceFuzziness;
    using namespace Actions;
    // There is no default label, so a compiler that checks switches over enums can point out a
    // type added without a case here.
    switch (_record.actionType) {
        case AICombatActionType::SquadronMoveAlongStaticPath:
            return std::make_shared<SquadronMoveAlongStaticPathCombatAction>(base, _record.waypoints);
        case AICombatActionType::SendBackup:
            return std::make_shared<SendBackupCombatAction>(base);
        case AICombatActionType::SetDefenseWall:
            return std::make_shared<SetDefenseWallCombatAction>(base, squadron);
        case AICombatActionType::SquadronAttackBattleship:
            return std::make_shared<SquadronAttackBattleshipCombatAction>(
                base, squadron,
                BattleshipAttackSettings{_record.attackOnlyIfDamagesBeforeFirstSquadron,
                                         _record.attackOnlyIfTimeBeforeFirstSquadron});
        case AICombatActionType::SquadronAttackSquadron:
            return std::make_shared<SquadronAttackSquadronCombatAction>(base, squadron);
        case AICombatActionType::SquadronSmartRanged:
            return std::make_shared<SquadronSmartRanged>(base, squadron);
        case AICombatActionType::SquadronDeploy:
            return std::make_shared<SquadronDeployCombatAction>(
                base, SquadronDeploySettings{_record.maxSquadronOnBattlefield, _record.minTimeBetweenDeploy});
        case AICombatActionType::SquadronMoveToCorner:
            return std::make_shared<SquadronMoveToCorner>(base, _record.cornerZoneRadius);
        case AICombatActionType::SquadronUndeploy:
            return std::make_shared<SquadronUndeployCombatAction>(base);
        case AICombatActionType::WeaponDeploy:
            return std::make_shared<WeaponDeployCombatAction>(base);
        case AICombatActionType::WeaponFireAtBattleship:
            return std::make_shared<WeaponFireAtBattleshipCombatAction>(base, _record.minTimeBetweenFire);
        case AICombatActionType::WeaponFireAtSquadron:
            return std::make_shared<WeaponFireAtSquadronCombatAction>(base);
        case AICombatActionType::WeaponUndeploy:
            return std::make_shared<WeaponUndeployCombatAction>(base);
        case AICombatActionType::SquadronMoveToAvoidBattleshipProjectile:
            return std::make_shared<SquadronMoveToAvoidBattleshipProjectile>(base);
        case AICombatActionType::DeploySupportOfficer:
            return std::make_shared<DeploySupportOfficerCombatAction>(base);
        case AICombatActionType::MoveSupportOfficerForCriticRepair:
            return std::make_shared<MoveSupportOfficerForCriticRepairCombatAction>(base);
        case AICombatActionType::UnDeploySupportOfficer:
            return std::make_shared<UnDeploySupportOfficerCombatAction>(base);
        case AICombatActionType::CaptureCapturable:
            return std::make_shared<SquadronCaptureCapturable>(base, squadron);
        // These types have no class to build here: they leave the switch and end as null, as does
        // a number outside the enum.
        case AICombatActionType::NoCombatAction:
        case AICombatActionType::RepairCritical:
        case AICombatActionType::SquadronMove:
            break;
    }
    return nullptr;
}

// The function-local static is created on the first call, so it does not depend on the
// initialisation order of other statics. It holds the only owning pointer to the shipped library;
// null means not read yet, or reset.
std::shared_ptr<AICombatLibrary>& Slot() {
    static std::shared_ptr<AICombatLibrary> library;
    return library;
}

}  // namespace

// Reads the document in two passes, adding to `_errors` without clearing it. A missing list is one
// error, and the other list is still read. With no 'actions' list, for example, each action id
// named by a behaviour is reported too, and the behaviours are kept with no actions.
AICombatLibrary AICombatLibrary::FromJson(const Engine::Json& _json, std::vector<std::string>& _errors) {
    AICombatLibrary library;
    if (!_json.is_object()) {
        _errors.push_back(std::string(RESOURCE_PATH) + ": not an object");
        return library;
    }
    if (const auto found = _json.find("actions"); found != _json.end() && found->is_array()) {
        for (std::size_t i = 0; i < found->size(); ++i) {
            ActionRecord record;
            // Errors go to a local list first so that each can be prefixed with its place: the
            // third entry, with the id 'ram', gives messages that begin with actions[2] 'ram'. A
            // field error is only recorded; the entry goes on with what the record holds.
            std::vector<std::string> errors;
            Engine::JsonRecord::FromJson((*found)[i], record, &errors);
            const std::string where = "actions[" + std::to_string(i) + "] '" + record.id + "'";
            for (const std::string& error : errors) _errors.push_back(where + ": " + error);
            std::shared_ptr<const Actions::AbstractCombatAction> action = MakeAction(record);
            if (!action) {
                _errors.push_back(where + ": action type " +
                                  std::to_string(static_cast<int>(record.actionType)) +
                                  " has no action class");
            } else if (record.id.empty() || library.actions.contains(record.id)) {
                // The first entry with an id wins, so a later duplicate never replaces an action.
                // Behaviours find actions by id only, so an empty one is refused.
                _errors.push_back(where + ": the id is empty or already used");
            } else {
                library.actions.emplace(record.id, std::move(action));
            }
        }
    } else {
        _errors.push_back(std::string(RESOURCE_PATH) + ": no 'actions' list");
    }
    if (const auto found = _json.find("behaviours"); found != _json.end() && found->is_array()) {
        for (std::size_t i = 0; i < found->size(); ++i) {
            BehaviourRecord record;
            std::vector<std::string> errors;
            Engine::JsonRecord::FromJson((*found)[i], record, &errors);
            const std::string where = "behaviours[" + std::to_string(i) + "] '" + record.id + "'";
            for (const std::string& error : errors) _errors.push_back(where + ": " + error);
            // Resolved in authored order into shared pointers, so behaviours that name the same
            // action share one object. An unknown id costs the behaviour only that action: 'a',
            // 'x', 'b' with no 'x' gives two assets and one error. An id listed twice is added
            // twice.
            Situations::AICombatBehaviour::ActionAssets assets;
            for (const std::string& actionId : record.actions) {
                if (auto action = library.FindAction(actionId)) {
                    assets.push_back(std::move(action));
                } else {
                    _errors.push_back(where + ": no action '" + actionId + "'");
                }
            }
            // Checked after the actions are resolved, so a refused behaviour has its unknown
            // action ids reported as well.
            if (record.id.empty() || library.behaviours.contains(record.id)) {
                _errors.push_back(where + ": the id is empty or already used");
                continue;
            }
            Situations::AICombatBehaviour::Settings settings;
            settings.name = record.id;
            settings.enabled = record.enabled;
            settings.situationType = record.situationType;
            settings.appliesToSelfObjects = record.appliesToSelfObjects;
            settings.fleetMemberType = record.fleetMemberType;
            settings.squadronType = record.squadronType;
            settings.offensiveAIWeight = record.offensiveAIWeight;
            settings.defensiveAIWeight = record.defensiveAIWeight;
            settings.cautiousAIWeight = record.cautiousAIWeight;
            settings.recklessAIWeight = record.recklessAIWeight;
            library.behaviours.emplace(record.id, std::make_shared<const Situations::AICombatBehaviour>(
                                                      std::move(settings), std::move(assets)));
            // Appended only together with the map entry, so both hold the same ids: the map sorted
            // by id, this list in the order of the document.
            library.behaviourIds.push_back(record.id);
        }
    } else {
        _errors.push_back(std::string(RESOURCE_PATH) + ": no 'behaviours' list");
    }
    return library;
}

// Reads the asset when the slot is empty and then keeps the result, even a failed one: a missing
// asset leaves an empty library in the slot, so later calls neither try again nor log again until
// Reset. The slot is checked without a lock, so first use must not happen on two threads at once.
const AICombatLibrary& AICombatLibrary::Shipped() {
    std::shared_ptr<AICombatLibrary>& slot = Slot();
    if (!slot) {
        std::vector<std::string> errors;
        const std::shared_ptr<const Engine::Json> json = Engine::Assets::LoadJson(RESOURCE_PATH);
        if (json) {
            slot = std::make_shared<AICombatLibrary>(FromJson(*json, errors));
        } else {
            slot = std::make_shared<AICombatLibrary>();
            errors.push_back(std::string(RESOURCE_PATH) + ": missing");
        }
        for (const std::string& error : errors) Engine::PlatformLog::Assert("AICombatLibrary: " + error);
        slot->loadErrors = std::move(errors);
    }
    return *slot;
}

// Destroys the library, so a reference taken from Shipped must not be used afterwards. Behaviours
// and actions already handed out live on through their shared pointers: an AIController that has
// stored its list keeps the old behaviours.
void AICombatLibrary::Reset() {
    Slot().reset();
}

// The maps compare with std::less<>, so the view is looked up without building a string. An
// unknown id gives null.
std::shared_ptr<const Situations::AICombatBehaviour> AICombatLibrary::FindBehaviour(
    std::string_view _id) const {
    const auto found = behaviours.find(_id);
    return found != behaviours.end() ? found->second : nullptr;
}

std::shared_ptr<const Actions::AbstractCombatAction> AICombatLibrary::FindAction(std::string_view _id) const {
    const auto found = actions.find(_id);
    return found != actions.end() ? found->second : nullptr;
}

// Repeats are kept: an id listed twice gives the behaviour twice. Unknown ids leave no gap in the
// result, so positions in it need not match positions in the configuration. When `_missing` is
// null they are dropped without a trace.
AIController::Behaviours AICombatLibrary::BehavioursFor(const AIConfig& _config,
                                                        std::vector<std::string>* _missing) const {
    AIController::Behaviours result;
    for (const std::string& id : _config.CombatBehaviours()) {
        if (auto behaviour = FindBehaviour(id)) {
            result.push_back(std::move(behaviour));
        } else if (_missing != nullptr) {
            _missing->push_back(id);
        }
    }
    return result;
}

}  // namespace Velmora::Fight::AI
