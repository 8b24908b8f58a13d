/*
 * Builds one right-aligned line of pad button hints and keeps it laid out from frame to frame.
 * Build makes a row per hint with its own canvas group, leaves it switched off and hands the group
 * to the UI::CommandConsoleHints registry, where other code can reach it. LateUpdate shows or
 * hides the shared content object by the device in use and, while it is shown, has Layout close up
 * the active rows. OnDestroy takes the strip's groups out of the registry again.
 */
#include "7_shell/commandcenter/CommandConsoleHintStrip.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::CommandCenter {

namespace {

using W = Widgets::WidgetKit;

// A new hint has to be added by hand here and in FROM_THE_RIGHT: an array given fewer values than
// COUNT still compiles and fills the rest with the enum's zero value.
constexpr std::array<UI::CommandConsoleHints::Hint, UI::CommandConsoleHints::COUNT> ALL = {
    UI::CommandConsoleHints::Hint::CycleAux, UI::CommandConsoleHints::Hint::CycleAuxHud,
    UI::CommandConsoleHints::Hint::CycleOfficer, UI::CommandConsoleHints::Hint::CycleInfo,
    UI::CommandConsoleHints::Hint::ExploreStatus};

// Right to left: the officers' hint keeps the corner, the systems' stands left of it.
constexpr std::array<UI::CommandConsoleHints::Hint, UI::CommandConsoleHints::COUNT> FROM_THE_RIGHT = {
    UI::CommandConsoleHints::Hint::CycleOfficer, UI::CommandConsoleHints::Hint::CycleAux,
    UI::CommandConsoleHints::Hint::CycleAuxHud, UI::CommandConsoleHints::Hint::CycleInfo,
    UI::CommandConsoleHints::Hint::ExploreStatus};

const char* NameOf(UI::CommandConsoleHints::Hint _hint) {
    switch (_hint) {
        case UI::CommandConsoleHints::Hint::CycleAux:
            return "ShowCommandConsoleCycleAux";
        case UI::CommandConsoleHints::Hint::CycleAuxHud:
            return "ShowCommandConsoleCycleAuxHud";
        case UI::CommandConsoleHints::Hint::CycleOfficer:
            return "ShowCommandConsoleCycleOfficer";
        case UI::CommandConsoleHints::Hint::CycleInfo:
            return "ShowCommandConsoleCycleInfo";
        case UI::CommandConsoleHints::Hint::ExploreStatus:
            return "ShowCommandConsoleExploreStatus";
    }
    return "ShowCommandConsole";
}

// On a console the answer stays true; elsewhere it follows the device last reported, so it can
// change between two frames.
bool Stands() {
    return Tools::PlatformOverride::IsConsole() || UI::ActiveInputDevice::IsPad();
}

}  // namespace

Widgets::ButtonHint CommandConsoleHintStrip::HintFor(Hint _hint) {
    switch (_hint) {
        case Hint::CycleAux:
        case Hint::CycleAuxHud:
            return {"RStickDown", "velx.hints.systems"};
        case Hint::CycleOfficer:
            return {"RStickRight", "velx.hints.officers"};
        case Hint::CycleInfo:
            return {"RStickButton", "velx.fight.pad.abilities"};
        case Hint::ExploreStatus:
            return {"LStickButton", "velx.fight.pad.status"};
    }
    return {};
}

CommandConsoleHintStrip& CommandConsoleHintStrip::Build(Engine::GameObject& _hud) {
    // Along the bottom edge, in the corner right of the system view's row of buttons.
    Engine::GameObject& root = W::Placed(_hud, "CommandConsoleHints", {1, 0}, {1, 0},
                                         {0, Widgets::ButtonHints::ROW_HEIGHT}, {-20, 8});
    auto& strip = root.AddComponent<CommandConsoleHintStrip>();
    Engine::GameObject& content = W::Fill(root, "Content");
    strip.content = Engine::ObjectHandle<Engine::GameObject>(content);
    for (const Hint hint : ALL) {
        const Widgets::ButtonHint shown = HintFor(hint);
        // Measured for the pad whatever device is in use now, since the strip is hidden while a
        // keyboard is used off a console.
        Widgets::ButtonHints& row = Widgets::ButtonHints::Create(
            content, NameOf(hint), {1, 0}, {1, 0},
            {Widgets::ButtonHints::Width(shown, UI::InputDeviceKind::Pad), Widgets::ButtonHints::ROW_HEIGHT});
        row.SetHints({shown});
        auto& group = row.gameObject().AddComponent<Engine::CanvasGroup>();
        group.blocksRaycasts = false;
        row.gameObject().SetActive(false);
        // The enum's value is the index, so the hints' values must run from 0 to COUNT - 1.
        strip.groups[static_cast<std::size_t>(hint)] = Engine::ObjectHandle<Engine::CanvasGroup>(group);
        UI::CommandConsoleHints::Register(hint, &group);
    }
    content.SetActive(Stands());
    return strip;
}

Engine::CanvasGroup* CommandConsoleHintStrip::Group(Hint _hint) const {
    return groups[static_cast<std::size_t>(_hint)].Get();
}

void CommandConsoleHintStrip::LateUpdate() {
    Engine::GameObject* shown = content.Get();
    if (shown == nullptr) return;
    const bool stands = Stands();
    // The child is switched, not the strip's own object, so this method goes on running while the
    // hints are hidden and can bring them back.
    if (shown->ActiveSelf() != stands) shown->SetActive(stands);
    if (stands) Layout();
}

// Places each active row left of the ones before it and skips the others without a gap. With rows
// 120 and 90 wide and a GAP of 16, the first stands at 0, the second at -136 and a third at -242.
void CommandConsoleHintStrip::Layout() {
    float right = 0.0f;
    for (const Hint hint : FROM_THE_RIGHT) {
        Engine::CanvasGroup* group = Group(hint);
        if (group == nullptr || !group->gameObject().ActiveSelf()) continue;
        auto& rect = W::RectOf(group->gameObject());
        if (rect.AnchoredPosition().x != -right) rect.SetAnchoredPosition({-right, 0.0f});
        right += rect.SizeDelta().x + GAP;
    }
}

void CommandConsoleHintStrip::OnDestroy() {
    for (const Hint hint : ALL) {
        // A group is withdrawn only while the registry still holds this strip's own, so one
        // registered since by another strip stays.
        if (UI::CommandConsoleHints::Group(hint) == Group(hint))
            UI::CommandConsoleHints::Register(hint, nullptr);
    }
}

}  // namespace Velmora::CommandCenter
