/*
 * Collects the controls under an object, links them for gamepad navigation and can then put the
 * selection on one of them. UpdateNavigation fills a shared buffer, sets links by list order, by
 * centre positions or by rectangle corners, then fills the remaining gaps from an outside control.
 * TrySelectItem picks from the same buffer, so an update has to come first. Both do nothing unless
 * the platform counts as a console. Enabling the group, a delayed request or a change of the
 * listening input context starts this work.
 */
#include "1_foundation/ui/UINavigationGroup.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UINavExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace Velmora::UI {

namespace {

using Engine::Navigation;
using Engine::Selectable;
using Engine::Vector2;
using Tools::CardinalDirection;

float SqrLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

// A record with explicit mode and no links, so directions left unset lead nowhere until the
// out-of-bound step.
Navigation Blank() {
    Navigation n;
    n.mode = Navigation::Mode::Explicit;
    return n;
}

// Takes the two ends in either order and excludes both: 10 is not between 10 and 30.
bool Between(float v, float a, float b) {
    return (v > a && v < b) || (v > b && v < a);
}

}  // namespace

// Copies the settings only; the collected controls, the updated flag and the input context
// subscription belong to each group.
UINavigationGroup::UINavigationGroup(const UINavigationGroup& other)
    : ComponentOf(other),
      mode(other.mode),
      cardinalSpaceFromCornersThreshold(other.cardinalSpaceFromCornersThreshold),
      referenceWorldCamera(other.referenceWorldCamera),
      topMostSelectablesOnly(other.topMostSelectablesOnly),
      allowDirectionOverwrite(other.allowDirectionOverwrite),
      allowNonInteractableSelectable(other.allowNonInteractableSelectable),
      excludeFromNavigation(other.excludeFromNavigation),
      outOfBoundNavigation(other.outOfBoundNavigation),
      updateNavOnEnable(other.updateNavOnEnable),
      updateNavOnEnableFrameDelay(other.updateNavOnEnableFrameDelay),
      selectionStrategy(other.selectionStrategy),
      indexToSelect(other.indexToSelect),
      linkedInputContext(other.linkedInputContext) {}

void UINavigationGroup::UpdateNavigation() {
    UpdateNavigation(transform(), mode, referenceWorldCamera.Get(), topMostSelectablesOnly,
                     allowDirectionOverwrite, allowNonInteractableSelectable, &excludeFromNavigation);
}

void UINavigationGroup::UpdateNavigation(Engine::Transform& parent, Mode withMode,
                                         Engine::Camera* worldCamera, bool topMost, bool allowOverwrite,
                                         bool allowDisabledSelectable,
                                         const std::vector<Engine::ObjectHandle<Selectable>>* exclude) {
    // Leaves before the updated flag is set, so other platforms keep whatever navigation their
    // controls already have.
    if (!Tools::PlatformOverride::IsConsole()) return;
    selectablesBuffer_.clear();
    GetSelectablesInChildren(parent.gameObject(), topMost, allowDisabledSelectable);
    if (!selectablesBuffer_.empty()) {
        if (exclude != nullptr) {
            // Exclusion comes after the scan, so with topMost an excluded control still keeps the
            // controls beneath it out of the buffer.
            std::erase_if(selectablesBuffer_, [&](const Engine::ObjectHandle<Selectable>& s) {
                return std::find(exclude->begin(), exclude->end(), s) != exclude->end();
            });
        }
        if (withMode == Mode::CardinalSpaceFromCenter || withMode == Mode::CardinalSpaceFromCorners) {
            // Stays null for an overlay canvas or without a canvas, and world positions then serve
            // as screen positions. The camera passed in counts only for a world space canvas.
            Engine::Camera* camera = nullptr;
            if (const auto* canvas = parent.gameObject().GetComponentInParent<Engine::Canvas>(true)) {
                if (canvas->renderMode == Engine::CanvasRenderMode::WorldSpace) camera = worldCamera;
                if (canvas->renderMode == Engine::CanvasRenderMode::ScreenSpaceCamera)
                    camera = canvas->worldCamera.Get();
            }
            if (withMode == Mode::CardinalSpaceFromCenter) {
                UpdateSpatialNavigationCenter(camera, allowOverwrite);
            } else {
                UpdateSpatialNavigationCorner(camera, allowOverwrite);
            }
        } else {
            UpdateLinearNavigation(withMode);
        }
        // Has to follow the linking, since it fills only the links still empty.
        RefreshOutOfBoundNavigation();
    }
    // Set even when no control was found, so TrySelectItem then returns false without asserting.
    navWasUpdated_ = true;
}

