/*
 * Hands out the current settings source, looked up on each call, so an installed one takes effect
 * at the next Source().
 */
#include "7_shell/frontend/IRemoteSettings.h"

namespace Velmora::FrontEnd {

namespace {

// No remote settings service on this platform: nothing is ever delivered.
class SilentRemoteSettings : public IRemoteSettings {
public:
    std::string GetString(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    Engine::Event<>& OnUpdated() override { return updated; }
    void ForceUpdate() override {}

private:
    Engine::Event<> updated;
};

// Returns the pointer itself by reference: Source reads and Install writes the same slot, which
// starts as null.
IRemoteSettings*& Installed() {
    static IRemoteSettings* installed = nullptr;
    return installed;
}

}  // namespace

IRemoteSettings& RemoteSettings::Source() {
    static SilentRemoteSettings silent;
    return Installed() != nullptr ? *Installed() : silent;
}

// Only the pointer is kept, so the source must outlive its installation; null brings back the
// silent one.
void RemoteSettings::Install(IRemoteSettings* _source) {
    Installed() = _source;
}

}  // namespace Velmora::FrontEnd
