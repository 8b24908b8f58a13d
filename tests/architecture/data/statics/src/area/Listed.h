/*
 * A singleton template, which the page names with its parameter.
 */
#pragma once

namespace Area {

template <typename T>
class Listed {
public:
    static Listed& Instance();
};

}  // namespace Area
