/*
 * Builds the expedition widgets in code and keeps them in step with the models that drive them.
 * BuildExpeditionBriefing creates the model components, hands them to the choice screen and
 * gathers the widgets' handles in one view component, whose Update polls the models and writes
 * their state to the screen. BuildExpeditionRailroad does the same for the situation log, whose
 * view keeps one drawing per item. Clicks, keys and pad buttons end in the same model callbacks.
 * Both builders return at once when their child object already exists, so a second call adds
 * nothing.
 */
#include "7_shell/commandcenter/ExpeditionBriefingLayout.h"

#include "7_shell/commandcenter/tutorial/TutorialController.h"

#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionIntelBlackMarketViz.h"
#include "6_screens/expedition/view/ExpeditionModifierListViz.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSimulationViz.h"
#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"
#include "6_screens/expedition/view/Radar.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"
#include "6_screens/infopanels/SkillViz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
using Screen = Expedition::ExpeditionOfficerChoiceScreen;

constexpr float PI = 3.14159265f;
// The scan result fills the top 282 and the predictions or the broker the 270 below it, so 282 +
// 270 = 552 stays within the height of 560.
constexpr Engine::Vector2 BRIEFING_SIZE{380, 560};
// Two blocks stand 180 apart from x = 16, so the second ends at 16 + 180 + 168 = 364 and leaves 16
// free at the right of the 380 wide panel.
constexpr float BLOCK_WIDTH = 168.0f;
// Rows start 38 down in a block 150 high, so five of them end at 38 + 5 * 22 = 148; a sixth would
// run out of the frame.
constexpr float ROW_HEIGHT = 22.0f;
// The radar's frame over the planet's corner of the choice panel, 8 from its edges, and its square
// at the start of a scan: wide enough for three reductions of at least 20 each down to a final
// side of up to 99. The planet's centre lies up and left of the frame's.
constexpr Engine::Vector2 RADAR_FRAME{168, 168};
constexpr Engine::Vector2 RADAR_SIZE{160, 160};
// Right and down of the planet's centre. Its negative is the planet's centre seen from the frame,
// which the builder gives the screen as the radar's target.
constexpr Engine::Vector2 RADAR_FRAME_OFFSET{28, -28};
// The height of a railroad item's compact line.
constexpr float COMPACT_LINE = 20.0f;

// Positions count from the parent's top left with y growing downwards; the sign is turned here
// because the engine's y grows upwards. Every layout number passed to Label, FramedButton and
// MakeBar follows this rule.
Engine::UIText& Label(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                      Engine::Vector2 _size, float _textSize, Engine::Color _color,
                      Engine::TextAlignment _alignment = Engine::TextAlignment::TopLeft) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    return W::BoxText(object, _textSize, _color, _alignment, true);
}

// A framed button with its caption; the border takes the pointer.
Engine::Button& FramedButton(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                             Engine::Vector2 _size, const std::string& _caption) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    auto& border = object.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(object, "Inside");
    // The fill is stretched over the button and 2 smaller each way, which leaves 1 of the border
    // showing on each side.
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    // CaptionFor, RefreshBroker and the builder find this child by its name, so the name must stay
    // the same in all of them.
    Engine::GameObject& caption = W::Fill(object, "Caption");
    W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false).SetText(_caption);
    return object.AddComponent<Engine::Button>();
}

// A framed button's caption followed by the key or pad button of `_action`, for the device in use.
void CaptionFor(Engine::Button& _button, std::string _caption, std::string _action) {
    Engine::GameObject* caption = _button.gameObject().FindChild("Caption");
    if (Engine::UIText* text = caption != nullptr ? caption->GetComponent<Engine::UIText>() : nullptr)
        Widgets::ActionCaption::Attach(*text, std::move(_caption), std::move(_action));
}

// A bar: its track and a fill whose width the view sets.
struct Bar {
    // The track and the fill are separate objects: hiding the track hides both, while SetFill
    // resizes the fill alone.
    Engine::ObjectHandle<Engine::GameObject> object;
    Engine::ObjectHandle<Engine::GameObject> fill;
    // The width of a full bar, which SetFill scales by the fill.
    float width = 0.0f;
};
Bar MakeBar(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position, float _width,
            Engine::Color _color) {
    Engine::GameObject& track =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, {_width, 4}, {_position.x, -_position.y});
    auto& back = track.AddComponent<Engine::UIImage>();
    back.color = Palette::BORDER;
    back.raycastTarget = false;
    // Held by its left middle, so a growing width extends it to the right. It starts at width 0,
    // an empty bar.
    Engine::GameObject& fill = W::Placed(track, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 4}, {0, 0});
    auto& front = fill.AddComponent<Engine::UIImage>();
    front.color = _color;
    front.raycastTarget = false;
    return {Engine::ObjectHandle<Engine::GameObject>(track), Engine::ObjectHandle<Engine::GameObject>(fill),
            _width};
}

// A ring of `_radius` around the centre of a `_size` square, with `_ticks` marks outwards.
void Ring(Dialogs::UIShape& _shape, float _size, float _radius, float _width, int _ticks,
          Engine::Color _color) {
    std::vector<Engine::Vector2> points;
    const Engine::Vector2 centre{_size / 2, _size / 2};
    // 48 segments need 49 points: the last repeats the first, which closes the ring.
    for (int i = 0; i <= 48; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / 48.0f;
        points.push_back({centre.x + _radius * std::cos(angle), centre.y + _radius * std::sin(angle)});
    }
    _shape.AddPolyline(points, _width, _color);
    for (int i = 0; i < _ticks; ++i) {
        // The quarter turn added puts the first mark straight along the y axis; the others follow
        // at equal angles, 90 degrees apart for four marks.
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(_ticks) + PI / 2;
        const Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
        // Each mark crosses the ring from 4 inside to 4 outside. The outer ring of radius 44
        // therefore reaches 48, exactly half of its 96 square.
        _shape.AddPolyline({{centre.x + direction.x * (_radius - 4), centre.y + direction.y * (_radius - 4)},
                            {centre.x + direction.x * (_radius + 4), centre.y + direction.y * (_radius + 4)}},
                           _width, _color);
    }
}

// Shows a modifier's description while the pointer is over its row.
class BriefingRowHover : public Engine::ComponentOf<BriefingRowHover>,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
public:
    // Points into the hoveredRow of the view on the choice panel, under which the row itself
    // stands. All rows share that one number.
    int* hovered = nullptr;
    int index = -1;
    BriefingRowHover() = default;
    // A copy starts unwired, with a null pointer and index -1, so its events do nothing until both
    // are set again.
    BriefingRowHover(const BriefingRowHover& _other) : ComponentOf(_other) {}
    void OnPointerEnter(Engine::PointerEventData&) override {
        if (hovered != nullptr) *hovered = index;
    }
    void OnPointerExit(Engine::PointerEventData&) override {
        // Cleared only while it still names this row: if the next row's enter comes before this
        // row's exit, the exit must not wipe the newer value.
        if (hovered != nullptr && *hovered == index) *hovered = -1;
    }
};

// One block of the scan result on screen.
struct BlockView {
    // The object, its group and its frame image are all on the same game object.
    Engine::ObjectHandle<Engine::GameObject> object;
    Engine::ObjectHandle<Engine::CanvasGroup> group;
    Engine::ObjectHandle<Engine::UIImage> frame;
    Engine::ObjectHandle<Engine::UIText> title, empty;
    Bar gauge;
    // One label per slot of the model's block, in the slots' order, since the two are matched by
    // index.
    std::vector<Engine::ObjectHandle<Engine::UIText>> rows;
};