// Walks depth first in sibling order, starting below the parent itself. That order decides the
// chain of the linear modes, and indexToSelect counts in it.
void UINavigationGroup::GetSelectablesInChildren(Engine::GameObject& parent, bool topMost,
                                                 bool allowNonInteractable) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::GameObject* child = parent.GetChild(i);
        if (child == nullptr || !child->ActiveInHierarchy()) continue;
        if (Selectable* selectable = child->GetComponent<Selectable>()) {
            if (selectable->Enabled() && (selectable->IsInteractable() || allowNonInteractable))
                selectablesBuffer_.emplace_back(selectable);
            // Applies to disabled and non-interactable controls too: they are not collected, yet
            // with topMost they still hide what lies beneath them.
            if (topMost) continue;
        }
        // Children of a nested group are left to that group. The object carrying it can still be
        // collected if it has a control of its own, which gives a way into the nested group.
        if (child->ChildCount() > 0 && child->GetComponent<UINavigationGroup>() == nullptr)
            GetSelectablesInChildren(*child, topMost, allowNonInteractable);
    }
}

// Chains the controls in buffer order without wrapping. For A, B, C in horizontal mode, A's right
// is B, B's left is A and right is C, and C's left is B; A's left and C's right stay empty. Any
// other mode that gets here is linked vertically. Existing links are dropped whatever
// allowDirectionOverwrite says.
void UINavigationGroup::UpdateLinearNavigation(Mode withMode) {
    const bool horizontal = withMode == Mode::Horizontal;
    Selectable* previous = nullptr;
    for (const auto& handle : selectablesBuffer_) {
        Selectable* member = handle.Get();
        if (member == nullptr) continue;
        Navigation record = Blank();
        (horizontal ? record.selectOnLeft : record.selectOnUp) = previous;
        member->SetNavigation(record);
        if (previous != nullptr) {
            // Read back rather than rebuilt, so the link to its own predecessor, set one step
            // earlier, is kept.
            Navigation back = previous->GetNavigation();
            (horizontal ? back.selectOnRight : back.selectOnDown) = member;
            previous->SetNavigation(back);
        }
        previous = member;
    }
}

