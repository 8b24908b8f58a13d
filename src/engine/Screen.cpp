#include "engine/Screen.h"

#include "engine/IScreenDriver.h"

namespace Velmora::Engine {

namespace {

struct ScreenState {
    IScreenDriver* driver = nullptr;
    bool headlessFullScreen = false;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

float Screen::Dpi() {
    const IScreenDriver* d = State().driver;
    return d != nullptr ? d->Dpi() : 96.0f;
}

ScreenResolution Screen::CurrentResolution() {
    return {Width(), Height(), 0};
}

std::vector<ScreenResolution> Screen::Resolutions() {
    const IScreenDriver* d = State().driver;
    if (d != nullptr) {
        auto modes = d->Resolutions();
        // A driver with no modes falls through, so callers get at least one entry.
        if (!modes.empty()) return modes;
    }
    return {CurrentResolution()};
}

bool Screen::FullScreen() {
    const ScreenState& s = State();
    return s.driver != nullptr ? s.driver->IsFullScreen() : s.headlessFullScreen;
}

bool Screen::SetResolution(int width, int height, bool fullScreen, std::string& error) {
    // Checked before the choice of driver, so both paths refuse the same sizes and change nothing.
    if (width < 1 || height < 1) {
        error = "a screen resolution needs at least 1 × 1 pixels, not " + std::to_string(width) + " × " +
                std::to_string(height);
        return false;
    }
    ScreenState& s = State();
    if (s.driver != nullptr) return s.driver->SetResolution(width, height, fullScreen, error);
    Device::SetScreenSize(width, height);
    s.headlessFullScreen = fullScreen;
    return true;
}

void Screen::SetDriver(IScreenDriver* driver) {
    State().driver = driver;
}

IScreenDriver* Screen::Driver() {
    return State().driver;
}

// Drops the driver and the headless full-screen flag; a size already given to Device stays.
void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Velmora::Engine
