#pragma once

#include "1_foundation/tools/ListTools.h"

#include <string>

namespace Velmora::Tools {

// Helpers over dictionaries.
class DictionaryExtensions {
public:
    // "[key]: value, \n" for every entry in the map's key order; nothing is cut off.
    template <typename M>
    static std::string EToReadableString(const M& _dictionary) {
        std::string text;
        for (const auto& [key, value] : _dictionary) {
            text += '[';
            text += ListTools::ItemText(key);
            text += "]: ";
            text += ListTools::ItemText(value);
            text += ", \n";
        }
        return text;
    }
};

}  // namespace Velmora::Tools
