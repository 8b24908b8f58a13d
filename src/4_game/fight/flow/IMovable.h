#pragma once

#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexCellObject;

// What an admiral moves and orders to chase: a squadron's deployable (in its dock or out on the
// battlefield) or a stand-in for a squadron unit (the unit itself, or its view).
class IMovable {
public:
    using Path = std::vector<HexCell*>;

    virtual ~IMovable() = default;

    // The unit a stand-in speaks for, or null for a deployable.
    virtual std::shared_ptr<HexCellObject> MovableUnit() const = 0;
    // Two movables that stand for the same squadron share it.
    virtual const void* MovableIdentity() const = 0;
    virtual std::shared_ptr<HexCellObject> TargetToChase() const = 0;
    virtual bool CanMove() const = 0;
    virtual void MoveTo(HexCell* _destination, bool _fromUser) = 0;
    virtual void MovePath(const Path& _path, bool _fromUser) = 0;
    virtual void Chase(const std::shared_ptr<HexCellObject>& _target) = 0;
    virtual Engine::Vector3 MovablePosition() const = 0;
};

}  // namespace Velmora::Fight