// Follows the briefing widgets of the choice screen and answers the broker's input.
class ExpeditionBriefingView : public Engine::ComponentOf<ExpeditionBriefingView> {
public:
    // Set by the builder. While it is empty, Update does nothing at all and the widgets keep their
    // last state.
    Engine::ObjectHandle<Screen> screen;
    // The hologram over the planet.
    Engine::ObjectHandle<Engine::CanvasGroup> hologramGroup;
    Engine::ObjectHandle<Engine::GameObject> outerRing;
    Engine::ObjectHandle<Engine::GameObject> movingRing, innerRing;
    Engine::ObjectHandle<Dialogs::UIShape> timerShape;
    Engine::ObjectHandle<Engine::UIText> timerText;
    // The scan result.
    Engine::ObjectHandle<Engine::GameObject> briefingPanel, scanResult;
    Engine::ObjectHandle<Engine::UIText> missionTitle, description, chances;
    Engine::ObjectHandle<Engine::CanvasGroup> chancesGroup;
    Bar titleBar;
    // Index 0 holds the artefacts and 1 the predicaments; the builder, the refresh and the hover
    // index all rely on that order.
    std::array<BlockView, 2> blocks;
    // The predictions.
    Engine::ObjectHandle<Engine::GameObject> predictions;
    Bar predictionGauge;
    Engine::ObjectHandle<Engine::CanvasGroup> gaugeGroup, promptGroup;
    Engine::ObjectHandle<Engine::UIText> prompt, largeIndicator;
    std::vector<Engine::ObjectHandle<Engine::UIText>> indicatorRows;
    // The broker.
    Engine::ObjectHandle<Engine::GameObject> entryButton, brokerPanel, bubble, shop, closeButton,
        toggleButton, notEnough, withoutIntel;
    Engine::ObjectHandle<Engine::UIText> price, toggleCaption;
    Engine::ObjectHandle<Engine::CanvasGroup> buyGroup;
    // Holds the buttons' subscriptions for as long as the view lives.
    std::vector<Engine::Subscription> clicks;
    // Block * 10 + slot, or -1 for none: 12 is the third predicament. The numbers stay distinct
    // only while a block has at most ten slots.
    int hoveredRow = -1;

    ExpeditionBriefingView() = default;
    // Copies none of the handles or cached values, so a copy has no screen and its Update returns
    // at once.
    ExpeditionBriefingView(const ExpeditionBriefingView& _other) : ComponentOf(_other) {}

