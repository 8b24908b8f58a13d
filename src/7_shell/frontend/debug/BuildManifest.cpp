/*
 * Assembles one line of build, system, run and cheat information and shows it in a strip on its
 * own canvas, beside a play mode label and a separate demo badge. Awake creates the widgets, then
 * RefreshText writes the whole line and stores it together with its position part. From then on
 * Update settles visibility first and, while the strip is shown, lets PatchPosition swap the
 * stored part inside the line. The instance, the manifest text and the system override live in
 * function-local statics, so the static setters work before a component exists; a manifest text
 * set later appears at the next RefreshText.
 */
#include "7_shell/frontend/debug/BuildManifest.h"

#include "7_shell/frontend/debug/DebugShortcuts.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "7_shell/frontend/options/GameOptionsMenu.h"

#include <sys/utsname.h>

#include <charconv>

namespace Velmora::Platform {

using Widgets::Palette;

namespace {

using B = Widgets::WidgetKit;

// The pointer is not owned: Awake sets it or Instance finds it, and both OnDestroy and the
// destructor clear it.
BuildManifest*& InstanceSlot() {
    static BuildManifest* instance = nullptr;
    return instance;
}

std::string& ManifestText() {
    static std::string text;
    return text;
}

PlayMode CurrentPlayMode() {
    // Without a configuration the build counts as Normal, so neither the beta rule nor the demo
    // badge applies.
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
}

std::string_view PlayModeCapitals() {
    switch (CurrentPlayMode()) {
        case PlayMode::Demo:
            return "DEMO";
        case PlayMode::Beta:
            return "BETA";
        case PlayMode::Normal:
            break;
    }
    return "NORMAL";
}

std::string_view DifficultyName(Difficulty _difficulty) {
    switch (_difficulty) {
        case Difficulty::None:
            return "None";
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
    }
    return "None";
}

std::optional<std::string>& OsOverride() {
    static std::optional<std::string> description;
    return description;
}

std::string OsDescription() {
    // An override wins even when its text is empty, because the optional is tested and not the
    // string.
    if (OsOverride()) return *OsOverride();
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

void AppendNumber(std::string& _out, int _value) {
    // Sixteen characters hold a 32-bit int, whose longest form, -2147483648, takes 11. to_chars
    // writes no terminating zero, so the end pointer it returns sets the length to append.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, _value);
    _out.append(digits, result.ptr);
}

}  // namespace

BuildManifest::~BuildManifest() {
    // Another instance may have taken the slot since, so only the current holder empties it.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

BuildManifest* BuildManifest::Instance() {
    // The search runs while the slot is empty, so a search that finds nothing is repeated at the
    // next call.
    if (InstanceSlot() == nullptr) InstanceSlot() = Engine::SceneManager::FindFirstActive<BuildManifest>();
    return InstanceSlot();
}

void BuildManifest::SetManifestText(std::string _json) {
    ManifestText() = std::move(_json);
}

void BuildManifest::OverrideOsDescription(std::optional<std::string> _description) {
    OsOverride() = std::move(_description);
}

bool BuildManifest::ShouldBeVisible() {
    // Hiding extra texts overrides both reasons to show the strip, a beta build included.
    return (CurrentPlayMode() == PlayMode::Beta || DebugShortcuts::IsActive()) &&
           !Frontend::GameOptionsMenu::ShouldHideExtraText();
}

void BuildManifest::Awake() {
    InstanceSlot() = this;
    // Build comes before the first refresh because RefreshText and RefreshVisibility write through
    // the handles it fills and skip an empty one; the other order would leave the labels blank.
    Build();
    if (Configuration* configuration = GameConfig::Configuration())
        debugSwitches = configuration->OnDebugSwitchesChanged().Subscribe([this] { RefreshText(); });
    positionScratch.reserve(256);
    currentPositionInfo.reserve(256);
    RefreshText();
    RefreshVisibility();
}

void BuildManifest::OnDestroy() {
    // The callback captures this, so the subscription is replaced by an empty one before the
    // component goes.
    debugSwitches = Engine::Subscription();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void BuildManifest::Build() {
    Engine::GameObject& canvas = gameObject().CreateChild("BuildManifestCanvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().sortingOrder = 1990;
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // In the 1280-wide reference the strip leaves 8 units at either side. Inside it the build line
    // spans -622 to 478 from the centre and the play mode 484 to 624, so widening one means moving
    // the other.
    Engine::GameObject& strip = B::Centred(canvas, "Overlay", {1264, 44}, {0, -334});
    overlay = &strip;
    strip.AddComponent<Engine::UIImage>().color = Palette::PANEL;
    buildInfo = &B::CentredText(strip, "BuildInfo", {1100, 40}, {-72, 0}, B::SMALL_SIZE, Palette::TEXT,
                                Engine::TextAlignment::Left);
    playModeType = &B::CentredText(strip, "PlayMode", {140, 40}, {554, 0}, B::SMALL_SIZE, Palette::ACCENT,
                                   Engine::TextAlignment::Right);
    // The badge hangs on the canvas and not on the strip, so hiding the strip leaves it visible in
    // a demo.
    Engine::GameObject& badge = B::Centred(canvas, "DemoBadge", {120, 28}, {570, 330});
    B::CentredText(badge, "Label", {120, 28}, {0, 0}, B::BODY_SIZE, Palette::ACCENT,
                   Engine::TextAlignment::Right)
        .SetText("DEMO");
    demoBadge = &badge;
}

std::string BuildManifest::BuildDebugString() {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return {};
    std::string flags;
    // A comma goes in only before a second or later flag: navigation teleport and player
    // invincibility together give "Nav,God: Player" between the brackets.
    auto add = [&flags](std::string_view _flag) {
        if (!flags.empty()) flags += ",";
        flags += _flag;
    };
    if (configuration->HangarOverflowAllowed()) add("No Unit Limit");
    if (configuration->AllowNavTeleport()) add("Nav");
    if (configuration->InvinciblePlayer()) add("God: Player");
    if (configuration->InvincibleHCOs()) add("God: All");
    return flags.empty() ? std::string() : " Debug [" + flags + "]";
}

void BuildManifest::GetPositionInfo(std::string& _out) {
    _out.clear();
    const RunState* run = GameState::CurrentRunState();
    // A run that exists while the menu is the main scene counts as no run, and the text becomes "-
    // - [SEED:-|CHAP:-|SEC:-|SYS:-|POI:-|Event:-]".
    const bool inRun = run != nullptr && GameState::MainScene() != SceneName::Menu;
    // player stays null outside a run, which keeps system and poi null too, so the later branches
    // need to test just those pointers.
    const PlayerStatus::PlayerState* player = inRun ? &run->PlayerState() : nullptr;
    const Navigation::NavigationSystem* system =
        player != nullptr && player->CurrentSystemIsInitialized() ? player->CurrentSystem() : nullptr;
    const Navigation::POI* poi =
        player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;

    _out.append(inRun ? DifficultyName(run->CurrentDifficulty()) : std::string_view("-"));
    _out.append(" - [SEED:");
    if (inRun)
        AppendNumber(_out, run->CurrentRunRandomizer().Seed());
    else
        _out.append("-");
    _out.append("|CHAP:");
    if (inRun)
        AppendNumber(_out, run->ChapterNumber());
    else
        _out.append("-");
    _out.append("|SEC:");
    if (inRun)
        AppendNumber(_out, run->SectorNumber());
    else
        _out.append("-");
    _out.append("|SYS:");
    _out.append(system != nullptr ? std::string_view(system->Name()) : std::string_view("-"));
    _out.append("|POI:");
    _out.append(poi != nullptr ? std::string_view(poi->Name()) : std::string_view("-"));
    _out.append("|Event:");
    // A POI with its own event shows that id, starred until the event is done. One without an
    // event shows the current dialog's id, or a dash if there is none.
    if (poi != nullptr && poi->EventId()) {
        _out.append(*poi->EventId());
        if (!poi->EventWasDone()) _out.append("*");
    } else if (poi != nullptr) {
        const auto* dialogs = Engine::SceneManager::FindFirstActive<Dialogs::DialogController>();
        if (dialogs != nullptr && !dialogs->CurrentDialogId().empty()) {
            _out.append(dialogs->CurrentDialogId());
        } else {
            _out.append("-");
        }
    } else {
        _out.append("-");
    }
    _out.append("]");
}

std::string BuildManifest::GetPositionInfo() {
    std::string text;
    GetPositionInfo(text);
    return text;
}

void BuildManifest::RefreshText() {
    playModeText = std::string(PlayModeCapitals());
    if (Engine::UIText* label = playModeType.Get()) label->SetText(playModeText);
    std::string line = playModeText + "Vanilla - version: " + std::string(Engine::Device::AppVersion());
    if (!ManifestText().empty()) {
        // With exceptions switched off, text that does not parse gives a value that is not an
        // object, and the line goes without the manifest's parts.
        const Engine::Json manifest = Engine::Json::parse(ManifestText(), nullptr, false);
        if (manifest.is_object()) {
            for (const auto& [key, value] : manifest.items()) {
                // dump would put quotes around a string, so strings are taken with get. A
                // buildNumber of 42 is dumped and adds "-42"; a null adds its separator alone.
                const std::string text = value.is_null()     ? std::string()
                                         : value.is_string() ? value.get<std::string>()
                                                             : value.dump();
                if (key == "cloudBuildTargetName") line += " - " + text;
                if (key == "buildNumber") line += "-" + text;
            }
        }
    }
    line += " - " + OsDescription();
    std::string position;
    GetPositionInfo(position);
    currentPositionInfo = " - " + position;
    line += " " + currentPositionInfo;
    line += BuildDebugString();
    buildLine = std::move(line);
    if (Engine::UIText* label = buildInfo.Get()) label->SetText(buildLine);
}

void BuildManifest::RefreshVisibility() {
    if (ShouldBeVisible()) {
        Show();
    } else {
        Hide();
    }
    if (Engine::GameObject* badge = demoBadge.Get()) badge->SetActive(CurrentPlayMode() == PlayMode::Demo);
}

void BuildManifest::Show() {
    shown = true;
    if (Engine::GameObject* strip = overlay.Get()) strip->SetActive(true);
}

void BuildManifest::Hide() {
    shown = false;
    if (Engine::GameObject* strip = overlay.Get()) strip->SetActive(false);
}

void BuildManifest::PatchPosition() {
    GetPositionInfo(positionScratch);
    // An unchanged position ends here, so the label is not set again each frame.
    if (positionScratch == currentPositionInfo) return;
    // The old part is located by searching for it, so currentPositionInfo must match what stands
    // in buildLine character for character; that is why it is updated along with the replacement.
    const std::size_t at = buildLine.find(currentPositionInfo);
    if (at != std::string::npos) buildLine.replace(at, currentPositionInfo.size(), positionScratch);
    currentPositionInfo.assign(positionScratch);
    if (Engine::UIText* label = buildInfo.Get()) label->SetText(buildLine);
}

void BuildManifest::Update() {
    // Visibility comes first, so a strip that appears in this frame gets its current position at
    // once. While hidden, the position is not formatted.
    RefreshVisibility();
    if (shown) PatchPosition();
}

}  // namespace Velmora::Platform
