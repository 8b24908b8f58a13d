/*
 * Checks what the static Device class reports about the machine and the running program, and what
 * happens when those values are set by hand. The settings are shared by the whole process, so the
 * fixture resets them after each test. The language test also changes environment variables, which
 * that reset does not cover, and restores them itself.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Device.h"

#include <string>

namespace Velmora::Engine {
namespace {

class DeviceTest : public testing::Test {
protected:
    void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, DescribesAHeadlessLinuxDesktop) {
    const DevicePlatform platform = Device::Platform();
    EXPECT_EQ(platform.runtimePlatform, 13);
    EXPECT_EQ(platform.name, "Linux");
    EXPECT_EQ(platform.group, "Standalone");
    EXPECT_FALSE(Device::DeviceModel().empty());
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    Device::SetSystemMemoryMB(2560);
    EXPECT_EQ(Device::SystemMemoryMB(), 2560);
    EXPECT_EQ(Device::AppVersion(), VELMORA_VERSION);
#ifdef NDEBUG
    // The expected answer follows the build of the tests themselves, through NDEBUG.
    EXPECT_FALSE(Device::IsDevelopmentBuild());
#else
    EXPECT_TRUE(Device::IsDevelopmentBuild());
#endif
    EXPECT_EQ(Device::Orientation(), DeviceOrientation::Unknown);
}

TEST_F(DeviceTest, SafeAreaIsTheWholeScreenUntilSet) {
    EXPECT_EQ(Device::ScreenWidth(), 1920);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1920, 1080}));
    Device::SetScreenSize(2560, 1440);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 2560, 1440}));  // follows the screen
    Device::SetSafeArea(ScreenRect{80, 0, 2400, 1400});
    Device::SetScreenSize(1280, 720);
    // Once set, the area no longer follows the screen and is not trimmed to it: it stays 2400 wide
    // on a screen of 1280.
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{80, 0, 2400, 1400}));
    Device::Reset();
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0, 0, 1920, 1080}));
}

TEST_F(DeviceTest, ReadsTheLanguageOfALocale) {
    using L = SystemLanguage;
    // An encoding or modifier after the language is ignored, and both - and _ separate the parts.
    // For Chinese a script outranks a region: zh_HK is traditional, yet zh-Hans-HK is simplified.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"fr_FR.UTF-8", L::French},
        {"de_DE@euro", L::German},
        {"en_US", L::English},
        {"pt-BR", L::Portuguese},
        {"es", L::Spanish},
        {"ja_JP.eucJP", L::Japanese},
        {"ru_RU.UTF-8", L::Russian},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-Hant", L::ChineseTraditional},
        {"zh-Hans-HK", L::ChineseSimplified},
        {"C", L::Unknown},
        {"POSIX", L::Unknown},
        {"C.UTF-8", L::Unknown},
        {"", L::Unknown},
        {"xx_YY", L::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
    EXPECT_EQ(Device::LanguageName(L::ChineseTraditional), "ChineseTraditional");
}

TEST_F(DeviceTest, TakesTheLanguageFromTheFirstLocaleVariableSet) {
    // Listed from the strongest to the weakest. They are saved and cleared first, so the locale of
    // the machine running the test cannot decide the outcome.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[4];
    for (int i = 0; i < 4; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::German);
    // LANG is still set to German, so this shows that LC_ALL outranks it.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::Japanese);
    setenv("LANGUAGE", ":fr_FR:en", 1);  // an empty first entry: the next variable decides
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::Japanese);
    setenv("LANGUAGE", "fr_FR:en", 1);
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::French);
    // A language set by hand wins over the environment, where LANGUAGE still says French.
    Device::SetSystemLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::ChineseTraditional);
    // The checks above are all EXPECTs, which do not end the test on failure, so this restoring
    // loop is reached either way.
    for (int i = 0; i < 4; ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST_F(DeviceTest, QuitIsAnnouncedOnceAndKeepAwakeIsKept) {
    int raised = 0;
    Subscription sub = Device::OnQuitRequested().Subscribe([&] { ++raised; });
    EXPECT_FALSE(Device::QuitRequested());
    Device::RequestQuit();
    Device::RequestQuit();
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_EQ(raised, 1);
    Device::SetKeepAwake(true);
    EXPECT_TRUE(Device::KeepAwake());
    Device::Reset();
    EXPECT_FALSE(Device::QuitRequested());
    EXPECT_FALSE(Device::KeepAwake());
    // Reset has also cleared the earlier request, so this one counts as new and would raise the
    // count to 2 if the listener were still there.
    Device::RequestQuit();
    EXPECT_EQ(raised, 1);  // Reset drops the listeners too
}

TEST_F(DeviceTest, TickCountAdvancesInMilliseconds) {
    const std::int32_t first = Device::TickCount();
    const std::int32_t second = Device::TickCount();
    // Unsigned difference, so the count may wrap between the two reads.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(second) - static_cast<std::uint32_t>(first);
    // Across a wrap from the largest to the smallest 32-bit value, the signed difference would
    // overflow, while the unsigned one is 1.
    EXPECT_LT(elapsed, 1000u);
}

}  // namespace
}  // namespace Velmora::Engine
