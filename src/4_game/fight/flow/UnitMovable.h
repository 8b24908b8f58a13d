#pragma once

#include "4_game/fight/flow/IMovable.h"

#include <memory>

namespace Velmora::Fight {

// A squadron unit taken as a movable: how an order names a unit directly, or through its view.
// It holds the unit weakly; once the unit is gone it stands for nothing.
class UnitMovable : public IMovable {
public:
    explicit UnitMovable(std::weak_ptr<HexCellObject> _unit) : unit(std::move(_unit)) {}

    static std::shared_ptr<UnitMovable> Of(const std::shared_ptr<HexCellObject>& _unit) {
        return std::make_shared<UnitMovable>(_unit);
    }

    std::shared_ptr<HexCellObject> MovableUnit() const override { return unit.lock(); }
    const void* MovableIdentity() const override { return identity; }
    std::shared_ptr<HexCellObject> TargetToChase() const override;
    bool CanMove() const override;
    void MoveTo(HexCell* _destination, bool _fromUser) override;
    void MovePath(const Path& _path, bool _fromUser) override;
    void Chase(const std::shared_ptr<HexCellObject>& _target) override;
    Engine::Vector3 MovablePosition() const override;

private:
    std::weak_ptr<HexCellObject> unit;
    const void* identity = unit.lock().get();
};

}  // namespace Velmora::Fight
