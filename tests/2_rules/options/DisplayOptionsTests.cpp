/*
 * Checks how stored display choices and the current screen size become the resolution, window mode
 * and frame rate that the game applies. Choices are written to StoredSettings first;
 * FixResolutionIfNeeded later reads them, fits the size to the chosen aspect ratio and applies it
 * through Screen to the registered driver. A fake driver stands in for the display and records
 * what reached it. It lives on the test's stack, so a test that registers it sets the driver back
 * to null before it goes out of scope.
 */
#include "OptionsTestSupport.h"

#include "2_rules/options/PlayerPrefsTools.h"

#include "1_foundation/engine/IScreenDriver.h"

#include <vector>

namespace Velmora::PlayerStatus {
namespace {

using Engine::Screen;
using Engine::ScreenResolution;
using Engine::StoredSettings;
using P = PlayerPrefsTools;
using Testing::OptionsTest;

float Aspect(int width, int height) {
    // Both sides are converted first, as integer division would turn 16 by 9 into 1.
    return static_cast<float>(width) / static_cast<float>(height);
}

// A display with a given list of modes that remembers what the game applied.
class FakeScreenDriver : public Engine::IScreenDriver {
public:
    std::vector<ScreenResolution> modes;
    // Starts at zero, so a width of 0 shows that nothing has been applied yet.
    ScreenResolution applied{};
    bool fullScreen = true;
    int frameRate = 0;

    std::vector<ScreenResolution> Resolutions() const override { return modes; }
    bool SetResolution(int width, int height, bool full, std::string&) override {
        applied = {width, height, 60};
        fullScreen = full;
        // The device size follows the applied mode, so code that asks the device afterwards sees
        // the new size.
        Engine::Device::SetScreenSize(width, height);
        return true;
    }
    bool IsFullScreen() const override { return fullScreen; }
    float Dpi() const override { return 96.0f; }
    int RefreshRate() const override { return 60; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    int TargetFrameRate() const override { return frameRate; }
};

TEST_F(OptionsTest, ASizeIsFittedToTheAspectRatio) {
    // A size too tall for the ratio keeps its width, and the height is divided out and cut to a
    // whole number: 1280 / (21/9) = 548.57 gives 548. An odd height rises to the next multiple of
    // 8, so 1680 / (16/9) = 945 becomes 952. A size too wide keeps its height and loses width
    // instead: 768 * 16/9 = 1365.33 gives 1365, which stays odd. In the last case 1001 would rise
    // to 1008 but stops at the given 1002.
    const struct {
        int width, height;
        float target;
        int fittedWidth, fittedHeight;
    } cases[] = {
        {1920, 1200, Aspect(16, 9), 1920, 1080},
        {1280, 1024, Aspect(16, 9), 1280, 720},
        {1280, 1024, Aspect(21, 9), 1280, 548},  // even: kept
        {1600, 1200, Aspect(21, 9), 1600, 688},  // 685 rises to a multiple of 8
        {1680, 1050, Aspect(16, 9), 1680, 952},  // 945
        {1440, 900, Aspect(32, 9), 1440, 408},   // 405
        {1600, 1200, Aspect(16, 9), 1600, 900},
        {1366, 768, Aspect(16, 9), 1365, 768},  // slightly too wide: loses a column
        {1920, 1080, Aspect(16, 9), 1920, 1080},
        {1680, 720, Aspect(21, 9), 1680, 720},
        {1001, 1002, 1.0f, 1001, 1002},  // 1001 rises, but never above the given height
    };
    for (const auto& c : cases) {
        const ScreenResolution fitted =
            DisplayOptions::GetFixedResolution_Standalone(c.width, c.height, c.target);
        EXPECT_EQ(fitted.width, c.fittedWidth) << c.width << " x " << c.height << " at " << c.target;
        EXPECT_EQ(fitted.height, c.fittedHeight) << c.width << " x " << c.height << " at " << c.target;
    }
}

TEST_F(OptionsTest, DesktopStartUpFitsTheWindowAndWritesTheCorrection) {
    // A null ratio leaves the key unset, and the result then matches 16:9. When the fitted size is
    // too small, a fixed size for the ratio opens in a window instead: 1680 x 720 for 21:9 and
    // 1280 x 960 for 4:3. The 1024 x 768 screen already has the 4:3 shape and still takes this
    // path.
    const struct {
        int screenWidth, screenHeight;
        const char* ratio;
        int width, height;
        bool fullScreen;
    } cases[] = {
        {1920, 1200, nullptr, 1920, 1080, true}, {1280, 1024, "16:9", 1280, 720, true},
        {1280, 1024, "21:9", 1680, 720, false},  // 548 lines are too few
        {1280, 1024, "4:3", 1280, 960, true},    {1024, 768, "4:3", 1280, 960, false},
        {1920, 1080, "16:9", 1920, 1080, true},
    };
    for (const auto& c : cases) {
        // Clears what the previous case stored, which would otherwise steer this one. It also
        // resets the screen and the device, so it has to run before the size and driver are set.
        ResetAll();
        FakeScreenDriver driver;
        Engine::Device::SetScreenSize(c.screenWidth, c.screenHeight);
        Screen::SetDriver(&driver);
        if (c.ratio != nullptr) StoredSettings::SetString(P::SCREEN_ASPECT_RATIO_PREFNAME, c.ratio);

        DisplayOptions::FixResolutionIfNeeded();

        const std::string label = std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight);
        EXPECT_EQ(driver.applied.width, c.width) << label;
        EXPECT_EQ(driver.applied.height, c.height) << label;
        EXPECT_EQ(driver.fullScreen, c.fullScreen) << label;
        // This mark is written even when the size needed no correction, unlike the width and
        // height keys checked next.
        EXPECT_TRUE(StoredSettings::HasKey(P::SCREEN_RESOLUTION_SET_PREFNAME)) << label;
        const bool corrected = c.width != c.screenWidth || c.height != c.screenHeight;
        EXPECT_EQ(StoredSettings::HasKey(P::SCREEN_WIDTH_PREFNAME), corrected) << label;
        if (corrected) {
            // Two sizes are kept apart: the selected option holds the size before fitting and the
            // other pair the fitted one. For a 1920 x 1200 screen these are 1920 x 1200 and 1920 x
            // 1080.
            EXPECT_EQ(StoredSettings::GetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_WIDTH_PREFNAME),
                      c.screenWidth);
            EXPECT_EQ(StoredSettings::GetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME),
                      c.screenHeight);
            EXPECT_EQ(StoredSettings::GetInt(P::SCREEN_WIDTH_PREFNAME), c.width);
            EXPECT_EQ(StoredSettings::GetInt(P::SCREEN_HEIGHT_PREFNAME), c.height);
        }
        // The driver ends with this round of the loop, so Screen must let go of it first or keep a
        // dangling pointer.
        Screen::SetDriver(nullptr);
    }
}

