/*
 * Keeps the player's display choices in the stored settings and turns them into a frame rate and a
 * window size. Of the Choose methods, just the frame limiter takes effect at once; aspect ratio,
 * resolution and full screen are written down and wait for FixResolutionIfNeeded. That method
 * reads them back, fits the size to the target aspect ratio and sets the window. Labels for frame
 * rate and aspect ratio come in the order of the tables that the matching Choose methods index.
 * Apart from the settings, the shared state is one flag that admits undersized resolutions to the
 * list.
 */
#include "2_rules/options/DisplayOptions.h"

#include "2_rules/options/PlayerPrefsTools.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace Velmora::PlayerStatus {

namespace {

using Engine::Screen;
using Engine::ScreenResolution;
using Engine::StoredSettings;
using Tools::PlatformOverride;
using P = PlayerPrefsTools;

// Lasts as long as the process and is not stored; Reset sets it back to false.
bool allowAllResolution = false;

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

float Ratio(int width, int height) {
    return static_cast<float>(width) / static_cast<float>(height);
}

bool SameSize(const ScreenResolution& a, const ScreenResolution& b) {
    return a.width == b.width && a.height == b.height;
}

bool TooSmall(const ScreenResolution& size) {
    return size.width < DisplayOptions::TARGET_MIN_SCREEN_WIDTH ||
           size.height < DisplayOptions::TARGET_MIN_SCREEN_HEIGHT;
}

// A whole number of decimal digits, all of the text; nothing otherwise.
std::optional<int> ParseDigits(std::string_view text) {
    // The digit test is needed besides from_chars, which would accept a leading minus. Empty text
    // is tested separately because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that do not fit an int, such as 99999999999, are reported by from_chars and give no
    // value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ApplyFrameRate(int value) {
    Screen::SetTargetFrameRate(value);
}

// A refused size is logged as a warning and nothing more; the stored choice remains as it was.
void ApplyResolution(int width, int height, bool fullScreen) {
    std::string error;
    if (!Screen::SetResolution(width, height, fullScreen, error))
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "The window could not take " + std::to_string(width) + " x " +
                                       std::to_string(height) + ": " + error,
                                   "DisplayOptions");
}

// Width and height fall back to the current screen one by one if they are not stored. The refresh
// rate comes from the current screen, as it is not among the stored values.
ScreenResolution StoredOptionSize() {
    const ScreenResolution current = Screen::CurrentResolution();
    return {StoredSettings::GetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_WIDTH_PREFNAME, current.width),
            StoredSettings::GetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME, current.height),
            current.refreshRate};
}

// Stores the option as the player picked it apart from the size fitted to the aspect ratio.
// StoredOptionSize reads the option, so a later change of aspect ratio starts again from the full
// size.
void StoreOptionSize(const ScreenResolution& option, const ScreenResolution& fitted) {
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_WIDTH_PREFNAME, option.width);
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME, option.height);
    StoredSettings::SetInt(P::SCREEN_WIDTH_PREFNAME, fitted.width);
    StoredSettings::SetInt(P::SCREEN_HEIGHT_PREFNAME, fitted.height);
}

}  // namespace

bool DisplayOptions::AllowAllResolution() {
    return allowAllResolution;
}

void DisplayOptions::SetAllowAllResolution(bool allow) {
    allowAllResolution = allow;
}

// Returns the position of the active value among the limiter choices, or -1 on platforms where the
// player has no such choice.
int DisplayOptions::FixFrameLimiterIfNeeded() {
    // The Switch keeps its own rate, as phones do; the other consoles run at 30.
    if (PlatformOverride::IsMobile() || PlatformOverride::IsSwitch()) return -1;
    // The Switch has to be handled above, or it would be given the 30 of the consoles.
    if (PlatformOverride::IsConsole()) {
        ApplyFrameRate(30);
        return -1;
    }
    return FixFrameLimiterIfNeeded_Standalone();
}

