/*
 * Builds two small readouts inside the officer choice panel and keeps them in step with the
 * screen. The build function creates both hidden, hands the screen its indicator and the mock
 * computation its widgets, and leaves handles to them on a view component. That component then
 * polls the screen in Update: the stage decides whether the computation shows and when it
 * restarts, and the indicator's counts decide when the icon rows are redrawn.
 */
#include "7_shell/commandcenter/ExpeditionChoiceExtrasLayout.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/DisplayOnHover.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/FakePredictiveAdequationViz.h"

#include <array>
#include <string>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
using Screen = Expedition::ExpeditionOfficerChoiceScreen;
using Indicator = Expedition::ExpeditionIndicatorOfficerUI;

constexpr float ICON = 10.0f;
constexpr float ICON_STEP = 14.0f;
constexpr float ICONS_X = 176.0f;
// The lines are 120 wide and 124 apart, so they start at 0, 124 and 248 and the third ends at 368,
// the full width of their box. A fourth would fall outside it.
constexpr int MOCK_LINES = 3;

// The given y counts downwards from the parent's top and is negated here, so 22 is placed at -22.
Engine::UIText& ExtraLabel(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                           Engine::Vector2 _size, Engine::Color _color,
                           Engine::TextAlignment _alignment = Engine::TextAlignment::TopLeft) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    return W::BoxText(object, W::SMALL_SIZE, _color, _alignment, false);
}

// Follows the selected officer's indicator and starts the mock computation with the predictions.
class ExpeditionChoiceExtrasView : public Engine::ComponentOf<ExpeditionChoiceExtrasView> {
public:
    Engine::ObjectHandle<Screen> screen;
    Engine::ObjectHandle<Engine::GameObject> leader, mock;
    Engine::ObjectHandle<Dialogs::UIShape> icons;
    Engine::ObjectHandle<Expedition::FakePredictiveAdequationViz> computation;

    ExpeditionChoiceExtrasView() = default;
    // The copy takes the base alone: its handles start empty, so it does not drive the widgets of
    // the view it was copied from.
    ExpeditionChoiceExtrasView(const ExpeditionChoiceExtrasView& _other) : ComponentOf(_other) {}

protected:
    void Update() override {
        Screen* owner = screen.Get();
        if (owner == nullptr) return;
        const Screen::Stage stage = owner->CurrentStage();
        const bool predicting = stage == Screen::Stage::Predicting || stage == Screen::Stage::Choosing;
        SetShown(mock, predicting);
        // The step into Predicting starts a run; later updates in that stage, and the move on to
        // Choosing, leave it going. Coming back to Predicting from another stage resets the widget
        // and runs it again.
        if (stage == Screen::Stage::Predicting && shownStage != Screen::Stage::Predicting) {
            if (Expedition::FakePredictiveAdequationViz* widget = computation.Get()) {
                widget->Reset();
                widget->RunAlgorythm(0);
            }
        }
        shownStage = stage;
        const Indicator* indicator = owner->selectedOfficerIndicatorUI.Get();
        // The indicator sits on the leader object itself, so the flag read here is the one
        // SetShown writes below. With that wiring this view can hide the rows when there is no
        // officer, but the object has to be activated elsewhere.
        const bool shown =
            indicator != nullptr && indicator->gameObject().ActiveSelf() && indicator->Officer() != nullptr;
        SetShown(leader, shown);
        if (!shown) return;
        const Drawn now{indicator->SurvivalIcons(), indicator->RewardIcons()};
        if (now == drawn) return;
        drawn = now;
        Dialogs::UIShape* shape = icons.Get();
        if (shape == nullptr) return;
        // Both rows are redrawn even if one count changed. The box is 40 high with labels of 18 at
        // 0 and 22 from its top; measured from the bottom, their middles are at 31 and 9, the same
        // as those of icons of 10 drawn from 26 and 4.
        shape->Clear();
        // Drawn bottom up: the commandos' row is the upper one.
        Row(*shape, 26.0f, now.survival, Palette::ALLIED);
        Row(*shape, 4.0f, now.reward, Palette::ACCENT);
    }

private:
    struct Drawn {
        // Counts of -1 differ from a first reading of all zeros, so that reading still counts as a
        // change.
        Indicator::Icons survival{-1, -1, -1}, reward{-1, -1, -1};
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // Sets the flag only when it differs, since Update repeats these calls. An empty handle is
    // ignored.
    static void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
        if (Engine::GameObject* object = _object.Get(); object != nullptr && object->ActiveSelf() != _shown)
            object->SetActive(_shown);
    }
    // Sure icons filled, possible ones in the warning colour, the rest as empty frames.
    static void Row(Dialogs::UIShape& _shape, float _y, const Indicator::Icons& _icons, Engine::Color _sure) {
        // The three calls to put share x, so each group goes on where the last one stopped. With
        // ok 2, maybe 1 and nope 1, sure icons land at 176 and 190, a warning one at 204 and an
        // empty frame at 218.
        float x = ICONS_X;
        const auto put = [&](int _count, Engine::Color _color, bool _filled) {
            for (int i = 0; i < _count; ++i, x += ICON_STEP) {
                if (_filled) {
                    _shape.AddRect({x, _y}, {ICON, ICON}, _color);
                } else {
                    _shape.AddPolyline(
                        {{x, _y}, {x + ICON, _y}, {x + ICON, _y + ICON}, {x, _y + ICON}, {x, _y}}, 1.0f,
                        _color);
                }
            }
        };
        put(_icons.ok, _sure, true);
        put(_icons.maybe, Palette::WARNING, true);
        put(_icons.nope, Palette::NEUTRAL, false);
    }