    void OpenBroker() {
        if (Screen* owner = screen.Get()) owner->OnShowIntelBrokerButtonClickedCb();
    }
    void CloseBroker() {
        if (Screen* owner = screen.Get()) owner->OnCloseIntelBrokerButtonClickedCb();
    }
    // Null when the screen or its broker is gone, so callers test the result before using it.
    Expedition::ExpeditionIntelBlackMarketViz* Broker() const {
        Screen* owner = screen.Get();
        return owner != nullptr ? owner->intelBrokerViz.Get() : nullptr;
    }
    // The keys' and the pad's skill cursor: the skill at that grid position, selected for purchase.
    void MoveSkillCursor(int _dx, int _dy) {
        Expedition::ExpeditionIntelBlackMarketViz* broker = Broker();
        InfoPanels::OfficerSkillsGrid* grid = broker != nullptr ? broker->skillsShop.Get() : nullptr;
        if (grid == nullptr || grid->ExistingSkills().empty()) return;
        const auto& views = grid->ExistingSkills();
        const int count = static_cast<int>(views.size());
        // Goes on in the same direction past disabled skills and stops at the first one that can
        // be chosen. The count bounds the search, so a grid with nothing to choose ends it without
        // a click.
        for (int step = 0; step < count; ++step) {
            int column = skillCursor % 3 + _dx, row = skillCursor / 3 + _dy;
            // Three columns, wrapped round: left from column 0 gives (-1 + 3) % 3 = 2. The 3 is
            // added because % keeps the sign of a negative number in C++.
            column = (column + 3) % 3;
            // (count + 2) / 3 is the number of rows rounded up, 3 for 7 skills, and the row wraps
            // the same way as the column.
            row = (row + (count + 2) / 3) % ((count + 2) / 3);
            // The last row may be short. With 7 skills, down from 4 gives row 2, column 1, index
            // 7, which is held at 6, the last skill.
            skillCursor = std::min(count - 1, row * 3 + column);
            InfoPanels::SkillViz* view = views[static_cast<std::size_t>(skillCursor)];
            if (view != nullptr && !view->IsDisabled()) {
                broker->OnSkillClickedCb(*view);
                return;
            }
            // A call without a direction tests the cursor's own cell first; going on to the right
            // keeps the later steps from testing the same cell again.
            if (_dx == 0 && _dy == 0) _dx = 1;
        }
    }

protected:
    // The models are polled on each update instead of sending changes, which is why most helpers
    // below compare before they write. Input is read last, after the widgets have been brought up
    // to date.
    void Update() override {
        Screen* owner = screen.Get();
        if (owner == nullptr) return;
        RefreshHologram(*owner);
        RefreshScanResult(*owner);
        RefreshPredictions(*owner);
        RefreshBroker(*owner);
        ReadInput(*owner);
    }

private:
    static void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
        // Compares the object's own switch, not whether its parents are shown, so a child's state
        // is kept right even under a hidden parent.
        if (Engine::GameObject* object = _object.Get(); object != nullptr && object->ActiveSelf() != _shown)
            object->SetActive(_shown);
    }
    static void Write(const Engine::ObjectHandle<Engine::UIText>& _label, const std::string& _text) {
        // An unchanged text is left alone, so calling this on each update does not set the label
        // again.
        if (Engine::UIText* label = _label.Get(); label != nullptr && label->Text() != _text)
            label->SetText(_text);
    }
    static void SetAlpha(const Engine::ObjectHandle<Engine::CanvasGroup>& _group, float _alpha) {
        if (Engine::CanvasGroup* group = _group.Get(); group != nullptr && group->alpha != _alpha)
            group->alpha = _alpha;
    }
    static void SetFill(Bar& _bar, float _fill) {
        // A fill outside 0 to 1 is clamped, so a bar cannot outgrow its track: for the 348 wide
        // title bar, 0.5 gives 174 and 1.2 gives 348. The 4 matches the height set in MakeBar.
        if (Engine::GameObject* fill = _bar.fill.Get())
            W::RectOf(*fill).SetSizeDelta({_bar.width * std::clamp(_fill, 0.0f, 1.0f), 4});
    }

    void RefreshHologram(Screen& _owner) {
        Expedition::ExpeditionCentralPOI* poi = _owner.expeditionCentralPOI.Get();
        if (poi == nullptr) return;
        SetAlpha(hologramGroup, poi->HologramAlpha());
        SetShown(outerRing, poi->OuterRingActive());
        // The search pivot's turn, seen from the front: the moving ring leans the way it looks.
        const Engine::Vector3 looking = poi->ScannerReticleRotation() * Engine::Vector3{0, 0, 1};
        // The rotated forward vector has length 1, so its x and y stay within -1 and 1 and the
        // ring moves at most 18 from the centre. Turned 30 degrees to the side, it stands sin(30)
        // * 18 = 9 off; at rest it is centred.
        if (Engine::GameObject* moving = movingRing.Get())
            W::RectOf(*moving).SetAnchoredPosition({looking.x * 18, looking.y * 18});
        if (Engine::GameObject* inner = innerRing.Get()) {
            const float scale = poi->InnerRingScale();
            W::RectOf(*inner).SetLocalScale({scale, scale, 1});
            W::RectOf(*inner).SetLocalRotation(Engine::Quaternion::Euler(0, 0, poi->InnerRingAngle()));
        }
        Write(timerText, poi->TimerText());
        // Rounded to whole percents, so the arc is built again only when the percentage changes
        // and not with each small step of the timer.
        const int percent = static_cast<int>(std::lround(poi->TimerFill() * 100.0f));
        if (percent != shownPercent) {
            shownPercent = percent;
            if (Dialogs::UIShape* shape = timerShape.Get()) {
                // The old arc has to go first, as AddPolyline adds to what the shape holds. At 0
                // percent the shape is left empty.
                shape->Clear();
                if (percent > 0) {
                    std::vector<Engine::Vector2> arc;
                    // One segment per two percent and at least two: 50 percent gives 25 segments
                    // and 26 points, while 1 percent still gives 2 segments.
                    const int segments = std::max(2, percent / 2);
                    for (int i = 0; i <= segments; ++i) {
                        // Starts a quarter turn up, on the y axis, and runs backwards by the
                        // percentage: at 50 percent from PI / 2 to -PI / 2.
                        const float angle = PI / 2 - 2.0f * PI * (static_cast<float>(percent) / 100.0f) *
                                                         static_cast<float>(i) / static_cast<float>(segments);
                        // 48 is the centre of the same 96 square the rings are drawn in, and the
                        // radius of 47 sets the arc outside the outer ring's 44.
                        arc.push_back({48 + 47 * std::cos(angle), 48 + 47 * std::sin(angle)});
                    }
                    shape->AddPolyline(arc, 3.0f, Palette::WARNING);
                }
            }
        }
    }

    void RefreshScanResult(Screen& _owner) {
        Expedition::ExpeditionModifierListViz* list = _owner.expeditionModifierListViz.Get();
        const Screen::Stage stage = _owner.CurrentStage();
        // The result needs an active title and a stage other than the wait for the scan, the scan
        // itself and the move to the ground.
        const bool shown = list != nullptr && list->TitleActive() && stage != Screen::Stage::WaitingForScan &&
                           stage != Screen::Stage::Scanning && stage != Screen::Stage::MovingToGround;
        // The predictions and the broker stand inside this panel too, so hiding it takes them off
        // the screen as well, whatever their own switches say.
        SetShown(briefingPanel, shown);
        SetShown(scanResult, shown);
        if (!shown) return;
        Write(missionTitle, list->Title());
        SetFill(titleBar, list->TitleProgress());
        Write(chances, list->RetreatChancesText());
        SetAlpha(chancesGroup, list->RetreatChancesAlpha());
        // Same order as `blocks`, since both are read with the index b below.
        const std::array<const Expedition::ExpeditionModifierListViz::Block*, 2> models = {
            &list->Artefacts(), &list->Predicaments()};
        // Points at an empty member until a hovered row is found, so the description clears once
        // the pointer leaves the rows.
        const std::string* hoveredDescription = &noDescription;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const auto& model = *models[b];
            BlockView& view = blocks[b];
            // A block left empty dims its frame to its alpha; its texts stay legible.
            SetAlpha(view.group, std::min(1.0f, model.alpha * 2.0f));
            // The group's alpha is twice the model's, capped at 1, while the frame takes 0.6 of
            // it. At a model alpha of 0.5 the group stays at 1 and the frame's colour falls to
            // 0.3.
            if (Engine::UIImage* frame = view.frame.Get())
                frame->color = Palette::WithAlpha(Palette::BORDER, 0.6f * model.alpha);
            // The model's width is measured against 175 for a full block: 175 gives the full 168
            // and 87.5 gives 84. Only the width follows the model; the height stays 150.
            if (Engine::GameObject* object = view.object.Get())
                W::RectOf(*object).SetSizeDelta({BLOCK_WIDTH * model.size.x / 175.0f, 150});
            Write(view.title, model.title);
            SetShown(view.gauge.object, model.gaugeActive);
            SetFill(view.gauge, model.gaugeFill);
            if (Engine::UIText* empty = view.empty.Get()) {
                SetShown(Engine::ObjectHandle<Engine::GameObject>(empty->gameObject()),
                         model.emptyText.active);
                empty->color = Palette::WithAlpha(Palette::SECONDARY, model.emptyText.alpha);
            }
            // Bounded by both lists, so neither is read past its end if their lengths differ.
            for (std::size_t i = 0; i < view.rows.size() && i < model.slots.size(); ++i) {
                Engine::UIText* row = view.rows[i].Get();
                if (row == nullptr) continue;
                SetShown(Engine::ObjectHandle<Engine::GameObject>(row->gameObject()),
                         model.slots[i].row.active);
                Write(view.rows[i], model.slots[i].name);
                row->color =
                    Palette::WithAlpha(b == 0 ? Palette::TEXT : Palette::WARNING, model.slots[i].row.alpha);
                // The same number the builder gave the row's hover component, so both formulas
                // must change together.
                if (hoveredRow == static_cast<int>(b * 10 + i))
                    hoveredDescription = &model.slots[i].description;
            }
        }
        Write(description, *hoveredDescription);
    }

    void RefreshPredictions(Screen& _owner) {
        Expedition::ExpeditionSimulationViz* simulation = _owner.expeditionSimulationViz.Get();
        // The broker is drawn in the same place, so the predictions give way while it is open.
        const bool shown = simulation != nullptr && simulation->ListActive() && !_owner.IntelBrokerOpen();
        SetShown(predictions, shown);
        if (!shown) return;
        SetAlpha(gaugeGroup, simulation->GaugeAlpha());
        SetFill(predictionGauge, simulation->GaugeFill());
        // The prompt is hidden by its alpha alone; its object stays active.
        SetAlpha(promptGroup, simulation->PromptActive() ? simulation->PromptAlpha() : 0.0f);
        const auto& indicators = simulation->IndicatorOfficerUIs();
        for (std::size_t i = 0; i < indicatorRows.size(); ++i) {
            Engine::UIText* row = indicatorRows[i].Get();
            if (row == nullptr) continue;
            // Rows and indicators are matched by index. With fewer indicators than rows, the rest
            // get null here and are hidden below.
            const Expedition::ExpeditionIndicatorOfficerUI* indicator =
                i < indicators.size() ? indicators[i].Get() : nullptr;
            // The indicator's own switch and its officer are both needed, and the lines after this
            // one rely on the officer not being null.
            const bool active = indicator != nullptr && indicator->gameObject().ActiveSelf() &&
                                indicator->Officer() != nullptr;
            SetShown(Engine::ObjectHandle<Engine::GameObject>(row->gameObject()), active);
            if (!active) continue;
            const auto survival = indicator->SurvivalIcons();
            const auto reward = indicator->RewardIcons();
            // The line is written again only when its figures change.
            RowFigures& written = shownRows[i];
            // Gathers all that the line shows into one value. The certain and possible rewards
            // appear as one sum, so a shift between them that keeps the sum writes nothing.
            const RowFigures now{indicator->Officer(), survival.ok, survival.maybe,
                                 indicator->CommandoToEmbark(), reward.ok + reward.maybe};
            if (!(written == now)) {
                written = now;
                Write(indicatorRows[i],
                      i18n::t("velx.expedition.predictions.line",
                              {"NAME", indicator->Officer()->Name(), "OK", std::to_string(survival.ok),
                               "MAYBE", std::to_string(survival.maybe), "COUNT",
                               std::to_string(indicator->CommandoToEmbark()), "REWARD",
                               std::to_string(reward.ok + reward.maybe)}));
            }
            // Colour and alpha are set outside the figures' check, because the selection and the
            // fade change while the figures stay the same.
            const bool selected = simulation->SelectedOfficer() == indicator->Officer();
            row->color =
                Palette::WithAlpha(selected ? Palette::ACCENT : Palette::TEXT, simulation->IndicatorAlpha(i));
        }
        const Expedition::ExpeditionIndicatorOfficerUI* large = simulation->hoveredOfficerIndicatorUI.Get();
        // `large` may be read below only when this is true; the conditions that follow test it
        // before they touch the details.
        const bool largeShown = simulation->LargeIndicatorShown() && large != nullptr;
        if (largeShown != shownLarge || (largeShown && (large->CommandoDetail() != shownCommandoDetail ||
                                                        large->RewardDetail() != shownRewardDetail))) {
            shownLarge = largeShown;
            // The details are cached before the text is built from them. Hiding clears both caches
            // and writes an empty text.
            shownCommandoDetail = largeShown ? large->CommandoDetail() : std::string();
            shownRewardDetail = largeShown ? large->RewardDetail() : std::string();
            Write(largeIndicator,
                  largeShown ? shownCommandoDetail + "\n" + shownRewardDetail : std::string());
        }
    }

    void RefreshBroker(Screen& _owner) {
        // These four switches are set before the early return, so the broker's parts are also
        // hidden once it is closed.
        SetShown(entryButton, _owner.IntelBrokerEntryShown());
        Expedition::ExpeditionIntelBlackMarketViz* broker = _owner.intelBrokerViz.Get();
        SetShown(bubble, _owner.IntelBubbleShown());
        SetShown(shop, _owner.IntelShopShown());
        SetShown(closeButton, _owner.IntelCloseShown());
        // Past this point the broker exists and is open; its texts and colours are not kept up to
        // date while it is closed.
        if (broker == nullptr || !_owner.IntelBrokerOpen()) return;
        // The shop's skills sit on the panel's dark, so their letters read clearly.
        if (InfoPanels::OfficerSkillsGrid* grid = broker->skillsShop.Get()) {
            // Checked on each update while the broker is open, so a background recoloured
            // elsewhere is put back to the panel's colours. The selected skill takes the border
            // colour to stand out.
            for (InfoPanels::SkillViz* skill : grid->ExistingSkills()) {
                if (skill == nullptr || skill->background == nullptr) continue;
                const Engine::Color dark =
                    skill->IsSelected() ? Palette::BORDER : Palette::WithAlpha(Palette::SPACE, 1.0f);
                if (skill->background->color != dark) skill->background->color = dark;
            }
        }
        // The bare price is compared, not the finished line, so the translation is looked up only
        // when the price changes.
        if (broker->PriceText() != shownPrice) {
            shownPrice = broker->PriceText();
            Write(price, i18n::t("velx.expedition.intelBroker.price", {"PRICE", shownPrice}));
        }
        SetShown(notEnough, broker->NotEnoughScrapShown());
        SetShown(toggleButton, broker->ToggleShown());
        SetShown(withoutIntel, broker->ShowWithoutIntelFeedback());
        // The label's key is compared for the same reason as the price.
        if (broker->ToggleLabelKey() != shownToggleKey) {
            shownToggleKey = broker->ToggleLabelKey();
            if (Engine::UIText* caption = toggleCaption.Get()) {
                // The first label finds no ActionCaption and attaches one for Action2; later
                // labels only change the words of the one already there.
                if (auto* worded = caption->gameObject().GetComponent<Widgets::ActionCaption>()) {
                    worded->SetCaption(i18n::t(shownToggleKey));
                } else {
                    Widgets::ActionCaption::Attach(*caption, i18n::t(shownToggleKey), "Action2");
                }
            }
        }
        // A buy the player cannot make reads as disabled but stays legible: its frame fades, its
        // caption turns to the secondary colour at full strength.
        if (Engine::CanvasGroup* group = buyGroup.Get()) {
            group->interactable = broker->BuyInteractable();
            Engine::GameObject& button = group->gameObject();
            // The button's own image is its border, as FramedButton builds it, so this fades the
            // frame and leaves the caption alone.
            if (auto* frame = button.GetComponent<Engine::UIImage>())
                frame->color = Palette::WithAlpha(Palette::ACCENT, broker->BuyButtonAlpha());
            Engine::GameObject* caption = button.FindChild("Caption");
            if (auto* text = caption != nullptr ? caption->GetComponent<Engine::UIText>() : nullptr)
                text->color = broker->BuyInteractable() ? Palette::TEXT : Palette::SECONDARY;
        }
    }

    void ReadInput(Screen& _owner) {
        // Any of these stops the briefing's keys and pad buttons entirely: switched-off inputs,
        // the open menu, a start waiting to be confirmed or a running tutorial.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen() ||
            _owner.AwaitingStartConfirmation() || Tutorial::TutorialController::InProgress())
            return;
        if (_owner.IntelBrokerOpen()) {
            Expedition::ExpeditionIntelBlackMarketViz* broker = Broker();
            if (!_owner.IntelBrokerInputEnabled() || broker == nullptr) return;
            // One chain, so at most one action is taken per update and the earlier tests win: Back
            // goes before a buy pressed at the same time. Action2 counts only while the toggle is
            // shown.
            if (UI::InputManager::Pressed("Back"))
                CloseBroker();
            else if (UI::InputManager::Pressed("Action1"))
                broker->OnBuyClickedCb();
            else if (UI::InputManager::Pressed("Action2") && broker->ToggleShown())
                broker->OnIntelToggleClickedCb();
            else if (UI::InputManager::Pressed("DPadRight"))
                MoveSkillCursor(1, 0);
            else if (UI::InputManager::Pressed("DPadLeft"))
                MoveSkillCursor(-1, 0);
            else if (UI::InputManager::Pressed("DPadDown"))
                MoveSkillCursor(0, 1);
            else if (UI::InputManager::Pressed("DPadUp"))
                MoveSkillCursor(0, -1);
            // An open broker keeps all input to itself, so the button that opens it is not read
            // while it is open.
            return;
        }
        if (_owner.IntelBrokerEntryShown() && UI::InputManager::Pressed("CenterLeft")) OpenBroker();
    }

    // The figures a prediction line was last written with.
    struct RowFigures {
        // Compared as a pointer: another officer in the same row rewrites the line even if the
        // figures are equal.
        const PlayerStatus::OfficerState* officer = nullptr;
        // -1 is the starting value for figures not written yet, which makes a row's first real
        // line differ from it.
        int ok = -1, maybe = -1, count = -1, reward = -1;
        friend bool operator==(const RowFigures&, const RowFigures&) = default;
    };
    // -1 lies outside the percentages from 0 to 100, so the first refresh draws the arc.
    int shownPercent = -1;
    // An index into the shop's skills that is kept when the broker closes. MoveSkillCursor brings
    // it back into range if the grid has become shorter.
    int skillCursor = 0;
    // One entry per prediction row; the builder makes the same INDICATOR_SLOTS rows, so one index
    // serves both.
    std::array<RowFigures, Expedition::ExpeditionSimulationViz::INDICATOR_SLOTS> shownRows{};
    bool shownLarge = false;
    std::string shownCommandoDetail, shownRewardDetail, shownPrice, shownToggleKey;
    // A member rather than a temporary, so RefreshScanResult can point at it.
    const std::string noDescription;
};