// Uses the stored limit or, without one, a default chosen by the graphics device. The default is
// applied but not stored. The name is lowercased first, so "Intel" and "INTEL" are both found.
int DisplayOptions::FixFrameLimiterIfNeeded_Standalone() {
    int value = 0;
    if (StoredSettings::HasKey(P::FPS_LIMITER_PREFNAME)) {
        value = StoredSettings::GetInt(P::FPS_LIMITER_PREFNAME, P::FPS_LIMITER_PROD_VALUE);
    } else {
        const std::string device = Engine::AsciiText::ToLower(Engine::Device::GraphicsDeviceName());
        value = device.find("intel") != std::string::npos ? P::FPS_LIMITER_INTEL_VALUE
                                                          : P::FPS_LIMITER_PROD_VALUE;
    }
    const auto& values = P::fpsLimiterAcceptableValues;
    auto found = std::find(values.begin(), values.end(), value);
    // A stored value that is no longer among the choices is replaced by the default. That default
    // must itself be in the list, since the returned index is the distance to the place found.
    if (found == values.end()) {
        value = P::FPS_LIMITER_PROD_VALUE;
        found = std::find(values.begin(), values.end(), value);
    }
    ApplyFrameRate(value);
    return static_cast<int>(found - values.begin());
}

void DisplayOptions::FixResolutionIfNeeded() {
    if (PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) {
        FixResolutionIfNeeded_Mobile();
    } else if (PlatformOverride::IsStandalone()) {
        FixResolutionIfNeeded_Standalone();
    }
}

void DisplayOptions::FixResolutionIfNeeded_Mobile() {
    if (!PlatformOverride::IsAndroid()) return;
    // The screen has no resolution scaling of its own here; going out of full screen and back in
    // makes the window take the screen again.
    const ScreenResolution current = Screen::CurrentResolution();
    ApplyResolution(current.width, current.height, false);
    ApplyResolution(current.width, current.height, true);
}

// Starts from the stored option if there is one, otherwise from the current screen, and fits it to
// the target aspect ratio. An option that already matches is applied as it is, without rewriting
// the settings.
void DisplayOptions::FixResolutionIfNeeded_Standalone() {
    const float target = TargetAspect();
    bool fullScreen = IsSetToFullScreen();
    ScreenResolution size = Screen::CurrentResolution();
    bool fitted = false;
    if (StoredSettings::HasKey(P::SCREEN_RESOLUTION_SET_PREFNAME)) {
        size = StoredOptionSize();
        fitted = MatchTargetAspect(size.width, size.height, target);
    }
    if (!fitted) {
        ScreenResolution fit = GetFixedResolution_Standalone(size.width, size.height, target);
        if (TooSmall(fit)) {
            // The fitted size is under the minimum, so a new one is built from the minimum itself.
            // Below 16:9 the width is the starting point: for 4:3 the height becomes three
            // quarters of the minimum width. From 16:9 upwards the minimum height is used.
            fit = target < 1.7777778f
                      ? GetFixedResolution_Standalone(
                            TARGET_MIN_SCREEN_WIDTH,
                            FloorToInt(static_cast<float>(TARGET_MIN_SCREEN_WIDTH) / target), target)
                      : GetFixedResolution_Standalone(FloorToInt(target * TARGET_HEIGHT),
                                                      TARGET_MIN_SCREEN_HEIGHT, target);
            // Holds for this call; the stored full screen choice is not changed.
            fullScreen = false;
        }
        // At this point size is still the unfitted option, so it must be stored before fit
        // replaces it.
        if (!SameSize(fit, size)) {
            StoreOptionSize(size, fit);
            size = fit;
        }
        StoredSettings::SetInt(P::SCREEN_RESOLUTION_SET_PREFNAME, 1);
    }
    ApplyResolution(size.width, size.height, fullScreen);
}

