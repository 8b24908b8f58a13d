/*
 * Answers questions about the machine, the screen and the application out of one process-wide
 * DeviceState. Memory, model and language are probed from the system, with an override for memory
 * or language winning over the probe; the screen and graphics values are whatever a setter last
 * stored, starting from headless defaults. A quit request latches: the first one raises the event
 * and later ones do nothing until Reset. Reset puts each field of the state back to its starting
 * value and drops the event's listeners.
 */
#include "1_foundation/engine/Device.h"

#include "1_foundation/engine/AsciiText.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace Velmora::Engine {

namespace {

constexpr int headlessWidth = 1920;
constexpr int headlessHeight = 1080;
constexpr int defaultMaxTextureSize = 4096;

struct DeviceState {
    std::optional<int> memoryOverride;
    int screenWidth = headlessWidth;
    int screenHeight = headlessHeight;
    // Unset means the whole screen, worked out on each read, so it follows later size changes.
    std::optional<ScreenRect> safeArea;
    int maxTextureSize = defaultMaxTextureSize;
    std::string graphicsDeviceName;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::optional<SystemLanguage> languageOverride;
    // Filled by the first DeviceModel call, so the file is read once until Reset.
    std::optional<std::string> model;
    bool keepAwake = false;
    bool quitRequested = false;
    Event<> onQuitRequested;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::string ReadModel() {
    // The product name that the firmware reports, as Linux shows it in sysfs. A missing file or a
    // blank name falls through to the generic answer.
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (file && std::getline(file, line)) {
        const std::string_view name = AsciiText::Trim(line);
        if (!name.empty()) return std::string(name);
    }
    return "Linux PC";
}

// The locale that names the language of messages: LANGUAGE holds a list, its first entry counts.
std::string_view EnvironmentLocale() {
    // The first variable that yields text wins. "de:en" in LANGUAGE gives "de", while a list
    // starting with a colon gives nothing and the next variable is tried. The returned view points
    // into the environment's own storage, so use it before the environment changes.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale(value);
        if (std::string_view(name) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
        if (!locale.empty()) return locale;
    }
    return {};
}

}  // namespace

DevicePlatform Device::Platform() {
    return DevicePlatform{};
}

std::string Device::DeviceModel() {
    DeviceState& s = State();
    if (!s.model) s.model = ReadModel();
    return *s.model;
}

int Device::SystemMemoryMB() {
    if (State().memoryOverride) return *State().memoryOverride;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1; the caller then sees 0 for an unknown size.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as long may have 32 bits. 4194304 pages of 4096 bytes make 16384
    // MB.
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return megabytes > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<int>(megabytes);
}

void Device::SetSystemMemoryMB(std::optional<int> megabytes) {
    State().memoryOverride = megabytes;
}

int Device::ScreenWidth() {
    return State().screenWidth;
}

int Device::ScreenHeight() {
    return State().screenHeight;
}

void Device::SetScreenSize(int width, int height) {
    State().screenWidth = width < 0 ? 0 : width;
    State().screenHeight = height < 0 ? 0 : height;
}

ScreenRect Device::SafeArea() {
    const DeviceState& s = State();
    if (s.safeArea) return *s.safeArea;
    return ScreenRect{0.0f, 0.0f, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
}

void Device::SetSafeArea(std::optional<ScreenRect> area) {
    State().safeArea = area;
}

int Device::MaxTextureSize() {
    return State().maxTextureSize;
}

void Device::SetMaxTextureSize(int pixels) {
    State().maxTextureSize = pixels < 0 ? 0 : pixels;
}

const std::string& Device::GraphicsDeviceName() {
    // The caller gets a reference to the stored string, so its text changes with
    // SetGraphicsDeviceName and Reset.
    return State().graphicsDeviceName;
}

void Device::SetGraphicsDeviceName(std::string name) {
    State().graphicsDeviceName = std::move(name);
}

DeviceOrientation Device::Orientation() {
    return State().orientation;
}

void Device::SetOrientation(DeviceOrientation orientation) {
    State().orientation = orientation;
}

Engine::SystemLanguage Device::SystemLanguage() {
    if (State().languageOverride) return *State().languageOverride;
    return LanguageFromLocale(EnvironmentLocale());
}

// Inside Device the plain name SystemLanguage means the member function, so the enum has to be
// written with its namespace.
void Device::SetSystemLanguage(std::optional<Engine::SystemLanguage> language) {
    State().languageOverride = language;
}

Engine::SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    using L = Engine::SystemLanguage;
    // language[_territory][.codeset][@modifier], or the BCP 47 form language[-Script][-REGION].
    locale = locale.substr(0, locale.find_first_of(".@"));
    // With the codeset already cut off, "pt_BR.UTF-8" is "pt_BR" here and splits into "pt" and
    // "br".
    const std::size_t split = locale.find_first_of("_-");
    const std::string language = AsciiText::ToLower(locale.substr(0, split));
    // Without a separator, split + 1 would wrap to 0 and give the whole locale as the rest, hence
    // the test.
    const std::string rest =
        split == std::string_view::npos ? std::string() : AsciiText::ToLower(locale.substr(split + 1));

    if (language == "zh") {
        // A script named in the locale decides; otherwise the regions that write traditional
        // characters do.
        if (rest.starts_with("hans")) return L::ChineseSimplified;
        // A prefix test, because a region may follow the script: "zh-Hant-HK" leaves "hant-hk".
        if (rest.starts_with("hant")) return L::ChineseTraditional;
        const bool traditional = rest == "tw" || rest == "hk" || rest == "mo";
        // A bare "zh" or a region not listed above counts as simplified.
        return traditional ? L::ChineseTraditional : L::ChineseSimplified;
    }
    struct Entry {
        std::string_view code;
        L language;
    };
    static constexpr Entry table[] = {
        {"en", L::English}, {"fr", L::French},     {"de", L::German},   {"es", L::Spanish},
        {"it", L::Italian}, {"pt", L::Portuguese}, {"ru", L::Russian},  {"pl", L::Polish},
        {"nl", L::Dutch},   {"tr", L::Turkish},    {"ja", L::Japanese}, {"ko", L::Korean},
    };
    for (const Entry& entry : table) {
        if (entry.code == language) return entry.language;
    }
    return L::Unknown;  // also "C" and "POSIX"
}

std::string_view Device::LanguageName(Engine::SystemLanguage language) {
    using L = Engine::SystemLanguage;
    // There is no default case, so compilers can warn about an enumerator left out; the return
    // after the switch covers values outside the enum.
    switch (language) {
        case L::Unknown:
            return "Unknown";
        case L::English:
            return "English";
        case L::French:
            return "French";
        case L::German:
            return "German";
        case L::Spanish:
            return "Spanish";
        case L::Italian:
            return "Italian";
        case L::Portuguese:
            return "Portuguese";
        case L::Russian:
            return "Russian";
        case L::Polish:
            return "Polish";
        case L::Dutch:
            return "Dutch";
        case L::Turkish:
            return "Turkish";
        case L::Japanese:
            return "Japanese";
        case L::Korean:
            return "Korean";
        case L::ChineseSimplified:
            return "ChineseSimplified";
        case L::ChineseTraditional:
            return "ChineseTraditional";
    }
    return "Unknown";
}

std::string_view Device::AppVersion() {
    return VELMORA_VERSION;
}

bool Device::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Device::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
}

