#pragma once

namespace Velmora::Exploration {

// The shop and forge tuning record. Its fields come with the shops; until then it reads as an
// empty object.
struct ShopConfiguration {
    template <class V>
    void Visit(V&) {}
};

}  // namespace Velmora::Exploration