// Phones and consoles use the shape of their own screen, with 1.0 in place of a division by a zero
// height. Elsewhere the chosen aspect ratio counts.
float DisplayOptions::TargetAspect() {
    if (PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) {
        const ScreenResolution current = Screen::CurrentResolution();
        return current.height > 0 ? Ratio(current.width, current.height) : 1.0f;
    }
    const AspectRatio ratio =
        P::supportedAspectRatios[static_cast<std::size_t>(GetCurrentSupportedAspectRatioIndex())];
    return Ratio(ratio.width, ratio.height);
}

// Reads text such as "16:9" and looks for the same pair among the supported ratios. Missing,
// malformed or unsupported text ends at the recommended entry, so the result can be used as an
// index.
int DisplayOptions::GetCurrentSupportedAspectRatioIndex() {
    const std::string text = StoredSettings::GetString(P::SCREEN_ASPECT_RATIO_PREFNAME, "");
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const std::optional<int> width = ParseDigits(std::string_view(text).substr(0, colon));
        const std::optional<int> height = ParseDigits(std::string_view(text).substr(colon + 1));
        if (width && height) {
            for (std::size_t i = 0; i < P::supportedAspectRatios.size(); ++i) {
                if (P::supportedAspectRatios[i].width == *width &&
                    P::supportedAspectRatios[i].height == *height)
                    return static_cast<int>(i);
            }
        }
    }
    return P::RECOMMENDED_ASPECT_RATIO_INDEX;
}

bool DisplayOptions::MatchTargetAspect(int width, int height, float target) {
    if (height == 0) return false;
    const float ratio = Ratio(width, height);
    // The tolerance grows with the ratios compared, which absorbs float rounding but not a
    // difference of a whole pixel at usual screen sizes.
    return std::fabs(ratio - target) <= 1e-6f * std::max(std::fabs(ratio), std::fabs(target));
}

// Shrinks one side until the size has the target ratio and leaves the other as it is. A size that
// matches, or a height or target that is not positive, comes back unchanged.
ScreenResolution DisplayOptions::GetFixedResolution_Standalone(int width, int height, float target) {
    ScreenResolution result{width, height, Screen::CurrentResolution().refreshRate};
    if (height <= 0 || target <= 0.0f || MatchTargetAspect(width, height, target)) return result;
    // Too wide, so the width is cut: 1920 x 1080 at 4:3 becomes 1440 x 1080.
    if (Ratio(width, height) > target) {
        result.width = FloorToInt(static_cast<float>(height) * target);
        return result;
    }
    int fittedHeight = FloorToInt(static_cast<float>(width) / target);
    // An odd height is raised to the next multiple of 8, but not past the original height. At
    // 16:9, 1680 x 1050 gives 945, which becomes 952; an even result such as 720 is kept.
    if (fittedHeight % 2 != 0) {
        while (fittedHeight % 8 != 0 && fittedHeight < height) ++fittedHeight;
    }
    result.height = fittedHeight;
    return result;
}

// The first key decides when it exists, and anything but windowed counts as full screen. Without
// it the second key is asked, and with neither stored the answer is full screen.
bool DisplayOptions::IsSetToFullScreen() {
    if (StoredSettings::HasKey(P::SCREEN_FULLSCREEN_PREFNAME))
        return StoredSettings::GetInt(P::SCREEN_FULLSCREEN_PREFNAME, FULL_SCREEN_WINDOW_MODE) !=
               WINDOWED_MODE;
    return !StoredSettings::HasKey(P::SCREEN_FULLSCREEN_2017_PREFNAME) ||
           StoredSettings::GetInt(P::SCREEN_FULLSCREEN_2017_PREFNAME, 1) == 1;
}

std::vector<std::string> DisplayOptions::FrameLimiterLabels() {
    std::vector<std::string> labels;
    for (const int value : P::fpsLimiterAcceptableValues) {
        const std::string count = std::to_string(value);
        labels.push_back(
            value < 1 ? Tools::Internationalization::i18n::t("velx.ui.limitfps.unlimited")
                      : Tools::Internationalization::i18n::t("velx.ui.limitfps.option", {"COUNT", count}));
    }
    return labels;
}

