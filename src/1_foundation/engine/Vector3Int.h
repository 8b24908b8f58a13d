#pragma once

namespace Velmora::Engine {

// A 3D point or size in whole units.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace Velmora::Engine