using Item = Expedition::ExpeditionSituationRailroadItem;

// Hands the pointer's events on an item's drawing to the item.
class RailroadItemPointer : public Engine::ComponentOf<RailroadItemPointer>,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler,
                            public Engine::IPointerClickHandler {
public:
    // The item and its drawing are separate objects, and the item may be destroyed first. The
    // events are then dropped until Sync removes the drawing.
    Engine::ObjectHandle<Item> item;
    RailroadItemPointer() = default;
    // The item is not copied, so a copy passes nothing on until it is given one.
    RailroadItemPointer(const RailroadItemPointer& _other) : ComponentOf(_other) {}
    void OnPointerEnter(Engine::PointerEventData& _data) override {
        if (Item* target = item.Get()) target->OnPointerEnter(_data);
    }
    void OnPointerExit(Engine::PointerEventData& _data) override {
        if (Item* target = item.Get()) target->OnPointerExit(_data);
    }
    void OnPointerClick(Engine::PointerEventData& _data) override {
        if (Item* target = item.Get()) target->OnPointerClick(_data);
    }
};

// One item drawn: its frame, kind mark, compact line and details.
struct ItemDrawing {
    Engine::ObjectHandle<Item> item;
    Engine::ObjectHandle<Engine::GameObject> object;
    Engine::ObjectHandle<Engine::UIImage> background;
    // Both lie over the same area, and the item's two alphas decide which one is seen.
    Engine::ObjectHandle<Engine::CanvasGroup> collapsed, expanded;
    Engine::ObjectHandle<Engine::UIText> reward, result, costs;
    // The row of the skills the situation tested, by their icons.
    Engine::ObjectHandle<Engine::GameObject> skills;
    // Set by Fill and not cleared again: the texts and icons are written once, when the item first
    // becomes hoverable, and later changes to the item are not taken over.
    bool filled = false;
};