std::vector<std::string> DisplayOptions::AspectRatioLabels() {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < P::supportedAspectRatios.size(); ++i) {
        const std::string width = std::to_string(P::supportedAspectRatios[i].width);
        const std::string height = std::to_string(P::supportedAspectRatios[i].height);
        const char* key = static_cast<int>(i) == P::RECOMMENDED_ASPECT_RATIO_INDEX
                              ? "velx.ui.aspectRatio.recommendedOption"
                              : "velx.ui.aspectRatio.option";
        labels.push_back(Tools::Internationalization::i18n::t(key, {"WIDTH", width, "HEIGHT", height}));
    }
    return labels;
}

// Lists the screen's resolutions with labels; labels and resolutions grow together, so one index
// serves both. The selected entry is set just when an option equals the stored size.
DisplayOptions::ResolutionList DisplayOptions::BuildResolutionList() {
    ResolutionList list;
    const ScreenResolution stored = StoredOptionSize();
    const float target = TargetAspect();
    for (const ScreenResolution& option : Screen::Resolutions()) {
        const ScreenResolution fit = GetFixedResolution_Standalone(option.width, option.height, target);
        // The minimum is checked on the fitted size, because that is what the window would get.
        if (!allowAllResolution && TooSmall(fit)) continue;
        std::string label = std::to_string(option.width) + " x " + std::to_string(option.height);
        // Shows the fitted size when it differs from the option. At 16:9 the label for 1680 x 1050
        // also carries 1680x952 in grey.
        if (!SameSize(fit, option))
            label +=
                " <color=#888>(" + std::to_string(fit.width) + "x" + std::to_string(fit.height) + ")</color>";
        // Modes that differ just in refresh rate produce the same label, and the first of them is
        // kept.
        if (std::find(list.labels.begin(), list.labels.end(), label) != list.labels.end()) continue;
        list.labels.push_back(std::move(label));
        list.resolutions.push_back(option);
        if (SameSize(option, stored)) list.selected = static_cast<int>(list.labels.size()) - 1;
    }
    list.fullScreen = IsSetToFullScreen();
    return list;
}

void DisplayOptions::ChooseFrameLimiter(int index) {
    // An index outside the table is ignored, so nothing is stored or applied.
    if (index < 0 || index >= static_cast<int>(P::fpsLimiterAcceptableValues.size())) return;
    const int value = P::fpsLimiterAcceptableValues[static_cast<std::size_t>(index)];
    StoredSettings::SetInt(P::FPS_LIMITER_PREFNAME, value);
    ApplyFrameRate(value);
}

void DisplayOptions::ChooseAspectRatio(int index) {
    if (index < 0 || index >= static_cast<int>(P::supportedAspectRatios.size())) return;
    const AspectRatio ratio = P::supportedAspectRatios[static_cast<std::size_t>(index)];
    // Written as "width:height", the form GetCurrentSupportedAspectRatioIndex takes apart.
    StoredSettings::SetString(P::SCREEN_ASPECT_RATIO_PREFNAME,
                              std::to_string(ratio.width) + ":" + std::to_string(ratio.height));
}

void DisplayOptions::ChooseResolution(const ScreenResolution& option) {
    const ScreenResolution fit = GetFixedResolution_Standalone(option.width, option.height, TargetAspect());
    StoreOptionSize(option, fit);
    // Marks the size as chosen; without this key FixResolutionIfNeeded_Standalone would start from
    // the current screen.
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SET_PREFNAME, 1);
}

void DisplayOptions::ChooseFullScreen(bool fullScreen) {
    StoredSettings::SetInt(P::SCREEN_FULLSCREEN_PREFNAME,
                           fullScreen ? FULL_SCREEN_WINDOW_MODE : WINDOWED_MODE);
    // Sets the same mark without storing a size. If none was stored before, StoredOptionSize falls
    // back to the current screen.
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SET_PREFNAME, 1);
}

void DisplayOptions::Reset() {
    allowAllResolution = false;
}

}  // namespace Velmora::PlayerStatus
