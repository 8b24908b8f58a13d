#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Platform {

// The build overlay for testers: which build runs on which system, where the player is in the run
// ("{difficulty} - [SEED:…|CHAP:…|SEC:…|SYS:…|POI:…|Event:…]") and which debug cheats are on. Shown
// only while the debug layer is active (or in a beta build) and extra texts are not hidden; the
// desktop's shipped build, whose layer never runs, never shows it. The line is rebuilt at start and
// when a debug switch flips; in between only its position part is patched, without allocating once
// its buffers have grown.
class BuildManifest : public Engine::ComponentOf<BuildManifest> {
public:
    // The store build this is: always Vanilla here.
    enum class Plateform { Steam = 0, Switch = 1, Vanilla = 2 };

    BuildManifest() = default;
    BuildManifest(const BuildManifest& _other) : ComponentOf<BuildManifest>(_other) {}
    ~BuildManifest() override;

    static BuildManifest* Instance();
    // The build service's manifest: a JSON object read for "cloudBuildTargetName" and
    // "buildNumber"; empty when the build wrote none.
    static void SetManifestText(std::string _json);

    // Stands in for the operating system's description (tests; none: the system's own).
    static void OverrideOsDescription(std::optional<std::string> _description);

    static bool ShouldBeVisible();
    void RefreshText();
    void RefreshVisibility();
    void Show();
    void Hide();
    bool Shown() const { return shown; }
    // The position part, formatted into `_out` (cleared first).
    static void GetPositionInfo(std::string& _out);
    static std::string GetPositionInfo();
    // " Debug [" + the flags on + "]", empty with none on.
    static std::string BuildDebugString();

    const std::string& BuildLine() const { return buildLine; }
    const std::string& PlayModeText() const { return playModeText; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    // Puts the new position text into the line in place of the old one.
    void PatchPosition();

    Engine::ObjectHandle<Engine::UIText> buildInfo;
    Engine::ObjectHandle<Engine::UIText> playModeType;
    Engine::ObjectHandle<Engine::GameObject> demoBadge;
    Engine::ObjectHandle<Engine::GameObject> overlay;
    std::string buildLine;
    std::string playModeText;
    std::string currentPositionInfo;
    std::string positionScratch;
    bool shown = false;
    Engine::Subscription debugSwitches;
};

}  // namespace Velmora::Platform
