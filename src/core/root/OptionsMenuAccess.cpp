/*
 * Keeps one static pointer to the registered screen, possibly null, and forwards opening and state
 * queries to it, so callers need not hold the screen themselves.
 */
#include "core/root/OptionsMenuAccess.h"

#include "engine/PlatformLog.h"

namespace Velmora::Root {

namespace {

IOptionsMenu*& Registered() {
    static IOptionsMenu* menu = nullptr;
    return menu;
}

}  // namespace

void OptionsMenuAccess::Register(IOptionsMenu* menu) {
    Registered() = menu;
}

// Comparing first matters when two screens overlap: if B registers before A unregisters, A's call
// leaves B in place.
void OptionsMenuAccess::Unregister(const IOptionsMenu* menu) {
    if (Registered() == menu) Registered() = nullptr;
}

IOptionsMenu* OptionsMenuAccess::Get() {
    return Registered();
}

bool OptionsMenuAccess::Open(bool fromGameMenu) {
    IOptionsMenu* menu = Registered();
    if (menu == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "the root scene has no options screen to open",
                                   "OptionsMenuAccess");
        return false;
    }
    menu->Show(fromGameMenu);
    return true;
}

bool OptionsMenuAccess::IsOpen() {
    const IOptionsMenu* menu = Registered();
    return menu != nullptr && menu->Initialized();
}

}  // namespace Velmora::Root
