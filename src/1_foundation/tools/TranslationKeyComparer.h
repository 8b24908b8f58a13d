#pragma once

#include <cstddef>
#include <string_view>

namespace Velmora::Tools::Internationalization {

// Hash and equality of translation keys and group names, which match whatever their case: each
// code point is compared in its simple upper-case form, so "VELX.UI.OK" finds "velx.ui.ok" and
// "ÉTÉ" finds "été". Bytes that are not valid UTF-8 compare as they are. Transparent, so lookups
// by std::string_view build no string.
class TranslationKeyComparer {
public:
    using is_transparent = void;

    std::size_t operator()(std::string_view key) const;
    bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace Velmora::Tools::Internationalization
