/*
 * Builds an officer's JSON object by hand, replacing whatever the target held; its seven keys
 * match those in Visit, so both lists must change together.
 */
#include "2_rules/save/SerializableOfficerState.h"

namespace Velmora::Core {

void to_json(Engine::Json& _json, const SerializableOfficerState& _officer) {
    _json = Engine::Json::object();
    _json["officerKey"] = _officer.officerKey;
    _json["isInjured"] = _officer.isInjured;
    _json["seed"] = _officer.seed;
    _json["dockIndex"] = _officer.dockIndex;
    _json["dockType"] = _officer.dockType;
    _json["growingLevel"] = _officer.growingLevel;
    _json["abilityOverrideIndex"] = _officer.abilityOverrideIndex;
}

}  // namespace Velmora::Core
