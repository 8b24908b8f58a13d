#pragma once

#include "1_foundation/engine/Vector2.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/save/SerializableNavigationModel.h"

#include <memory>
#include <string>

namespace Velmora::Navigation {

class NavigationSystem;

// A sector played in turns: its graph and the turns played. Each turn the hostile alert spreads
// one link along the graph: a spread pass prepares every change, a commit pass applies them, and a
// new-turn pass renews the events of alarmed systems.
class NavigationModel {
public:
    explicit NavigationModel(std::unique_ptr<NavigationGraph> _graph);

    int CurrentTurn() const { return currentTurn; }
    NavigationGraph& Graph() { return *graph; }
    const NavigationGraph& Graph() const { return *graph; }

    // The player's current system is linked to the destination.
    bool IsDestinationValid(const NavigationSystem& _destSystem) const;
    bool HostileAlertIsHere() const;
    // The turn about to be played brings the hostile alert to the Enter system.
    bool HostileAlertWillBeHere() const;
    void NextTurn(const NavigationSystem* _currentPlayerSystem);

    Serialization::Navigation::SerializableNavigationModel ToSerializableData() const;
    // The rebuilt model, or none with `_error` naming the fault of a corrupt record.
    static std::unique_ptr<NavigationModel> CreateFromData(
        const Serialization::Navigation::SerializableNavigationModel& _serializedModel, Engine::Vector2 _size,
        bool _battleshipHasVanguard, std::string& _error);

private:
    std::unique_ptr<NavigationGraph> graph;
    int currentTurn = 0;
};

}  // namespace Velmora::Navigation
