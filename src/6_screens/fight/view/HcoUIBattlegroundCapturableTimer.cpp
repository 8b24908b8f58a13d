/*
 * Draws a ring over one cell that fills while a unit there captures a battlefield flag, with the
 * unit's place in the capture order and the seconds left. `Create` builds the drawn parts, `Init`
 * ties them to a flag and a cell, and from then on each `Update` runs `Refresh`, which reads the
 * flag and rewrites position, texts, arc and icons. The flag and the cell are held weakly, so the
 * widget keeps neither alive and removes its own object once either is gone or the flag is taken.
 * `Refresh` settles `alpha` before `ApplyAlpha` spreads it over the parts.
 */
#include "6_screens/fight/view/HcoUIBattlegroundCapturableTimer.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <cmath>

namespace Velmora::Fight {

// The widget belongs to the new child object, so the reference is good only while that object
// lives. `Init` must follow before the first update: with no flag bound, `Refresh` destroys the
// object.
HcoUIBattlegroundCapturableTimer& HcoUIBattlegroundCapturableTimer::Create(Engine::GameObject& _parent,
                                                                           float _size, float _canvasScale) {
    Engine::GameObject& object = _parent.CreateChild("HcoUIBattlegroundFlagTimer");
    auto& widget = object.AddComponent<HcoUIBattlegroundCapturableTimer>();
    widget.Build(_size, _canvasScale);
    return widget;
}

void HcoUIBattlegroundCapturableTimer::Build(float _size, float _canvasScale) {
    // `_size` is the ring's diameter before scaling: 40 at a scale of 0.05 gives a radius of 1.
    // The other shapes are proportions of this radius, while the labels keep a fixed size.
    radius = _size * 0.5f * _canvasScale;
    back = &FightShapes::Disc(gameObject(), "Back", radius, FightShapes::Stroke(radius * 0.18f),
                              FightShapes::ORDER_LABEL);
    back->color = {1.0f, 1.0f, 1.0f, 0.35f};
    Engine::GameObject& fillObject = gameObject().CreateChild("CapturePercent");
    capturePercentFill = &fillObject.AddComponent<Engine::VectorShapeRenderer>();
    // Start and end angle are equal, so the arc has no sweep until `Refresh` moves its end.
    capturePercentFill->Add(
        Engine::VectorShape::Arc({}, radius, 90.0f, 90.0f, FightShapes::Stroke(radius * 0.3f)));
    capturePercentFill->sortingOrder = FightShapes::ORDER_LABEL + 1;
    captureIcon = &FightShapes::Disc(gameObject(), "CaptureIcon", radius * 0.25f,
                                     FightShapes::Stroke(radius * 0.1f), FightShapes::ORDER_LABEL + 1)
                       .gameObject();
    capturingIcon = &FightShapes::Disc(gameObject(), "CapturingIcon", radius * 0.25f, FightShapes::Fill(),
                                       FightShapes::ORDER_LABEL + 1)
                         .gameObject();
    capturingFirst =
        &FightShapes::Outline(gameObject(), "CapturingFirst", FightShapes::Polygon(3, radius * 0.22f),
                              FightShapes::Fill(), FightShapes::ORDER_LABEL + 1)
             .gameObject();
    capturingFirst->transform().SetLocalPosition({0.0f, radius * 1.35f, 0.0f});
    // The numbers take the fight's label size, left of the ring and under it.
    positionText = &FightShapes::Label(gameObject(), "Position", LABEL_SIZE, FightShapes::ORDER_LABEL + 2);
    positionText->transform().SetLocalPosition({-(radius * 1.2f + LABEL_SIZE * 0.4f), 0.0f, 0.0f});
    timeText = &FightShapes::Label(gameObject(), "Time", LABEL_SIZE, FightShapes::ORDER_LABEL + 2);
    timeText->transform().SetLocalPosition({0.0f, -(radius * 1.2f + LABEL_SIZE * 0.55f), 0.0f});
    capturingIcon->SetActive(false);
    // Has to come after both labels are made, as it dereferences them.
    ShowNumbers(false);
}

// `_cell` must already be owned by a `shared_ptr` for `shared_from_this` to work. `_canvas` may be
// null, but otherwise it is kept as a plain pointer and read on each refresh, so it must outlive
// the widget.
void HcoUIBattlegroundCapturableTimer::Init(const std::shared_ptr<HcoAbstractBattlefieldCapturable>& _flag,
                                            HexCell& _cell, const Engine::Transform* _canvas) {
    battlegroundFlag = _flag;
    cell = _cell.shared_from_this();
    canvas = _canvas;
    if (captureIcon != nullptr) captureIcon->SetActive(true);
    if (capturingIcon != nullptr) capturingIcon->SetActive(false);
}

HexCell* HcoUIBattlegroundCapturableTimer::Cell() const {
    // Null once the cell is gone. The temporary `shared_ptr` ends here, so the returned pointer
    // does not keep the cell alive.
    return cell.lock().get();
}

const std::string& HcoUIBattlegroundCapturableTimer::PositionText() const {
    return positionText->Text();
}

const std::string& HcoUIBattlegroundCapturableTimer::TimeText() const {
    return timeText->Text();
}

bool HcoUIBattlegroundCapturableTimer::IsCapturingFirstShown() const {
    return capturingFirst->ActiveSelf();
}

bool HcoUIBattlegroundCapturableTimer::IsCaptureIconShown() const {
    return captureIcon->ActiveSelf();
}

bool HcoUIBattlegroundCapturableTimer::IsCapturingIconShown() const {
    return capturingIcon->ActiveSelf();
}

void HcoUIBattlegroundCapturableTimer::Update() {
    Refresh();
}

void HcoUIBattlegroundCapturableTimer::Refresh() {
    // Once destruction has been requested, a further call does nothing.
    if (gameObject().IsBeingDestroyed()) return;
    const std::shared_ptr<HcoAbstractBattlefieldCapturable> flag = battlegroundFlag.lock();
    const std::shared_ptr<HexCell> watched = cell.lock();
    // A taken flag (or one gone with its fight) needs no more progress.
    if (flag == nullptr || watched == nullptr || flag->IsFlagCaptured()) {
        Destroy(gameObject());
        return;
    }
    const Engine::Vector3 at = watched->Position();
    // The cell's position is taken as local to the canvas, turned into world space, then into the
    // parent's space, so the widget lands on its cell wherever the parent sits. Without a canvas
    // the position counts as world space already.
    Engine::Vector3 local =
        canvas != nullptr ? canvas->TransformPoint({at.x, at.y, 0.0f}) : Engine::Vector3{at.x, at.y, 0.0f};
    if (const Engine::GameObject* parent = gameObject().Parent())
        local = parent->transform().InverseTransformPoint(local);
    transform().SetLocalPosition({local.x, local.y, 0.0f});

    const HexCellObject* capturer = HcoAbstractBattlefieldCapturable::GetFirstHcoAbleToCapture(*watched);
    const int position = flag->GetCapturePosition(capturer);
    positionText->SetText(std::to_string(position));
    // This mark follows the place alone, so it can be active, though faint, while the numbers are
    // hidden.
    capturingFirst->SetActive(position == 1);
    const float remaining = capturer != nullptr ? flag->GetCaptureRemainingTime(capturer) : 0.0f;
    // The text changes a few times a second at most: it is only written again then.
    const float shown = Tools::FloatExtensions::ERound(remaining, 1);
    if (shown != shownRemaining) {
        shownRemaining = shown;
        timeText->SetText(Tools::Internationalization::i18n::t(
            "velx.global.units.seconds.short",
            {"DURATION", Tools::FloatExtensions::ERoundStr(remaining, 1, true, 10)}));
    }
    fill = capturer != nullptr ? flag->GetCapturePercentFor(capturer) : 0.0f;
    // The end angle runs down from 90 as the capture advances: 0 at a fill of 0.25, -90 at 0.5 and
    // -270 for the full ring.
    if (Engine::VectorShape* arc = capturePercentFill->ShapeAt(0)) arc->endAngle = 90.0f - 360.0f * fill;
    // With no capturer the last team's colour stays, but the fill is then 0 and the arc has no
    // sweep.
    if (capturer != nullptr)
        capturePercentFill->color = PlayerStatus::TeamExtensions::GetTeamColor(capturer->Team());
    if (fill != 0.0f) {
        // `captureIcon` is left active here, so the filled disc appears inside its outline instead
        // of replacing it.
        capturingIcon->SetActive(true);
        alpha = 1.0f;
    } else {
        alpha = 0.25f;
        captureIcon->SetActive(true);
        capturingIcon->SetActive(false);
    }
    // A faint widget says nothing: its place and seconds show, readable, only while a capture runs.
    ShowNumbers(alpha == 1.0f);
    ApplyAlpha();
}

// Switches only the label objects: `Refresh` goes on writing their texts while they are hidden, so
// they are current when they reappear.
void HcoUIBattlegroundCapturableTimer::ShowNumbers(bool _shown) {
    positionText->gameObject().SetActive(_shown);
    timeText->gameObject().SetActive(_shown);
}

bool HcoUIBattlegroundCapturableTimer::AreNumbersShown() const {
    return positionText->gameObject().ActiveSelf() && timeText->gameObject().ActiveSelf();
}

void HcoUIBattlegroundCapturableTimer::ApplyAlpha() {
    // Skips the component lookups below on frames where the alpha has not changed.
    if (alpha == appliedAlpha) return;
    appliedAlpha = alpha;
    // The widget's alpha multiplies its parts' own alphas.
    back->color.a = 0.35f * alpha;
    capturePercentFill->color.a = alpha;
    for (Engine::GameObject* part : {captureIcon, capturingIcon, capturingFirst}) {
        if (auto* renderer = part->GetComponent<Engine::VectorShapeRenderer>()) renderer->color.a = alpha;
    }
}

}  // namespace Velmora::Fight
