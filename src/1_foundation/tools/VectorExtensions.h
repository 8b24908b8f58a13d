#pragma once

#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Tools {

// Copies of 2D and 3D vectors with one component replaced or shifted, and a per-axis comparison.
class VectorExtensions {
public:
    static Engine::Vector2 EWithX(Engine::Vector2 vector, float value) { return {value, vector.y}; }
    static Engine::Vector2 EWithY(Engine::Vector2 vector, float value) { return {vector.x, value}; }
    static Engine::Vector2 EAddX(Engine::Vector2 vector, float value) { return {vector.x + value, vector.y}; }
    static Engine::Vector2 EAddY(Engine::Vector2 vector, float value) { return {vector.x, vector.y + value}; }

    static Engine::Vector3 EWithX(Engine::Vector3 vector, float value) { return {value, vector.y, vector.z}; }
    static Engine::Vector3 EWithY(Engine::Vector3 vector, float value) { return {vector.x, value, vector.z}; }
    static Engine::Vector3 EWithZ(Engine::Vector3 vector, float value) { return {vector.x, vector.y, value}; }

    // Whether every axis differs by strictly less than epsilon.
    static bool EEqualsWithEpsilon(Engine::Vector3 a, Engine::Vector3 b, float epsilon);
};

}  // namespace Velmora::Tools
