#pragma once

#include <string>

namespace Velmora::Outcomes {

// One change an outcome makes to the run: its kind, an amount and extra information (an id).
struct OutcomeItem {
    int type = 0;
    int amount = 0;
    std::string extraInfo;

    friend bool operator==(const OutcomeItem&, const OutcomeItem&) = default;

    template <class V>
    void Visit(V& _v) {
        _v("type", type);
        _v("amount", amount);
        _v("extraInfo", extraInfo);
    }
};

}  // namespace Velmora::Outcomes
