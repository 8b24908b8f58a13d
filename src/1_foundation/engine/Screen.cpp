/*
 * Answers from the window's driver when one is set, and from remembered headless values otherwise.
 * Both live in one process-wide state; a frame rate or full-screen flag stored without a driver is
 * not handed over when one is set later. Width and height come from Device in either case.
 */
#include "1_foundation/engine/Screen.h"

#include "1_foundation/engine/IScreenDriver.h"

namespace Velmora::Engine {

namespace {

struct ScreenState {
    IScreenDriver* driver = nullptr;
    bool headlessFullScreen = false;
    int headlessTargetFrameRate = -1;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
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
    const IScreenDriver* d = State().driver;
    return {Width(), Height(), d != nullptr ? d->RefreshRate() : 0};
}

std::vector<ScreenResolution> Screen::Resolutions() {
    const IScreenDriver* d = State().driver;
    if (d != nullptr) {
        auto modes = d->Resolutions();
        // A driver that lists no modes falls through to the current one, so callers get at least
        // one entry.
        if (!modes.empty()) return modes;
    }
    return {CurrentResolution()};
}

bool Screen::FullScreen() {
    const ScreenState& s = State();
    return s.driver != nullptr ? s.driver->IsFullScreen() : s.headlessFullScreen;
}

bool Screen::SetResolution(int width, int height, bool fullScreen, std::string& error) {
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

int Screen::TargetFrameRate() {
    const ScreenState& s = State();
    if (s.driver == nullptr) return s.headlessTargetFrameRate;
    const int rate = s.driver->TargetFrameRate();
    // Zero and negative rates both become -1, leaving callers one value for "no limit".
    return rate > 0 ? rate : -1;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    ScreenState& s = State();
    const int rate = framesPerSecond > 0 ? framesPerSecond : -1;
    if (s.driver != nullptr)
        s.driver->SetTargetFrameRate(rate);
    else
        s.headlessTargetFrameRate = rate;
}

void Screen::SetDriver(IScreenDriver* driver) {
    // Only the pointer is kept; the driver is not owned and must stay alive while it is set.
    State().driver = driver;
}

IScreenDriver* Screen::Driver() {
    return State().driver;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Velmora::Engine
