#pragma once

namespace Velmora::UI {

// The tuning record of the gamepad button icons. Its fields come with the input toolkit; until
// then it reads as an empty object.
struct InputIconsConfiguration {
    template <class V>
    void Visit(V&) {}
};

}  // namespace Velmora::UI