// Draws the railroad's items from the newest down and walks them from the keys and the pad.
class ExpeditionRailroadView : public Engine::ComponentOf<ExpeditionRailroadView> {
public:
    Engine::ObjectHandle<Expedition::ExpeditionSceneController> controller;
    Engine::ObjectHandle<Expedition::ExpeditionSituationRailroad> railroad;
    // The object the drawings are created under, and the one whose visibility decides whether the
    // keys are read.
    Engine::ObjectHandle<Engine::GameObject> holder;
    ExpeditionRailroadView() = default;
    ExpeditionRailroadView(const ExpeditionRailroadView& _other) : ComponentOf(_other) {}

protected:
    void Update() override {
        Expedition::ExpeditionSituationRailroad* log = railroad.Get();
        Engine::GameObject* list = holder.Get();
        if (log == nullptr || list == nullptr) return;
        // Comes first, so the loop below lays out the current items, with a drawing already made
        // for a new one.
        Sync(*log, *list);
        float y = 0.0f;
        for (ItemDrawing& drawing : drawings) {
            Item* item = drawing.item.Get();
            Engine::GameObject* object = drawing.object.Get();
            // A pair missing either half is skipped before y grows, so it leaves no gap.
            if (item == nullptr || object == nullptr) continue;
            Engine::RectTransform& rect = W::RectOf(*object);
            rect.SetAnchoredPosition({0, -y});
            rect.SetSizeDelta(item->Size());
            // Each item pushes the next down by its present height and 4 more: heights of 32 and
            // 62 put the first three at 0, -36 and -102. An item that grows therefore moves all
            // those below it.
            y += item->Size().y + 4.0f;
            // Until an item is hoverable its compact part stays at full strength, whatever its
            // collapsed alpha says.
            SetAlpha(drawing.collapsed, item->IsHoverable() ? item->CollapsedAlpha() : 1.0f);
            SetAlpha(drawing.expanded, item->ExpandedAlpha());
            if (item->IsHoverable() && !drawing.filled) Fill(drawing, *item);
        }
        // Only the input stops here; the items above are laid out in any case.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        Expedition::ExpeditionSceneController* owner = controller.Get();
        // Asks for the whole chain of parents, so the keys do not walk a log hidden by an object
        // above it.
        if (owner == nullptr || !list->ActiveInHierarchy()) return;
        if (UI::InputManager::Pressed("DPadDown"))
            owner->OnSelectNextStepFromInput();
        else if (UI::InputManager::Pressed("DPadUp"))
            owner->OnSelectPrevStepFromInput();
    }

private:
    static std::string_view KindIcon(Item::Kind _kind) {
        switch (_kind) {
            case Item::Kind::Treasure:
                return IconPaths::SituationTreasure;
            case Item::Kind::Danger:
                return IconPaths::SituationDanger;
            case Item::Kind::Artefact:
                return IconPaths::SituationArtefact;
            // Leaves the switch for the icon below, which also serves any value not listed.
            case Item::Kind::Predicament:
                break;
        }
        return IconPaths::SituationPredicament;
    }

    static void SetAlpha(const Engine::ObjectHandle<Engine::CanvasGroup>& _group, float _alpha) {
        if (Engine::CanvasGroup* group = _group.Get(); group != nullptr && group->alpha != _alpha)
            group->alpha = _alpha;
    }

    // New items get a drawing at the top; destroyed ones lose theirs.
    void Sync(Expedition::ExpeditionSituationRailroad& _log, Engine::GameObject& _list) {
        const auto& items = _log.Items();
        // The usual case: the same items in the same order, found with one pass and no new list.
        bool same = items.size() == drawings.size();
        for (std::size_t i = 0; same && i < items.size(); ++i)
            same = items[i].Get() == drawings[i].item.Get();
        if (same) return;
        // Built in the log's order, so a changed order is taken over along with added and removed
        // items.
        std::vector<ItemDrawing> kept;
        for (const auto& handle : items) {
            auto found = std::find_if(drawings.begin(), drawings.end(),
                                      [&](const ItemDrawing& _d) { return _d.item.Get() == handle.Get(); });
            if (found != drawings.end()) {
                // Copied before the erase, which makes the iterator invalid. Taking it out of
                // `drawings` leaves there only the drawings whose items are gone.
                kept.push_back(*found);
                drawings.erase(found);
            } else if (handle.Get() != nullptr) {
                kept.push_back(Draw(_list, *handle.Get()));
            }
        }
        // What is left matches no item of the log, so its object is destroyed; the other drawings
        // keep theirs, with their filled contents.
        for (ItemDrawing& gone : drawings)
            if (Engine::GameObject* object = gone.object.Get()) Engine::EngineObject::Destroy(*object);
        drawings = std::move(kept);
    }

    ItemDrawing Draw(Engine::GameObject& _list, Item& _item) {
        ItemDrawing drawing;
        drawing.item = Engine::ObjectHandle<Item>(_item);
        // Position and size are provisional: Update sets both from the item in the same pass that
        // drew it.
        Engine::GameObject& object = W::Placed(_list, "Item", {0, 1}, {0, 1}, Item::COLLAPSED_SIZE, {0, 0});
        drawing.object = Engine::ObjectHandle<Engine::GameObject>(object);
        auto& background = object.AddComponent<Engine::UIImage>();
        background.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
        drawing.background = Engine::ObjectHandle<Engine::UIImage>(background);
        // On the same object as the background image, so the pointer is caught over the item's
        // whole area and not just over its texts.
        object.AddComponent<RailroadItemPointer>().item = drawing.item;
        // The kind's icon, in its colour.
        Engine::GameObject& mark = W::Placed(object, "Kind", {0, 1}, {0, 1}, {24, 24}, {4, -4});
        auto& kind = mark.AddComponent<Engine::UIImage>();
        kind.LoadSprite(KindIcon(_item.IconKind()));
        kind.color = _item.IconColor();
        // Starts at 32, past the icon that ends at 4 + 24 = 28, and its 248 reach the 280 of the
        // holder's width. The details below use the same left edge and width.
        Engine::GameObject& compact = W::Placed(object, "Collapsed", {0, 1}, {0, 1}, {248, 32}, {32, 0});
        drawing.collapsed =
            Engine::ObjectHandle<Engine::CanvasGroup>(compact.AddComponent<Engine::CanvasGroup>());
        // Left empty here, like the texts: the icons are not made until Fill.
        drawing.skills = Engine::ObjectHandle<Engine::GameObject>(
            W::Placed(compact, "Skills", {0, 1}, {0, 1}, {120, 32}, {0, 0}));
        drawing.reward = Engine::ObjectHandle<Engine::UIText>(
            Label(compact, "Reward", {120, 7}, {124, COMPACT_LINE}, W::SMALL_SIZE, Palette::SECONDARY));
        Engine::GameObject& details = W::Placed(object, "Expanded", {0, 1}, {0, 1}, {248, 58}, {32, 0});
        drawing.expanded =
            Engine::ObjectHandle<Engine::CanvasGroup>(details.AddComponent<Engine::CanvasGroup>());
        drawing.result = Engine::ObjectHandle<Engine::UIText>(
            Label(details, "Result", {0, 4}, {244, 20}, W::SMALL_SIZE, Palette::TEXT));
        drawing.costs = Engine::ObjectHandle<Engine::UIText>(
            Label(details, "Costs", {0, 30}, {244, 20}, W::SMALL_SIZE, Palette::SECONDARY));
        return drawing;
    }

