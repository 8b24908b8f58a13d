/*
 * Counts the turns of a sector and drives its graph through them, comparing the count with the
 * configured arrival of the hostile alert. A model can also be rebuilt from a save record, with
 * errors passed back as text.
 */
#include "2_rules/navigation/NavigationModel.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"

namespace Velmora::Navigation {

namespace {

int TurnsBeforeHostileAtEntrance() {
    static const NavigationConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return (configuration != nullptr ? configuration->NavigationConfiguration() : defaults)
        .turnsBeforeHostileAtEntrance;
}

}  // namespace

NavigationModel::NavigationModel(std::unique_ptr<NavigationGraph> _graph) : graph(std::move(_graph)) {}

bool NavigationModel::IsDestinationValid(const NavigationSystem& _destSystem) const {
    const NavigationSystem* current = NavigationContext::Get().CurrentSystem();
    return current != nullptr && current->IsConnectedTo(&_destSystem);
}

bool NavigationModel::HostileAlertIsHere() const {
    return currentTurn >= TurnsBeforeHostileAtEntrance();
}

bool NavigationModel::HostileAlertWillBeHere() const {
    // With an arrival configured at 5, this holds just when currentTurn is 4, while
    // HostileAlertIsHere holds from 5 onwards.
    return TurnsBeforeHostileAtEntrance() == currentTurn + 1;
}

void NavigationModel::NextTurn(const NavigationSystem* _currentPlayerSystem) {
    currentTurn += 1;
    for (const auto& system : *graph) {
        // The player's system is skipped, so it neither spreads its alert nor ages its turn
        // counter this turn.
        if (system.get() != _currentPlayerSystem) system->SpreadAlertLevel();
    }
    // Starts after the whole spread pass: a level committed earlier could be spread again by a
    // system visited later in the same turn.
    for (const auto& system : *graph) system->CommitAlertLevel();
    for (const auto& system : *graph) system->NewTurn();
}

Serialization::Navigation::SerializableNavigationModel NavigationModel::ToSerializableData() const {
    return {currentTurn, graph->ToSerializableData()};
}

std::unique_ptr<NavigationModel> NavigationModel::CreateFromData(
    const Serialization::Navigation::SerializableNavigationModel& _serializedModel, Engine::Vector2 _size,
    bool _battleshipHasVanguard, std::string& _error) {
    if (_serializedModel.currentTurn < 0) {
        _error = "negative turn count " + std::to_string(_serializedModel.currentTurn);
        return nullptr;
    }
    auto graph =
        NavigationGraph::CreateFromData(_serializedModel.graph, _size, _battleshipHasVanguard, _error);
    // _error was already filled by the graph, so it goes up unchanged.
    if (graph == nullptr) return nullptr;
    auto model = std::make_unique<NavigationModel>(std::move(graph));
    model->currentTurn = _serializedModel.currentTurn;
    return model;
}

}  // namespace Velmora::Navigation
