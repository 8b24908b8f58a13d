#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::FrontEnd {

// Hands web and mail addresses to the system browser or mail client. Only "https:" addresses (and
// "mailto:" ones) are opened, and always as one argument to the platform's URL opener, never
// through a shell; anything else is logged and dropped, as is an empty address. The executable
// connects the system opener when it has a window; a headless game only logs the address.
class UrlOpener {
public:
    using Launcher = std::function<void(const std::string& _address)>;

    // True when the address was handed over (or, headless, logged as opened).
    static bool Open(std::string_view _address);
    static bool IsAllowed(std::string_view _address);
    // Where allowed addresses go: the system opener, or a test's recorder.
    static void SetLauncher(Launcher _launcher);
    static void Reset();
};

}  // namespace Velmora::FrontEnd