TEST_F(OptionsTest, TheNextStartOpensTheChosenSizeAndMode) {
    FakeScreenDriver driver;
    driver.modes = {{2560, 1440, 60}, {1920, 1200, 60}, {1280, 720, 60}};
    Engine::Device::SetScreenSize(2560, 1440);
    Screen::SetDriver(&driver);
    // Choosing a size or mode just stores it; the driver sees nothing until FixResolutionIfNeeded
    // runs.
    DisplayOptions::ChooseResolution({1920, 1200, 60});
    DisplayOptions::ChooseFullScreen(false);
    EXPECT_EQ(driver.applied.width, 0) << "the window is not resized before the next start";

    DisplayOptions::FixResolutionIfNeeded();
    EXPECT_EQ(driver.applied.width, 1920);
    // No ratio is stored, so 1200 lines are fitted to 16:9: 1920 / (16/9) = 1080.
    EXPECT_EQ(driver.applied.height, 1080);
    EXPECT_FALSE(driver.fullScreen);
    // The option size stays what the player chose.
    EXPECT_EQ(StoredSettings::GetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME), 1200);
    Screen::SetDriver(nullptr);
}

TEST_F(OptionsTest, TheFrameLimitComesFromTheStoreOrTheGraphicsDevice) {
    // Headless runs report no graphics device: 60.
    EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), 1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    // The return value is the index of the limit, not the rate: this integrated graphics chip
    // gives index 0 and 30 frames, where no device gave index 1 and 60.
    Engine::Device::SetGraphicsDeviceName("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
    EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), 0);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_FALSE(StoredSettings::HasKey(P::FPS_LIMITER_PREFNAME)) << "nothing is stored";

    // A stored 144 ends at index 1 and 60 frames. The Intel device is still set and would give 30,
    // so a stored value takes precedence over the device.
    StoredSettings::SetInt(P::FPS_LIMITER_PREFNAME, 144);
    EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), 1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    // The last choice is stored as -1 and read back as index 3, so index and stored value must not
    // be mixed up.
    DisplayOptions::ChooseFrameLimiter(3);
    EXPECT_EQ(StoredSettings::GetInt(P::FPS_LIMITER_PREFNAME), -1);
    EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), 3);

    // On the console the stored choice no longer counts: the result is -1, meaning no index, and
    // the rate is set to 30.
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::PS4);
    EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), -1);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    // 45 matches none of the rates set so far, so finding it again proves that Switch and Android
    // leave the rate alone.
    Screen::SetTargetFrameRate(45);
    for (const auto platform : {Tools::RuntimePlatform::Switch, Tools::RuntimePlatform::Android}) {
        Tools::PlatformOverride::SetReportedPlatform(platform);
        EXPECT_EQ(DisplayOptions::FixFrameLimiterIfNeeded(), -1);
        EXPECT_EQ(Screen::TargetFrameRate(), 45);
    }
}

