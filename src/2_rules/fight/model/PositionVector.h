#pragma once

#include "2_rules/fight/model/IWithPosition.h"

namespace Velmora::Fight {

// A bare world point standing wherever something with a position is expected.
class PositionVector : public IWithPosition {
public:
    PositionVector() = default;
    explicit PositionVector(Engine::Vector3 _position) : position(_position) {}
    PositionVector(float _x, float _y, float _z) : position(_x, _y, _z) {}

    Engine::Vector3 Position() const override { return position; }
    void SetPosition(Engine::Vector3 _position) { position = _position; }

private:
    Engine::Vector3 position;
};

}  // namespace Velmora::Fight
