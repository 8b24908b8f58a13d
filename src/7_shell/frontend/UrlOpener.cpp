/*
 * Checks an address against two accepted schemes and passes it to a launcher that can be swapped
 * at run time. Open turns away empty and refused addresses before it looks at the launcher, so
 * what SetLauncher installed receives just what IsAllowed accepts. The launcher is one
 * process-wide object that Open, SetLauncher and Reset share.
 */
#include "7_shell/frontend/UrlOpener.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cctype>

namespace Velmora::FrontEnd {

namespace {

constexpr std::string_view kContext = "UrlOpener";

UrlOpener::Launcher& InstalledLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

bool StartsWith(std::string_view _text, std::string_view _prefix) {
    return _text.size() >= _prefix.size() &&
           std::equal(_prefix.begin(), _prefix.end(), _text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view _address) {
    if (_address.empty()) return false;
    // Control characters and spaces have no place in an address handed to another program.
    for (const char c : _address) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return (StartsWith(_address, "https://") && _address.size() > 8) ||
           (StartsWith(_address, "mailto:") && _address.size() > 7);
}

bool UrlOpener::Open(std::string_view _address) {
    if (_address.empty()) {
        Engine::PlatformLog::Write(Engine::LogType::Log, "No address to open", kContext);
        return false;
    }
    const std::string address(_address);
    if (!IsAllowed(_address)) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Refused to open the address \"" + address + "\"", kContext);
        return false;
    }
    if (const Launcher& launcher = InstalledLauncher()) {
        launcher(address);
        return true;
    }
    // No browser is connected (a headless game): the address is only logged.
    Engine::PlatformLog::Write(Engine::LogType::Log, "Would open " + address, kContext);
    return true;
}

void UrlOpener::SetLauncher(Launcher _launcher) {
    InstalledLauncher() = std::move(_launcher);
}

void UrlOpener::Reset() {
    InstalledLauncher() = {};
}

}  // namespace Velmora::FrontEnd
