#pragma once

#include <functional>
#include <string>

namespace Velmora::Tools {

// Turns an item into its text, for the readable-text helpers of the list tools.
template <typename T>
using ToString = std::function<std::string(const T&)>;

}  // namespace Velmora::Tools
