#pragma once

#include <string>

namespace Velmora::Engine {

// How the actions that use it turn device values into buttons: held buttons repeat after
// `buttonRepeatDelay` seconds, then `buttonRepeatRate` times a second (real time); stick values
// within `axisDeadZone` read 0; a button action fed by an axis is held beyond `buttonDeadZone`.
struct InputBehaviour {
    int id = 0;
    std::string name = "Default";
    float buttonRepeatDelay = 0.5f;
    float buttonRepeatRate = 10.0f;
    float axisDeadZone = 0.2f;
    float buttonDeadZone = 0.5f;
};

}  // namespace Velmora::Engine
