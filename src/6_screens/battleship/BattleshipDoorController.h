#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {

class Dock;
class DoorLeaf;

// The squadron doors of a battleship's top view: open while any of its squadron docks deploys or
// undeploys, closed otherwise. A command that arrives while the doors are moving is issued again
// when the movement ends, so the doors always end in the state last asked.
class BattleshipDoorController : public Engine::ComponentOf<BattleshipDoorController> {
public:
    enum class CommandType { None = 0, Open = 1, Close = 2 };

    BattleshipDoorController() = default;
    BattleshipDoorController(const BattleshipDoorController& _other)
        : ComponentOf<BattleshipDoorController>(_other) {}
    ~BattleshipDoorController() override;

    void Build();
    void Init(const std::vector<std::shared_ptr<Dock>>& _docks);
    void Reset();
    void StartOpeningDoors();
    void StartClosingDoors();
    // The opening or closing movement has ended.
    void SetDoorsAsOpen();
    void SetDoorsAsClosed();

    bool DoorsAreOpened() const { return doorsAreOpened; }
    CommandType LastReceivedCommand() const { return lastReceivedCommand; }
    bool Moving() const { return moving; }

private:
    void OnStateChangedCb();
    void Move(bool _open);
    void OnLeafComplete();

    bool doorsAreOpened = false;
    bool moving = false;
    bool movingOpen = false;
    int completed = 0;
    CommandType lastReceivedCommand = CommandType::None;
    std::vector<std::shared_ptr<Dock>> docks;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<DoorLeaf*> leaves;
    std::vector<Engine::Subscription> leafSubscriptions;
};

}  // namespace Velmora::Fight