    void Fill(ItemDrawing& _drawing, const Item& _item) {
        // Set first, and Update tests it before calling, so the icons are not added a second time.
        _drawing.filled = true;
        if (Engine::GameObject* row = _drawing.skills.Get()) {
            constexpr float iconSize = 20.0f;
            constexpr float step = 24.0f;
            // As many icons as the row holds; a skill not overcome is dimmed and struck through.
            const std::size_t fits = static_cast<std::size_t>(120.0f / step);
            // 120 / 24 allows 5 icons: the fifth starts at 96 and ends at 116, short of the reward
            // text at 120. Further skills are left out.
            const auto& icons = _item.SkillIcons();
            for (std::size_t i = 0; i < icons.size() && i < fits; ++i) {
                const float x = static_cast<float>(i) * step;
                // 6 down centres the 20 high icon in the 32 high row.
                Engine::GameObject& cell = W::Placed(*row, "Skill" + std::to_string(i), {0, 1}, {0, 1},
                                                     {iconSize, iconSize}, {x, -6});
                auto& image = cell.AddComponent<Engine::UIImage>();
                image.LoadSprite(IconPaths::Skill(icons[i].skill));
                image.color =
                    icons[i].deactivated ? Palette::WithAlpha(Palette::SECONDARY, 0.55f) : Palette::TEXT;
                if (icons[i].deactivated) {
                    // 26 long and turned by 45 degrees, it runs almost from corner to corner of
                    // the 20 square, whose diagonal is about 28.
                    Engine::GameObject& strike = W::Centred(cell, "Strike", {26, 2});
                    strike.transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, -45));
                    W::Image(strike, _item.ResultColor());
                }
            }
        }
        if (Engine::UIText* text = _drawing.reward.Get())
            text->SetText(_item.RewardShown() ? _item.RewardText() : std::string());
        if (Engine::UIText* text = _drawing.result.Get()) {
            // The reward is repeated here because the compact line that also carries it is a
            // separate part with its own alpha.
            std::string line = _item.ResultText();
            if (_item.RewardShown()) line += "  " + _item.RewardText();
            text->SetText(line);
            text->color = _item.ResultColor();
        }
        // Only costs with a text are listed. The first two end in two spaces to set off what
        // follows, so an item without any cost gives an empty line.
        std::string costs;
        if (!_item.InjuriesText().empty())
            costs += i18n::t("velx.expedition.railroad.injured", {"COUNT", _item.InjuriesText()}) + "  ";
        if (!_item.DeathText().empty())
            costs += i18n::t("velx.expedition.railroad.dead", {"COUNT", _item.DeathText()}) + "  ";
        if (!_item.OfficerDamagesText().empty())
            costs += i18n::t("velx.expedition.railroad.officer", {"COUNT", _item.OfficerDamagesText()});
        if (Engine::UIText* text = _drawing.costs.Get()) text->SetText(costs);
        // The result's tint over the panel colour, opaque: the items stand over the space behind
        // the glass, whose sun would wash a translucent ground out.
        if (Engine::UIImage* background = _drawing.background.Get()) {
            const Engine::Color tint = _item.ResultColor();
            const Engine::Color panel = Palette::PANEL;
            constexpr float share = 0.18f;
            // Each channel goes 18 percent of the way from the panel to the tint: 0.1 towards 0.6
            // gives 0.1 + 0.5 * 0.18 = 0.19.
            background->color = {panel.r + (tint.r - panel.r) * share, panel.g + (tint.g - panel.g) * share,
                                 panel.b + (tint.b - panel.b) * share, 1.0f};
        }
    }

    // In the log's order after each Sync, which is the order they are stacked in from the top.
    std::vector<ItemDrawing> drawings;
};

}  // namespace

void BuildExpeditionRailroad(Engine::GameObject& _map, Expedition::ExpeditionSceneController& _controller) {
    if (_map.FindChild("Railroad") != nullptr) return;
    // Its bottom left is held 16 above the map's top left corner, so the log stands over the map
    // and not on it.
    Engine::GameObject& holder = W::Placed(_map, "Railroad", {0, 1}, {0, 0}, {280, 380}, {0, 16});
    auto& log = holder.AddComponent<Expedition::ExpeditionSituationRailroad>();
    // Must come before the view is wired, which copies this handle a few lines down.
    _controller.railroad = Engine::ObjectHandle<Expedition::ExpeditionSituationRailroad>(log);
    Engine::GameObject& list = W::Fill(holder, "Items");
    auto& view = holder.AddComponent<ExpeditionRailroadView>();
    view.controller = Engine::ObjectHandle<Expedition::ExpeditionSceneController>(_controller);
    view.railroad = _controller.railroad;
    // The view draws into the inner list, while the log and the view themselves sit on the holder.
    view.holder = Engine::ObjectHandle<Engine::GameObject>(list);
}