TEST_F(OptionsTest, TheStoredAspectRatioMustBeASupportedPairWrittenExactly) {
    // Text that is not an exact match falls back to index 2. Trimming " 16:10" would give 1, and
    // dropping the sign of "-4:3" would give 0, so both would be noticed. The number with eleven
    // digits does not fit a 32-bit int and has to be turned down without an error.
    const struct {
        const char* text;
        int index;
    } cases[] = {{"4:3", 0}, {"21:9", 3}, {"32:9", 4},          {"16:9 ", 2}, {" 16:10", 2}, {"16:9:1", 2},
                 {"5:4", 2}, {"", 2},     {"99999999999:9", 2}, {"-4:3", 2},  {"16/10", 2}};
    for (const auto& c : cases) {
        StoredSettings::SetString(P::SCREEN_ASPECT_RATIO_PREFNAME, c.text);
        EXPECT_EQ(DisplayOptions::GetCurrentSupportedAspectRatioIndex(), c.index) << '"' << c.text << '"';
    }
    DisplayOptions::ChooseAspectRatio(1);
    EXPECT_EQ(StoredSettings::GetString(P::SCREEN_ASPECT_RATIO_PREFNAME), "16:10");
    EXPECT_FLOAT_EQ(DisplayOptions::TargetAspect(), 1.6f);
}

TEST_F(OptionsTest, TheFullScreenChoiceReadsTheNewKeyFirst) {
    const struct {
        // The pair 3 and 1 shows the precedence: the newer key says windowed and wins over the
        // older one. In the newer key 0 and 1 mean full screen, while in the older one 0 means
        // windowed. With neither key the game starts in full screen.
        int mode, older;  // -1: absent
        bool fullScreen;
    } cases[] = {{-1, -1, true}, {1, -1, true}, {3, 1, false}, {0, -1, true}, {-1, 0, false}, {-1, 1, true}};
    for (const auto& c : cases) {
        StoredSettings::DeleteAll();
        if (c.mode >= 0) StoredSettings::SetInt(P::SCREEN_FULLSCREEN_PREFNAME, c.mode);
        if (c.older >= 0) StoredSettings::SetInt(P::SCREEN_FULLSCREEN_2017_PREFNAME, c.older);
        EXPECT_EQ(DisplayOptions::IsSetToFullScreen(), c.fullScreen) << c.mode << " " << c.older;
    }
}

TEST_F(OptionsTest, TheResolutionListOffersLargeEnoughSizesOnce) {
    FakeScreenDriver driver;
    // The first two modes differ only in refresh rate and must become one entry. The last fits to
    // 1024 x 576 and is left out as too small.
    driver.modes = {{2560, 1440, 60}, {2560, 1440, 144}, {1920, 1200, 60}, {1280, 1024, 60}, {1024, 768, 60}};
    Engine::Device::SetScreenSize(2560, 1440);
    Screen::SetDriver(&driver);
    // The selected entry is found through the stored option size, here 1920 x 1200, which is the
    // second entry and so index 1.
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_WIDTH_PREFNAME, 1920);
    StoredSettings::SetInt(P::SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME, 1200);

    DisplayOptions::ResolutionList list = DisplayOptions::BuildResolutionList();
    // The grey part of a label gives the size after fitting. It is absent for 2560 x 1440, which
    // is 16:9 already.
    EXPECT_EQ(list.labels,
              (std::vector<std::string>{"2560 x 1440", "1920 x 1200 <color=#888>(1920x1080)</color>",
                                        "1280 x 1024 <color=#888>(1280x720)</color>"}));
    ASSERT_EQ(list.resolutions.size(), 3u);
    // The entry keeps the display's own 1024 lines, not the fitted 720, because the choice is
    // stored before fitting.
    EXPECT_EQ(list.resolutions[2].height, 1024);
    EXPECT_EQ(list.selected, 1);
    EXPECT_TRUE(list.fullScreen);

    // Lifts the size limit, so the small mode comes back. The list has to be built again to show
    // it.
    DisplayOptions::SetAllowAllResolution(true);
    list = DisplayOptions::BuildResolutionList();
    EXPECT_EQ(list.labels.size(), 4u);
    EXPECT_EQ(list.labels.back(), "1024 x 768 <color=#888>(1024x576)</color>");
    Screen::SetDriver(nullptr);
}

}  // namespace
}  // namespace Velmora::PlayerStatus
