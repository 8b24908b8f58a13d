#pragma once

#include "4_game/fight/admirals/ai/AIController.h"

#include "1_foundation/engine/Json.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Fight::AI {

class AIConfig;

// The enemy admiral's tuning assets that ship beside the program: every combat action asset and
// every combat behaviour (content/definitions/AiCombatBehaviours.json), read once. A configuration
// names its behaviours by id; a behaviour names its actions by id.
class AICombatLibrary {
public:
    static constexpr std::string_view RESOURCE_PATH = "definitions/AiCombatBehaviours";

    // The shipped library, read on first use; its faults are logged once.
    static const AICombatLibrary& Shipped();
    // Forgets the shipped library (tests, content reloads).
    static void Reset();

    // Reads a library; every fault (unknown action type, unknown id, bad field) is appended to
    // `_errors` with the asset it concerns, and the faulty entry is left out.
    static AICombatLibrary FromJson(const Engine::Json& _json, std::vector<std::string>& _errors);

    std::shared_ptr<const Situations::AICombatBehaviour> FindBehaviour(std::string_view _id) const;
    std::shared_ptr<const Actions::AbstractCombatAction> FindAction(std::string_view _id) const;
    // The configuration's behaviours in its order; ids that name nothing are appended to `_missing`.
    AIController::Behaviours BehavioursFor(const AIConfig& _config,
                                           std::vector<std::string>* _missing = nullptr) const;
    const std::vector<std::string>& BehaviourIds() const { return behaviourIds; }
    const std::vector<std::string>& LoadErrors() const { return loadErrors; }

private:
    std::map<std::string, std::shared_ptr<const Actions::AbstractCombatAction>, std::less<>> actions;
    std::map<std::string, std::shared_ptr<const Situations::AICombatBehaviour>, std::less<>> behaviours;
    std::vector<std::string> behaviourIds;
    std::vector<std::string> loadErrors;
};

}  // namespace Velmora::Fight::AI