void BuildExpeditionBriefing(Engine::GameObject& _choicePanel, Engine::GameObject& _planet, Screen& _screen) {
    if (_choicePanel.FindChild("Briefing") != nullptr) return;
    auto& view = _choicePanel.AddComponent<ExpeditionBriefingView>();
    view.screen = Engine::ObjectHandle<Screen>(_screen);
    // The button callbacks hold this handle instead of a reference, so a click after the view is
    // gone does nothing.
    Engine::ObjectHandle<ExpeditionBriefingView> self(view);

    // The hologram: three rings and the timer over the planet.
    Engine::GameObject& hologram = W::Fill(_planet, "ScanHologram");
    view.hologramGroup =
        Engine::ObjectHandle<Engine::CanvasGroup>(hologram.AddComponent<Engine::CanvasGroup>());
    // Holds the scan's values that RefreshHologram reads; the rings and the timer below are only
    // drawn from it.
    auto& poi = hologram.AddComponent<Expedition::ExpeditionCentralPOI>();
    // The screen's value: the reticle sweeps a search step in a fraction of a second.
    poi.searchingMovementDegPerSec = 240;
    _screen.expeditionCentralPOI = Engine::ObjectHandle<Expedition::ExpeditionCentralPOI>(poi);
    Engine::GameObject& outer = W::Fill(hologram, "Outer");
    // The radii of 44, 30 and 18 keep the three rings apart, and the 4 on either side of a ring
    // still leaves its marks clear of the next one when centred.
    Ring(outer.AddComponent<Dialogs::UIShape>(), 96, 44, 1.5f, 8, Palette::WithAlpha(Palette::ACCENT, 0.8f));
    view.outerRing = Engine::ObjectHandle<Engine::GameObject>(outer);
    Engine::GameObject& moving = W::Centred(hologram, "Moving", {96, 96});
    Ring(moving.AddComponent<Dialogs::UIShape>(), 96, 30, 1.5f, 4, Palette::TEXT);
    view.movingRing = Engine::ObjectHandle<Engine::GameObject>(moving);
    Engine::GameObject& inner = W::Centred(hologram, "Inner", {96, 96});
    // The single mark makes the ring's turn visible, since a plain circle looks the same at any
    // angle.
    Ring(inner.AddComponent<Dialogs::UIShape>(), 96, 18, 2.0f, 1, Palette::WARNING);
    view.innerRing = Engine::ObjectHandle<Engine::GameObject>(inner);
    Engine::GameObject& timer = W::Fill(hologram, "Timer");
    // Stays empty until the first refresh with a percentage above 0.
    view.timerShape = Engine::ObjectHandle<Dialogs::UIShape>(timer.AddComponent<Dialogs::UIShape>());
    // The percentage sits on a dark plate, so it reads over the planet's bright side too.
    Engine::GameObject& timerPlate = W::Centred(hologram, "TimerPlate", {46, 20});
    W::FillWith(timerPlate, "Fill", Palette::WithAlpha(Palette::SPACE, 0.8f));
    Engine::GameObject& timerLabel = W::Centred(hologram, "TimerText", {96, 24});
    view.timerText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(timerLabel, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false));

    // The radar's search zone: a square that narrows onto the planet while the scan runs, within
    // its frame, shown only then.
    Engine::GameObject& radarFrame = W::Centred(_planet, "RadarFrame", RADAR_FRAME, RADAR_FRAME_OFFSET);
    Engine::GameObject& zone = W::Centred(radarFrame, "ScanRadar", RADAR_SIZE);
    W::Image(zone, Palette::WithAlpha(Palette::ACCENT, 0.08f));
    auto& radar = zone.AddComponent<Expedition::Radar>();
    radar.defaultSize = RADAR_SIZE;
    // The two corners each line is stretched between, as shares of the zone: top, bottom, left and
    // right edge.
    const std::array<std::pair<Engine::Vector2, Engine::Vector2>, 4> sides = {
        {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // A line whose corners share the same height runs across and gets 1.5 of height; the
        // others get 1.5 of width. The 0 leaves the length to the stretch, so the lines follow the
        // zone as it narrows.
        const bool across = sides[i].first.y == sides[i].second.y;
        Engine::GameObject& line = W::Rect(zone, "Side" + std::to_string(i), sides[i].first, sides[i].second,
                                           across ? Engine::Vector2{0, 1.5f} : Engine::Vector2{1.5f, 0});
        radar.radarSideLines.emplace_back(W::Image(line, Palette::WARNING));
    }
    Engine::GameObject& mark = W::Centred(zone, "Centre", {6, 6});
    radar.radarCentralSquare = Engine::ObjectHandle<Engine::UIImage>(W::Image(mark, Palette::WARNING));
    _screen.radar = Engine::ObjectHandle<Expedition::Radar>(radar);
    // The offset turned round: the frame stands at (28, -28) from the planet's centre, so the
    // centre lies at (-28, 28) from the frame's.
    _screen.radarTarget = {-RADAR_FRAME_OFFSET.x, -RADAR_FRAME_OFFSET.y};
    zone.SetActive(false);

    // Beside the choice panel: the scan result, the predictions and the broker.
    Engine::GameObject& briefing =
        W::Placed(_choicePanel, "Briefing", {0, 0.5f}, {1, 0.5f}, BRIEFING_SIZE, {-16, 0});
    Engine::GameObject& inside = W::PanelOn(briefing);
    view.briefingPanel = Engine::ObjectHandle<Engine::GameObject>(briefing);

    Engine::GameObject& scan = W::Fill(inside, "ScanResult");
    // The model is created here with its widgets; the screen and the view then both reach this one
    // component.
    auto& list = scan.AddComponent<Expedition::ExpeditionModifierListViz>();
    _screen.expeditionModifierListViz = Engine::ObjectHandle<Expedition::ExpeditionModifierListViz>(list);
    view.scanResult = Engine::ObjectHandle<Engine::GameObject>(scan);
    view.missionTitle = Engine::ObjectHandle<Engine::UIText>(
        Label(scan, "Title", {16, 12}, {348, 26}, W::BODY_SIZE, Palette::TEXT));
    view.titleBar = MakeBar(scan, "TitleBar", {16, 42}, 348, Palette::ACCENT);
    const std::array<const char*, 2> emptyKeys = {"velx.expedition.scanResult.noArtefact",
                                                  "velx.expedition.scanResult.noPredicament"};
    for (std::size_t b = 0; b < 2; ++b) {
        BlockView& block = view.blocks[b];
        Engine::GameObject& object =
            W::Placed(scan, b == 0 ? "Artefacts" : "Predicaments", {0, 1}, {0, 1}, {BLOCK_WIDTH, 150},
                      {16 + 180.0f * static_cast<float>(b), -56});
        block.frame = Engine::ObjectHandle<Engine::UIImage>(object.AddComponent<Engine::UIImage>());
        block.object = Engine::ObjectHandle<Engine::GameObject>(object);
        block.group = Engine::ObjectHandle<Engine::CanvasGroup>(object.AddComponent<Engine::CanvasGroup>());
        block.title = Engine::ObjectHandle<Engine::UIText>(
            Label(object, "Title", {8, 6}, {BLOCK_WIDTH - 16, 20}, W::SMALL_SIZE,
                  b == 0 ? Palette::ACCENT : Palette::WARNING));
        block.gauge =
            MakeBar(object, "Gauge", {8, 28}, BLOCK_WIDTH - 16, b == 0 ? Palette::ACCENT : Palette::WARNING);
        // Starts at the same height as the first row, 38 down, so the two take the same place.
        Engine::UIText& empty =
            Label(object, "Empty", {8, 38}, {BLOCK_WIDTH - 16, 40}, W::SMALL_SIZE, Palette::SECONDARY);
        empty.SetText(i18n::t(emptyKeys[b]));
        block.empty = Engine::ObjectHandle<Engine::UIText>(empty);
        // The number of rows comes from the model, so the list component has to exist before the
        // blocks are built.
        const std::size_t slots = b == 0 ? list.Artefacts().slots.size() : list.Predicaments().slots.size();
        for (std::size_t i = 0; i < slots; ++i) {
            Engine::UIText& row =
                Label(object, "Row" + std::to_string(i), {8, 38 + ROW_HEIGHT * static_cast<float>(i)},
                      {BLOCK_WIDTH - 16, ROW_HEIGHT}, W::SMALL_SIZE, Palette::TEXT);
            // The text has to take the pointer itself, or the hover component on its object would
            // get no events.
            row.raycastTarget = true;
            auto& hover = row.gameObject().AddComponent<BriefingRowHover>();
            // The address of a member of the view component, so that component must stay where it
            // is while the rows live.
            hover.hovered = &view.hoveredRow;
            hover.index = static_cast<int>(b * 10 + i);
            block.rows.emplace_back(row);
        }
    }
    // The blocks end at 56 + 150 = 206, which leaves a gap of 6 above the description.
    view.description = Engine::ObjectHandle<Engine::UIText>(
        Label(scan, "Description", {16, 212}, {348, 40}, W::SMALL_SIZE, Palette::SECONDARY));
    Engine::UIText& chances = Label(scan, "Chances", {16, 254}, {348, 20}, W::SMALL_SIZE, Palette::WARNING);
    view.chances = Engine::ObjectHandle<Engine::UIText>(chances);
    view.chancesGroup =
        Engine::ObjectHandle<Engine::CanvasGroup>(chances.gameObject().AddComponent<Engine::CanvasGroup>());
    scan.SetActive(false);

    Engine::GameObject& predictions = W::Placed(inside, "Predictions", {0, 1}, {0, 1}, {380, 270}, {0, -282});
    auto& simulation = predictions.AddComponent<Expedition::ExpeditionSimulationViz>();
    _screen.expeditionSimulationViz = Engine::ObjectHandle<Expedition::ExpeditionSimulationViz>(simulation);
    view.predictions = Engine::ObjectHandle<Engine::GameObject>(predictions);
    Label(predictions, "Header", {16, 0}, {200, 20}, W::SMALL_SIZE, Palette::SECONDARY)
        .SetText(i18n::t("velx.expedition.predictions.title"));
    view.predictionGauge = MakeBar(predictions, "Gauge", {16, 22}, 348, Palette::ACCENT);
    // The bar was made just above, so its handle is valid here and is used without a test.
    view.gaugeGroup = Engine::ObjectHandle<Engine::CanvasGroup>(
        view.predictionGauge.object.Get()->AddComponent<Engine::CanvasGroup>());
    // Rows stand 19 apart from 30 down, so eight of them end at 30 + 8 * 19 = 182, just above the
    // texts at 186.
    for (int i = 0; i < Expedition::ExpeditionSimulationViz::INDICATOR_SLOTS; ++i)
        view.indicatorRows.emplace_back(Label(predictions, "Officer" + std::to_string(i),
                                              {16, 30 + 19.0f * static_cast<float>(i)}, {348, 19},
                                              W::SMALL_SIZE, Palette::TEXT));
    view.largeIndicator = Engine::ObjectHandle<Engine::UIText>(
        Label(predictions, "Selected", {16, 186}, {348, 40}, W::SMALL_SIZE, Palette::TEXT));
    // In the same place as the selected officer's details. The prompt is hidden by its group's
    // alpha, the details by an empty text.
    Engine::UIText& prompt =
        Label(predictions, "Prompt", {16, 186}, {348, 20}, W::SMALL_SIZE, Palette::ACCENT);
    prompt.SetText(i18n::t("velx.expedition.predictions.prompt"));
    view.prompt = Engine::ObjectHandle<Engine::UIText>(prompt);
    view.promptGroup =
        Engine::ObjectHandle<Engine::CanvasGroup>(prompt.gameObject().AddComponent<Engine::CanvasGroup>());
    // Built without words, because CaptionFor writes the caption together with the key or pad
    // button.
    Engine::Button& entry = FramedButton(predictions, "IntelBrokerEntry", {16, 230}, {220, 30}, "");
    CaptionFor(entry, i18n::t("velx.expedition.intelBroker.open"), "CenterLeft");
    view.entryButton = Engine::ObjectHandle<Engine::GameObject>(entry.gameObject());
    view.clicks.push_back(entry.onClick.Subscribe([self] {
        if (ExpeditionBriefingView* owner = self.Get()) owner->OpenBroker();
    }));
    entry.gameObject().SetActive(false);
    predictions.SetActive(false);

    // The broker over the predictions: its bubble, its shop and its close button.
    Engine::GameObject& broker = W::Placed(inside, "IntelBroker", {0, 1}, {0, 1}, {380, 270}, {0, -282});
    // Built hidden: the broker's view offers its lesson each time it is enabled, which is when it opens.
    broker.SetActive(false);
    auto& black = broker.AddComponent<Expedition::ExpeditionIntelBlackMarketViz>();
    _screen.intelBrokerViz = Engine::ObjectHandle<Expedition::ExpeditionIntelBlackMarketViz>(black);
    // Set only here because the modifier list was built before the broker existed.
    list.intelBlackMarketViz = _screen.intelBrokerViz;
    Engine::UIText& bubble = Label(broker, "Bubble", {16, 0}, {348, 40}, W::SMALL_SIZE, Palette::TEXT);
    bubble.SetText(i18n::t("velx.expedition.intelBroker.bubble"));
    view.bubble = Engine::ObjectHandle<Engine::GameObject>(bubble.gameObject());
    Engine::GameObject& shop = W::Placed(broker, "Shop", {0, 1}, {0, 1}, {380, 190}, {0, -44});
    view.shop = Engine::ObjectHandle<Engine::GameObject>(shop);
    auto& grid = InfoPanels::OfficerSkillsGrid::Create(shop, "Skills", {16, 0}, 36.0f);
    black.skillsShop = Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid>(grid);
    view.price = Engine::ObjectHandle<Engine::UIText>(
        Label(shop, "Price", {150, 0}, {214, 20}, W::SMALL_SIZE, Palette::TEXT));
    Engine::Button& buy = FramedButton(shop, "Buy", {150, 28}, {150, 30}, "");
    CaptionFor(buy, i18n::t("velx.expedition.intelBroker.buy"), "Action1");
    // RefreshBroker uses this group to switch the button's clicks on and off; the fade goes to the
    // frame instead.
    view.buyGroup =
        Engine::ObjectHandle<Engine::CanvasGroup>(buy.gameObject().AddComponent<Engine::CanvasGroup>());
    view.clicks.push_back(buy.onClick.Subscribe([self] {
        // The broker is looked up at the time of the click, since it may be gone while the view
        // still lives.
        if (ExpeditionBriefingView* owner = self.Get(); owner != nullptr && owner->Broker() != nullptr)
            owner->Broker()->OnBuyClickedCb();
    }));
    Engine::UIText& notEnough = Label(shop, "NotEnough", {150, 62}, {214, 20}, W::SMALL_SIZE, Palette::ENEMY);
    notEnough.SetText(i18n::t("velx.expedition.intelBroker.notEnoughScrap"));
    view.notEnough = Engine::ObjectHandle<Engine::GameObject>(notEnough.gameObject());
    // Its words depend on the broker's state, so the caption stays empty until RefreshBroker
    // writes the first label.
    Engine::Button& toggle = FramedButton(shop, "Compare", {150, 88}, {214, 30}, "");
    // Used without a test because FramedButton has just made this child with its text.
    view.toggleCaption = Engine::ObjectHandle<Engine::UIText>(
        *toggle.gameObject().FindChild("Caption")->GetComponent<Engine::UIText>());
    view.toggleButton = Engine::ObjectHandle<Engine::GameObject>(toggle.gameObject());
    view.clicks.push_back(toggle.onClick.Subscribe([self] {
        if (ExpeditionBriefingView* owner = self.Get(); owner != nullptr && owner->Broker() != nullptr)
            owner->Broker()->OnIntelToggleClickedCb();
    }));
    Engine::UIText& without =
        Label(shop, "WithoutIntel", {150, 122}, {214, 40}, W::SMALL_SIZE, Palette::WARNING);
    without.SetText(i18n::t("velx.expedition.intelBroker.baseEvaluation"));
    view.withoutIntel = Engine::ObjectHandle<Engine::GameObject>(without.gameObject());
    Engine::Button& close = FramedButton(broker, "Close", {16, 236}, {160, 30}, "");
    CaptionFor(close, i18n::t("velx.expedition.intelBroker.close"), "Back");
    view.closeButton = Engine::ObjectHandle<Engine::GameObject>(close.gameObject());
    view.clicks.push_back(close.onClick.Subscribe([self] {
        if (ExpeditionBriefingView* owner = self.Get()) owner->CloseBroker();
    }));
    broker.SetActive(false);
}

}  // namespace Velmora::CommandCenter
