#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "1_foundation/engine/Event.h"

namespace Velmora::Engine {

// The platform this build runs on, as the game's platform tables name it.
struct DevicePlatform {
    int runtimePlatform = 13;  // the tables' value for the Linux desktop
    std::string_view name = "Linux";
    std::string_view group = "Standalone";
};

// The language the user set for the system. The game maps it to one of its own languages.
enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Polish,
    Dutch,
    Turkish,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
};

// How the device is held. A desktop reports Unknown.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// A rectangle of the screen in pixels, from the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Questions about the machine and the process: platform, model, memory, screen, language,
// version, and the process-level requests (keep the screen awake, quit). Without a window the
// screen is 1920 × 1080 with nothing cut off; the presentation layer sets the real values.
// Process-wide; Reset() is for tests.
class Device {
public:
    static DevicePlatform Platform();
    // The machine's product name from the firmware tables, or "Linux PC" when it has none.
    static std::string DeviceModel();
    // Physical memory in megabytes, as the system reports it (0 if it cannot tell).
    static int SystemMemoryMB();
    // Replaces the reported memory size (tests of low-memory behaviour); nothing restores it.
    static void SetSystemMemoryMB(std::optional<int> megabytes);

    static int ScreenWidth();
    static int ScreenHeight();
    // Negative sizes count as 0.
    static void SetScreenSize(int width, int height);
    // The part of the screen free of notches and rounded corners; the whole screen unless set.
    static ScreenRect SafeArea();
    static void SetSafeArea(std::optional<ScreenRect> area);
    // The largest texture side the renderer accepts; 4096 until the renderer reports its own.
    static int MaxTextureSize();
    static void SetMaxTextureSize(int pixels);
    // The name of the graphics device drawing the frames, as its driver gives it ("Mesa Intel(R)
    // UHD Graphics 620 (KBL GT2)", say); empty while no window draws.
    static const std::string& GraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    static DeviceOrientation Orientation();
    static void SetOrientation(DeviceOrientation orientation);

    // From the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG: the first one set).
    static Engine::SystemLanguage SystemLanguage();
    // Replaces the detected language (tests, or a command-line choice); nothing restores it.
    static void SetSystemLanguage(std::optional<Engine::SystemLanguage> language);
    // The language of a POSIX locale name such as "fr_FR.UTF-8", "zh_TW" or "pt-BR".
    static Engine::SystemLanguage LanguageFromLocale(std::string_view locale);
    static std::string_view LanguageName(Engine::SystemLanguage language);

    // The application's version text, "0.1.0".
    static std::string_view AppVersion();
    // True in debug builds.
    static bool IsDevelopmentBuild();

    // Whether the screen should stay on while the game runs.
    static void SetKeepAwake(bool keepAwake);
    static bool KeepAwake();

    // Asks the application to close; OnQuitRequested is raised on the first request only.
    static void RequestQuit();
    static bool QuitRequested();
    static Event<>& OnQuitRequested();

    // Milliseconds since the system started, as a signed 32-bit count that wraps after 24.9 days.
    // It differs from one start of the game to the next, which is what fresh seeds need.
    static std::int32_t TickCount();

    static void Reset();
};

}  // namespace Velmora::Engine
