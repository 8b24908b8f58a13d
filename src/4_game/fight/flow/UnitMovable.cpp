/*
 * Forwards movement orders to a weakly held unit. Each call locks the unit first, which keeps it
 * alive until the call returns; if it is gone, orders do nothing and queries return null, false or
 * a default position. MovableIdentity still returns the address taken at construction.
 */
#include "4_game/fight/flow/UnitMovable.h"

#include "2_rules/fight/model/HexCellObject.h"

namespace Velmora::Fight {

std::shared_ptr<HexCellObject> UnitMovable::TargetToChase() const {
    const auto locked = unit.lock();
    return locked ? locked->TargetToChase() : nullptr;
}

bool UnitMovable::CanMove() const {
    const auto locked = unit.lock();
    return locked && locked->CanMove(true);
}

void UnitMovable::MoveTo(HexCell* _destination, bool _fromUser) {
    if (const auto locked = unit.lock()) locked->MoveTo(_destination, _fromUser);
}

void UnitMovable::MovePath(const Path& _path, bool _fromUser) {
    if (const auto locked = unit.lock()) locked->MovePath(_path, _fromUser);
}

void UnitMovable::Chase(const std::shared_ptr<HexCellObject>& _target) {
    if (const auto locked = unit.lock()) locked->Chase(_target);
}

Engine::Vector3 UnitMovable::MovablePosition() const {
    const auto locked = unit.lock();
    return locked ? locked->Position() : Engine::Vector3{};
}

}  // namespace Velmora::Fight
