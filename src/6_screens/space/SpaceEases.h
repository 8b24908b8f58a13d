#pragma once

#include <algorithm>
#include <cmath>

namespace Velmora::Space::Eases {

// The curves the space scene's sequences follow beyond the tween engine's own, on t in [0, 1].
inline float Clamp01(float _t) {
    return std::clamp(_t, 0.0f, 1.0f);
}
inline float InOutQuint(float _t) {
    _t = Clamp01(_t);
    return _t < 0.5f ? 16.0f * _t * _t * _t * _t * _t : 1.0f - std::pow(-2.0f * _t + 2.0f, 5.0f) * 0.5f;
}
inline float InQuart(float _t) {
    _t = Clamp01(_t);
    return _t * _t * _t * _t;
}
inline float OutCirc(float _t) {
    _t = Clamp01(_t);
    return std::sqrt(1.0f - (_t - 1.0f) * (_t - 1.0f));
}
inline float OutCubic(float _t) {
    _t = Clamp01(_t);
    const float u = 1.0f - _t;
    return 1.0f - u * u * u;
}
// Flickers between start and end while it settles on the end: the folder dive's last move.
inline float Flash(float _t) {
    _t = Clamp01(_t);
    if (_t >= 1.0f) return 1.0f;
    const int step = static_cast<int>(_t * 8.0f);
    return step % 2 == 0 ? OutCubic(_t) : 1.0f - 0.5f * (1.0f - OutCubic(_t));
}
// Unity's PingPong: t bouncing between 0 and `_length`.
inline float PingPong(float _t, float _length) {
    const float period = _length * 2.0f;
    float m = std::fmod(_t, period);
    if (m < 0.0f) m += period;
    return _length - std::fabs(m - _length);
}
inline float Lerp(float _a, float _b, float _t) {
    return _a + (_b - _a) * Clamp01(_t);
}

}  // namespace Velmora::Space::Eases