Vector2 UINavigationGroup::ToScreen(Engine::Vector3 world, Engine::Camera* camera) {
    if (camera == nullptr) return {world.x, world.y};
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Gives each control the nearest other centre in each direction. The plane is split by angle:
// right and left each take a cone of 60 degrees, up and down the 120 degrees between them.
// Distances and angles are measured in screen space, so a tilted world space panel is linked as
// the player sees it.
void UINavigationGroup::UpdateSpatialNavigationCenter(Engine::Camera* camera, bool allowOverwrite) {
    centres_.clear();
    for (const auto& handle : selectablesBuffer_) {
        if (Selectable* s = handle.Get())
            centres_.emplace_back(s, ToScreen(s->transform().Position(), camera));
    }
    for (const auto& [self, selfPos] : centres_) {
        Navigation record = allowOverwrite ? Blank() : self->GetNavigation();
        // Taken before the search writes to the record: links that existed stay, while one found
        // during this search can still give way to a nearer control. Without overwriting, links
        // from an earlier update count as existing too. The slots follow the order up, right,
        // down, left from index 1.
        const bool open[5] = {false, allowOverwrite || record.selectOnUp.Get() == nullptr,
                              allowOverwrite || record.selectOnRight.Get() == nullptr,
                              allowOverwrite || record.selectOnDown.Get() == nullptr,
                              allowOverwrite || record.selectOnLeft.Get() == nullptr};
        record.mode = Navigation::Mode::Explicit;
        float best[5];
        std::fill(std::begin(best), std::end(best), std::numeric_limits<float>::max());
        for (const auto& [candidate, candPos] : centres_) {
            if (candidate == self) continue;
            const Vector2 d = candPos - selfPos;
            const float s = SqrLength(d);
            const float length = std::sqrt(s);
            // Angle from the rightward axis, 0 to 180 degrees, alike for above and below; the sign
            // of d.y tells those apart. An offset of (10, 5) gives about 27 degrees and counts as
            // right, while (3, 4) gives about 53 and counts as up. The clamp keeps rounding from
            // pushing the value outside the domain of acos. Two controls at the same point match
            // no branch and are not linked to each other.
            const float a = length > 0.0f
                                ? std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f
                                : 0.0f;
            CardinalDirection dir = CardinalDirection::None;
            if (d.x > 0.0f && a <= 30.0f) {
                if (open[2]) dir = CardinalDirection::Right;
            } else if (d.x < 0.0f && a >= 150.0f) {
                if (open[4]) dir = CardinalDirection::Left;
            } else if (d.y > 0.0f && a > 30.0f && a < 150.0f) {
                if (open[1]) dir = CardinalDirection::Up;
            } else if (d.y < 0.0f && a > 30.0f && a < 150.0f) {
                if (open[3]) dir = CardinalDirection::Down;
            }
            if (dir == CardinalDirection::None) continue;
            // The enum's value indexes the array, so each direction must keep a value from 0 to 4.
            const auto at = static_cast<std::size_t>(dir);
            // Squared lengths order the same way as lengths. The strict test lets the control
            // collected first win at equal distance.
            if (s < best[at]) {
                best[at] = s;
                UINavExtensions::ESet(record, dir, candidate);
            }
        }
        self->SetNavigation(record);
    }
}

// Gives null for a null control and for one outside the current corner list, such as a link kept
// from elsewhere.
const UINavigationGroup::ScreenCorners* UINavigationGroup::CornersOf(const Selectable* selectable) const {
    for (const ScreenCorners& c : corners_) {
        if (c.selectable == selectable) return &c;
    }
    return nullptr;
}

void UINavigationGroup::UpdateSpatialNavigationCorner(Engine::Camera* camera, bool allowOverwrite) {
    corners_.clear();
    std::array<Engine::Vector3, 4> world{};
    for (const auto& handle : selectablesBuffer_) {
        Selectable* s = handle.Get();
        auto* rect = s != nullptr ? dynamic_cast<Engine::RectTransform*>(&s->transform()) : nullptr;
        // Controls without a rect transform are left out entirely: they are neither targets nor
        // given a new record.
        if (rect == nullptr) continue;
        rect->GetWorldCorners(world);
        corners_.push_back({s, ToScreen(world[0], camera), ToScreen(world[1], camera),
                            ToScreen(world[2], camera), ToScreen(world[3], camera)});
    }
    for (const ScreenCorners& self : corners_) {
        Navigation record = allowOverwrite ? Blank() : self.selectable->GetNavigation();
        const bool upOpen = allowOverwrite || record.selectOnUp.Get() == nullptr;
        const bool rightOpen = allowOverwrite || record.selectOnRight.Get() == nullptr;
        const bool downOpen = allowOverwrite || record.selectOnDown.Get() == nullptr;
        const bool leftOpen = allowOverwrite || record.selectOnLeft.Get() == nullptr;
        record.mode = Navigation::Mode::Explicit;
        float bestUp = std::numeric_limits<float>::max();
        float bestRight = bestUp;
        float bestDown = bestUp;
        float bestLeft = bestUp;
        for (const ScreenCorners& cand : corners_) {
            if (cand.selectable == self.selectable) continue;
            // A candidate counts for a direction only when it lies wholly beyond that side. With
            // this control's left edge at 100, one whose right edge is at 80 counts as left, and
            // one whose right edge is at 110 does not. A diagonal candidate can qualify for two
            // directions, an overlapping one for none. Each call passes the side facing the
            // direction and the candidate's side facing back.
            if (self.bottomLeft.x - cand.bottomRight.x > 0.0f && leftOpen)
                CheckSides(self.topLeft, self.bottomLeft, CardinalDirection::Left, cand.topRight,
                           cand.bottomRight, bestLeft, record, cand.selectable);
            if (self.topRight.x - cand.topLeft.x < 0.0f && rightOpen)
                CheckSides(self.topRight, self.bottomRight, CardinalDirection::Right, cand.topLeft,
                           cand.bottomLeft, bestRight, record, cand.selectable);
            if (self.bottomRight.y - cand.topRight.y > 0.0f && downOpen)
                CheckSides(self.bottomRight, self.bottomLeft, CardinalDirection::Down, cand.topRight,
                           cand.topLeft, bestDown, record, cand.selectable);
            if (self.topRight.y - cand.bottomRight.y < 0.0f && upOpen)
                CheckSides(self.topRight, self.topLeft, CardinalDirection::Up, cand.bottomRight,
                           cand.bottomLeft, bestUp, record, cand.selectable);
        }
        self.selectable->SetNavigation(record);
    }
}

void UINavigationGroup::CheckSides(Vector2 selfP1, Vector2 selfP2, CardinalDirection direction,
                                   Vector2 candP1, Vector2 candP2, float& best, Navigation& record,
                                   Selectable* candidate) {
    const float dist = GetNearestSideSqrDistance(selfP1, selfP2, direction, candP1, candP2);
    // Two candidates tie when their distances differ by less than the threshold. With a threshold
    // of 5 and a best of 40, both 37 and 43 tie, while 50 does not. The first candidate never
    // ties, because best starts at the largest float, and a threshold of 0 rules ties out.
    const bool tie =
        dist - cardinalSpaceFromCornersThreshold < best && dist + cardinalSpaceFromCornersThreshold > best;
    const Selectable* current = UINavExtensions::EGet(record, direction);
    const ScreenCorners* currentCorners = CornersOf(current);
    const ScreenCorners* candCorners = CornersOf(candidate);
    bool take = false;
    if (tie && (direction == CardinalDirection::Up || direction == CardinalDirection::Down)) {
        // For up and down the candidate further left wins the tie.
        take = currentCorners != nullptr && candCorners != nullptr &&
               currentCorners->topLeft.x > candCorners->topLeft.x;
    } else if (tie && (direction == CardinalDirection::Left || direction == CardinalDirection::Right)) {
        // For left and right the higher candidate wins the tie, as y grows upwards here.
        take = currentCorners != nullptr && candCorners != nullptr &&
               currentCorners->topLeft.y < candCorners->topLeft.y;
    } else {
        take = dist < best;
    }
    if (!take) return;
    // After a tie this may be slightly larger than before; later candidates are then measured
    // against the winner's own distance.
    best = dist;
    UINavExtensions::ESet(record, direction, candidate);
}

float UINavigationGroup::GetNearestSideSqrDistance(Vector2 selfP1, Vector2 selfP2,
                                                   CardinalDirection direction, Vector2 candP1,
                                                   Vector2 candP2) {
    if (direction == CardinalDirection::Left || direction == CardinalDirection::Right) {
        if (Between(candP1.y, selfP2.y, selfP1.y) || Between(candP2.y, selfP2.y, selfP1.y))
            return std::fabs(selfP1.x - candP1.x);
    } else if (direction == CardinalDirection::Up || direction == CardinalDirection::Down) {
        if (Between(candP1.x, selfP2.x, selfP1.x) || Between(candP2.x, selfP2.x, selfP1.x))
            return std::fabs(selfP1.y - candP1.y);
    } else {
        Engine::PlatformLog::Assert("Unimplemented Cardinal Direction None");
    }
    return std::min({SqrLength(selfP1 - candP1), SqrLength(selfP1 - candP2), SqrLength(selfP2 - candP1),
                     SqrLength(selfP2 - candP2)});
}

// Fills each empty link with the outside control's link in the same direction, not with the
// outside control itself. The last control of a horizontal row thus gets the outside control's
// right link, and every control in that row gets its up and down links. Where the outside control
// has no link either, the gap remains.
void UINavigationGroup::RefreshOutOfBoundNavigation() {
    Selectable* outside = outOfBoundNavigation.Get();
    if (outside == nullptr) return;
    constexpr CardinalDirection kOrder[] = {CardinalDirection::Down, CardinalDirection::Up,
                                            CardinalDirection::Left, CardinalDirection::Right};
    for (const auto& handle : selectablesBuffer_) {
        Selectable* member = handle.Get();
        if (member == nullptr) continue;
        Navigation record = member->GetNavigation();
        for (CardinalDirection dir : kOrder) {
            if (UINavExtensions::EGet(record, dir) == nullptr)
                UINavExtensions::ESet(record, dir, UINavExtensions::EGet(outside->GetNavigation(), dir));
        }
        member->SetNavigation(record);
    }
}

bool UINavigationGroup::TrySelectItem() {
    if (!Tools::PlatformOverride::IsConsole()) return false;
    if (!navWasUpdated_) {
        Engine::PlatformLog::Assert("Trying to select first item of nav but nav was not updated yet!");
        return false;
    }
    // Controls may have been destroyed since the update. Dropping them first keeps the index from
    // landing on a dead handle, but it then counts only the survivors.
    std::erase_if(selectablesBuffer_,
                  [](const Engine::ObjectHandle<Selectable>& s) { return s.Get() == nullptr; });
    // A negative index, or one past the end, selects nothing and leaves the current selection
    // alone.
    if (indexToSelect < 0 || static_cast<std::size_t>(indexToSelect) >= selectablesBuffer_.size())
        return false;
    EventSystemTools::SetCurrentSelectedObject(
        &selectablesBuffer_[static_cast<std::size_t>(indexToSelect)]->gameObject());
    return true;
}

void UINavigationGroup::OnListeningInputContextChangedCb() {
    InputContext* linked = linkedInputContext.Get();
    // Acts only when the linked context is the one now listening, so a change to some other
    // context does not take the selection.
    if (linked != nullptr && InputContext::ListeningInputContext() == linked) TrySelectItem();
}

void UINavigationGroup::Read(Engine::FieldReader& fields) {
    int value = 0;
    if (fields.Read("mode", value)) {
        // The range check comes before the cast, so an unknown number is reported and the earlier
        // mode stays in force.
        if (value >= 1 && value <= 4)
            mode = static_cast<Mode>(value);
        else
            fields.Report("mode " + std::to_string(value) + " is not one of 1 to 4");
    }
    fields.Read("cardinalSpaceFromCornersThreshold", cardinalSpaceFromCornersThreshold);
    fields.Read("topMostSelectablesOnly", topMostSelectablesOnly);
    fields.Read("allowDirectionOverwrite", allowDirectionOverwrite);
    fields.Read("allowNonInteractableSelectable", allowNonInteractableSelectable);
    fields.Read("updateNavOnEnable", updateNavOnEnable);
    fields.Read("updateNavOnEnableFrameDelay", updateNavOnEnableFrameDelay);
    if (fields.Read("selectionStrategy", value)) {
        if (value >= 0 && value <= 2)
            selectionStrategy = static_cast<SelectionStrategy>(value);
        else
            fields.Report("selectionStrategy " + std::to_string(value) + " is not one of 0 to 2");
    }
    fields.Read("indexToSelect", indexToSelect);
}

void UINavigationGroup::OnEnable() {
    // Only this strategy listens for later changes of the input context.
    if (selectionStrategy == SelectionStrategy::OnInputContextListening) {
        listeningSub_ = InputContext::OnListeningInputContextChanged().Subscribe(
            [this] { OnListeningInputContextChangedCb(); });
    }
    if (updateNavOnEnable) {
        const bool selectFirst = selectionStrategy == SelectionStrategy::WhenEnabled;
        if (updateNavOnEnableFrameDelay <= 0) {
            // Without a delay the refresh runs inside OnEnable itself; with one, it waits in a
            // routine for that many ends of frame.
            RunRefresh(selectFirst, true);
        } else {
            StartRoutine(DelayedRefresh(updateNavOnEnableFrameDelay, selectFirst, true));
        }
    }
}

void UINavigationGroup::OnDisable() {
    // Ends the subscription whose callback holds a pointer to this group, so a disabled group no
    // longer reacts to context changes.
    listeningSub_.Reset();
}

void UINavigationGroup::DelayedUpdateNavigation(int countFrameToWait, bool selectFirstAfter) {
    if (countFrameToWait <= 0) {
        // Passing false for fromEnable means that a requested refresh moves the selection only
        // when selectFirstAfter asks for it.
        RunRefresh(selectFirstAfter, false);
        return;
    }
    StartRoutine(DelayedRefresh(countFrameToWait, selectFirstAfter, false));
}

void UINavigationGroup::RunRefresh(bool selectFirstAfter, bool fromEnable) {
    // The update goes first in either case, as selection needs the buffer it fills.
    UpdateNavigation();
    if (selectFirstAfter) {
        TrySelectItem();
    } else if (fromEnable) {
        // The linked context may already be listening when the group is enabled, and no change
        // would then be announced, so the check is made once here. It depends on the linked
        // context alone, not on the selection strategy.
        OnListeningInputContextChangedCb();
    }
}

Engine::Routine UINavigationGroup::DelayedRefresh(int countFrameToWait, bool selectFirstAfter,
                                                  bool fromEnable) {
    for (int i = 0; i < countFrameToWait; ++i) co_await Engine::WaitForEndOfFrame{};
    RunRefresh(selectFirstAfter, fromEnable);
}

}  // namespace Velmora::UI