bool Device::KeepAwake() {
    return State().keepAwake;
}

void Device::RequestQuit() {
    DeviceState& s = State();
    if (s.quitRequested) return;
    // Set before the event is raised, so listeners already see QuitRequested as true and one that
    // calls RequestQuit again returns at once instead of recursing.
    s.quitRequested = true;
    s.onQuitRequested.Raise();
}

bool Device::QuitRequested() {
    return State().quitRequested;
}

Event<>& Device::OnQuitRequested() {
    return State().onQuitRequested;
}

std::int32_t Device::TickCount() {
    // The steady clock counts from system start on Linux.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Keeps the low 32 bits, so the count wraps: after 2147483647 ms, about 24.8 days, comes
    // -2147483648. Compare two counts by their unsigned difference, not by which is larger.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms.count()));
}

void Device::Reset() {
    DeviceState& s = State();
    s.onQuitRequested.Clear();
    s.memoryOverride.reset();
    s.screenWidth = headlessWidth;
    s.screenHeight = headlessHeight;
    s.safeArea.reset();
    s.maxTextureSize = defaultMaxTextureSize;
    s.graphicsDeviceName.clear();
    s.orientation = DeviceOrientation::Unknown;
    s.languageOverride.reset();
    s.model.reset();
    s.keepAwake = false;
    s.quitRequested = false;
}

}  // namespace Velmora::Engine