    Screen::Stage shownStage = Screen::Stage::Hidden;
    Drawn drawn;
};

}  // namespace

void BuildExpeditionChoiceExtras(Engine::GameObject& _inside, Screen& _screen) {
    // The child's name marks the layout as done. It has to match the name given to the leader
    // below, or a second call would add everything again.
    if (_inside.FindChild("LeaderPrediction") != nullptr) return;
    auto& view = _inside.AddComponent<ExpeditionChoiceExtrasView>();
    view.screen = Engine::ObjectHandle<Screen>(_screen);

    // The selected officer's prediction, under the buttons.
    Engine::GameObject& leader =
        W::Placed(_inside, "LeaderPrediction", {0, 1}, {0, 1}, {368, 40}, {16, -346});
    auto& indicator = leader.AddComponent<Indicator>();
    _screen.selectedOfficerIndicatorUI = Engine::ObjectHandle<Indicator>(indicator);
    ExtraLabel(leader, "Commandos", {0, 0}, {170, 18}, Palette::SECONDARY)
        .SetText(i18n::t("velx.expedition.ui.leaderCommandos"));
    ExtraLabel(leader, "Reward", {0, 22}, {170, 18}, Palette::SECONDARY)
        .SetText(i18n::t("velx.expedition.ui.leaderReward"));
    Engine::GameObject& marks = W::Fill(leader, "Icons");
    auto& shape = marks.AddComponent<Dialogs::UIShape>();
    shape.raycastTarget = false;
    view.icons = Engine::ObjectHandle<Dialogs::UIShape>(shape);
    view.leader = Engine::ObjectHandle<Engine::GameObject>(leader);
    leader.SetActive(false);

    // The mock computation at the bottom: a scrambled caption, its percentage and gauge, and
    // three lines whose result marks show in turn.
    Engine::GameObject& mock =
        W::Placed(_inside, "AdequationComputation", {0, 1}, {0, 1}, {368, 46}, {16, -398});
    mock.AddComponent<UI::UIGroupManager>().fadeDuration = 0.2f;
    auto& widget = mock.AddComponent<Expedition::FakePredictiveAdequationViz>();
    widget.fakeComputeDuration = 0.5f;
    Engine::UIText& caption = ExtraLabel(mock, "Scrambled", {0, 0}, {296, 18}, Palette::TEXT);
    caption.SetText(i18n::t("velx.expedition.adequation.computing"));
    widget.textToScramble = Engine::ObjectHandle<Engine::UIText>(caption);
    widget.textPercent = Engine::ObjectHandle<Engine::UIText>(
        ExtraLabel(mock, "Percent", {300, 0}, {68, 18}, Palette::SECONDARY, Engine::TextAlignment::TopRight));
    Engine::GameObject& track = W::Placed(mock, "Track", {0, 1}, {0, 1}, {368, 3}, {0, -21});
    auto& trackImage = track.AddComponent<Engine::UIImage>();
    trackImage.color = Palette::BORDER;
    trackImage.raycastTarget = false;
    Engine::GameObject& bar = W::Fill(track, "Gauge");
    auto& gauge = bar.AddComponent<Engine::UIImage>();
    gauge.color = Palette::ACCENT;
    gauge.raycastTarget = false;
    gauge.type = Engine::UIImage::Type::Filled;
    gauge.fillMethod = Engine::UIImage::FillMethod::Horizontal;
    gauge.fillAmount = 0.0f;
    widget.progessBar = Engine::ObjectHandle<Engine::UIImage>(gauge);
    for (int i = 0; i < MOCK_LINES; ++i) {
        Engine::GameObject& line = W::Placed(mock, "Line" + std::to_string(i), {0, 1}, {0, 1}, {120, 18},
                                             {124.0f * static_cast<float>(i), -28});
        auto& lineGroup = line.AddComponent<UI::UIGroupManager>();
        lineGroup.fadeDuration = 0.2f;
        // Fully transparent: it draws nothing but gives the line an area for the pointer, so that
        // hovering can bring up the tick.
        auto& hit = line.AddComponent<Engine::UIImage>();
        hit.color = {0, 0, 0, 0};
        ExtraLabel(line, "Name", {18, 0}, {102, 18}, Palette::SECONDARY)
            .SetText(i18n::t("velx.expedition.adequation.line" + std::to_string(i)));
        // The line's result: a tick beside its name.
        Engine::GameObject& result = W::Placed(line, "Result", {0, 1}, {0, 1}, {14, 14}, {0, -2});
        auto& resultGroup = result.AddComponent<UI::UIGroupManager>();
        resultGroup.fadeDuration = 0.15f;
        auto& tick = result.AddComponent<Dialogs::UIShape>();
        tick.raycastTarget = false;
        // Heights count from the bottom, so the stroke drops from 7 to 3 and then climbs to 12
        // within the box of 14.
        tick.AddPolyline({{2, 7}, {6, 3}, {12, 12}}, 2.0f, Palette::ALLIED);
        auto& hover = line.AddComponent<UI::DisplayOnHover>();
        hover.itemToDisplay = Engine::ObjectHandle<UI::UIGroupManager>(resultGroup);
        // Line and result are added together, so the same index means a line and its own tick in
        // both lists.
        widget.AdequationLine.emplace_back(lineGroup);
        widget.AdequationResult.emplace_back(hover);
        resultGroup.InstantHide(false, false);
    }
    view.computation = Engine::ObjectHandle<Expedition::FakePredictiveAdequationViz>(widget);
    view.mock = Engine::ObjectHandle<Engine::GameObject>(mock);
    mock.SetActive(false);
}

}  // namespace Velmora::CommandCenter
