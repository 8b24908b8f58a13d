/*
 * Shows short floating texts and stacked notifications that move, fade out and are then pooled or
 * destroyed. The static creators take a copy from Spawn, place and configure it, and pass it to
 * DisplayFeedback, which works out merging, grouping, sideways spread and delay from state shared
 * by all feedbacks. A routine waits out the delay and calls ShowText, whose tween sequence raises
 * OnFeedbackEnded when it completes; the handler attached in Spawn then recycles the object.
 * Placement must come before DisplayFeedback, because the position it reads there is the key of
 * the shared maps.
 */
#include "1_foundation/ui/GaugeFeedback.h"

#include "1_foundation/ui/ChildPath.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

namespace Velmora::UI {

namespace {

using Key = std::tuple<float, float, float>;

// Spots are compared by exact float values: a spawn point that has moved even slightly counts as a
// new spot, with no stagger or spread carried over.
Key KeyOf(const Engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

// Objects are held through handles, so users test for null before touching one. The raw pointers
// that serve as map keys are for lookup only and are not dereferenced.
struct Shared {
    Engine::ObjectHandle<Engine::GameObject> gaugeTemplate;
    Engine::ObjectHandle<Engine::GameObject> notificationTemplate;
    GaugeFeedback::TemplateSource templateSource;
    bool pooled = false;
    std::map<const Engine::GameObject*, std::vector<Engine::ObjectHandle<GaugeFeedback>>> pools;
    // When the latest feedback at a spot is due to show, its delay included, so the time can lie
    // in the future.
    std::map<Key, double> lastFeedbackTimes;
    // How many fight floaters have followed one another at a spot, while they come close together.
    std::map<Key, int> followersAtSpot;
    // The last fight floater at a spot that still waits to show.
    std::map<Key, Engine::ObjectHandle<GaugeFeedback>> waitingAtSpot;
    // The first feedback of a frame for each spot and source; later ones with the same pair join
    // its group.
    std::map<std::pair<Key, const void*>, Engine::ObjectHandle<GaugeFeedback>> feedbacksOfCurrentFrame;
    std::int64_t currentFrame = -1;
    // Keyed by the notification type's integer value; holds the last attempt, whether or not it
    // was shown.
    std::map<int, double> lastNotificationTimes;
    std::vector<Engine::ObjectHandle<GaugeFeedback>> shownNotifications;
    // The places of the notifications in their parent, from the top: each taken by the notification
    // it was given to, numbered in the order they came, until that one has faded out.
    struct NotificationSlot {
        Engine::ObjectHandle<GaugeFeedback> feedback;
        // Compared with the occupant's entry in notificationSerials: a pooled object reused for
        // another notification has a newer serial, so its former place counts as free.
        int serial = 0;
    };
    std::vector<NotificationSlot> notificationSlots;
    std::map<const GaugeFeedback*, int> notificationSerials;
    int lastNotificationSerial = 0;
};

// Built at first use, so it does not depend on the order in which other statics are initialised.
Shared& State() {
    static Shared shared;
    return shared;
}

// The template given directly, else the one the source gives for the id.
Engine::GameObject* TemplateOf(const Engine::ObjectHandle<Engine::GameObject>& direct, std::string_view id) {
    if (Engine::GameObject* given = direct.Get()) return given;
    return State().templateSource ? State().templateSource(id) : nullptr;
}

// Unscaled, to match the real-time wait in DelayedStart: delays are computed and waited out on the
// same clock.
double Now() {
    return Engine::Time::UnscaledTime();
}

// Null when the object has a plain transform, so the result must be checked before use.
Engine::RectTransform* RectOf(Engine::Component& c) {
    return dynamic_cast<Engine::RectTransform*>(&c.transform());
}

// The steps aside of the floaters that follow one another at a spot: the first stays, the next
// go right and left in turn, one and then two spacings, and the sixth starts over in the middle.
float SpreadStep(int follower) {
    // The count must not be negative, since it is cast to an unsigned index. Follower 3 takes step
    // 2, follower 4 takes -2, and follower 5 gives 5 % 5 = 0, the middle again.
    static constexpr std::array<float, 5> steps = {0.0f, 1.0f, -1.0f, 2.0f, -2.0f};
    return steps[static_cast<std::size_t>(follower) % steps.size()];
}

// Any number in invariant notation, the whole text.
std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // Parsing must reach the end of the text: "+5" gives 5, while "12%" gives nothing. Infinities
    // and NaN are refused as well, so sums and integer casts start from finite values.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// Copies settings and part references only. The running sequence, the group and the ended
// subscription are left out, so a copy does not share an animation or a handler with its template.
GaugeFeedback::GaugeFeedback(const GaugeFeedback& other)
    : ComponentOf(other),
      movingDistance(other.movingDistance),
      movingDuration(other.movingDuration),
      fadeDelay(other.fadeDelay),
      fadeDuration(other.fadeDuration),
      colorifier(other.colorifier),
      feedbackText(other.feedbackText),
      feedbackImage(other.feedbackImage),
      feedbackBacking(other.feedbackBacking),
      changeIconSize(other.changeIconSize),
      direction(other.direction),
      feedbackSound(other.feedbackSound) {
    // A copy (made from a template in a scene) finds its parts in its own tree when it wakes.
    const Engine::GameObject& root = other.gameObject();
    // The order text, image, colouriser, backing must match the indices used in Awake.
    copiedParts = {ChildPath::Of(root, other.feedbackText), ChildPath::Of(root, other.feedbackImage),
                   ChildPath::Of(root, other.colorifier), ChildPath::Of(root, other.feedbackBacking)};
}

// Finds the parts in two passes: first the paths recorded by the copy constructor, then a search
// of the tree for whatever is still null.
void GaugeFeedback::Awake() {
    Engine::GameObject& root = gameObject();
    if (copiedParts.has_value()) {
        (*copiedParts)[0].ResolveInto(root, feedbackText);
        (*copiedParts)[1].ResolveInto(root, feedbackImage);
        (*copiedParts)[2].ResolveInto(root, colorifier);
        (*copiedParts)[3].ResolveInto(root, feedbackBacking);
        copiedParts.reset();
    }
    // A template read from a layout names no parts: it uses its child "Backing" as the plate, and
    // the first text, other image and colouriser of its tree.
    if (feedbackBacking.Get() == nullptr) {
        // The plate is looked for before the icon, because the image search below skips it; in the
        // other order the plate itself could be taken for the icon.
        if (Engine::GameObject* backing = root.FindChild(BACKING_CHILD))
            feedbackBacking = backing->GetComponent<Engine::UIImage>();
    }
    if (feedbackText.Get() == nullptr) feedbackText = root.GetComponentInChildren<Engine::UIText>(true);
    if (feedbackImage.Get() == nullptr) {
        std::vector<Engine::UIImage*> images;
        root.GetComponentsInChildren(images, true);
        for (Engine::UIImage* image : images) {
            if (image == feedbackBacking.Get()) continue;
            feedbackImage = image;
            break;
        }
    }
    if (colorifier.Get() == nullptr) colorifier = root.GetComponentInChildren<Colorifier>(true);
}

GaugeFeedback::~GaugeFeedback() {
    // The sequence must not outlive the feedback it animates.
    if (mySequence.IsActive()) mySequence.Kill(false);
}

// The parts are not read here; Awake finds them. A fadeDuration of -1 is kept as it is and
// resolved in ShowText.
void GaugeFeedback::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("movingDistance", movingDistance);
    fields.Read("movingDuration", movingDuration);
    fields.Read("fadeDelay", fadeDelay);
    fields.Read("fadeDuration", fadeDuration);
    fields.Read("changeIconSize", changeIconSize);
    fields.Read("direction", direction);
}

void GaugeFeedback::Start() {
    // Clears the label only while no text has been given, so a DisplayFeedback that ran before
    // Start is not wiped.
    if (Engine::UIText* text = feedbackText.Get(); text != nullptr && textToDisplay.empty())
        text->SetText("");
}

// Adds the canvas group when it is missing, so a template without one can still be hidden and
// faded.
Engine::CanvasGroup& GaugeFeedback::Group() {
    if (auto* group = gameObject().GetComponent<Engine::CanvasGroup>()) return *group;
    return gameObject().AddComponent<Engine::CanvasGroup>();
}

// A template set here wins over the template source; where it is null, the source is asked by id.
void GaugeFeedback::SetTemplates(Engine::GameObject* gaugeFeedback,
                                 Engine::GameObject* notificationFeedback) {
    State().gaugeTemplate = gaugeFeedback;
    State().notificationTemplate = notificationFeedback;
}

void GaugeFeedback::SetTemplateSource(TemplateSource source) {
    State().templateSource = std::move(source);
}

// The switch is read again when a feedback ends, so it also decides the fate of copies made before
// it was changed.
void GaugeFeedback::SetPooled(bool pooled) {
    State().pooled = pooled;
}

// Drops everything at once, including templates, source and the pooling switch. Until templates or
// a source are set again, the creators return null.
void GaugeFeedback::Reset() {
    State() = Shared{};
}

// Reuses a copy from the prototype's pool or instantiates a new one. Returns null when there is no
// prototype or when it carries no GaugeFeedback.
GaugeFeedback* GaugeFeedback::Spawn(Engine::GameObject* prototype, Engine::GameObject& parent) {
    if (prototype == nullptr) return nullptr;
    Shared& shared = State();
    GaugeFeedback* feedback = nullptr;
    if (shared.pooled) {
        auto& pool = shared.pools[prototype];
        // Pooled objects may have been destroyed in the meantime; their handles give null and are
        // discarded until a live one is found or the pool runs out.
        while (!pool.empty() && feedback == nullptr) {
            feedback = pool.back().Get();
            pool.pop_back();
        }
        // The copy may last have been shown under another parent.
        if (feedback != nullptr) feedback->gameObject().SetParent(&parent, false);
    }
    if (feedback == nullptr) {
        Engine::GameObject& copy = Engine::EngineObject::Instantiate(*prototype, &parent);
        feedback = copy.GetComponent<GaugeFeedback>();
        if (feedback == nullptr) return nullptr;
        feedback->pooledFrom = prototype;
        // One handler for the copy's life: back to the pool, or gone.
        auto ended = std::make_shared<Engine::Subscription>();
        // The handler captures a handle rather than the pointer, so it does nothing if the
        // feedback is already gone.
        Engine::ObjectHandle<GaugeFeedback> self(feedback);
        *ended = feedback->OnFeedbackEnded.Subscribe([self] {
            GaugeFeedback* f = self.Get();
            if (f == nullptr) return;
            // A reused feedback starts with no group.
            f->gaugeFeedbackGroup.clear();
            // If the template no longer exists, the copy is destroyed instead of being filed under
            // a prototype that nobody can ask for again.
            Engine::GameObject* from = f->pooledFrom.Get();
            if (State().pooled && from != nullptr) {
                f->gameObject().SetActive(false);
                State().pools[from].emplace_back(f);
            } else {
                Engine::EngineObject::Destroy(f->gameObject());
            }
        });
        // Stored on the feedback, and only for new copies: a reused one still has its handler, and
        // a second would put it into the pool twice.
        feedback->endedSubscription = ended;
    }
    return feedback;
}

// Places the feedback at the world position of `spawn`, under `parent` or, without one, under
// `spawn` itself. Returns null when no template is available.
GaugeFeedback* GaugeFeedback::CreateGaugeFeedback(std::string_view text, Engine::GameObject& spawn,
                                                  FeedbackColorType type, Engine::GameObject* parent,
                                                  bool keepInsideScreen) {
    GaugeFeedback* feedback =
        Spawn(TemplateOf(State().gaugeTemplate, GAUGE_TEMPLATE_ID), parent != nullptr ? *parent : spawn);
    if (feedback == nullptr) return nullptr;
    feedback->keepInside = keepInsideScreen;
    // Written on every call, since a pooled copy of the same template may last have been used by
    // CreateFeedback, which turns spreading on.
    feedback->spreadAtSpot = false;
    feedback->transform().SetPosition(spawn.transform().Position());
    feedback->DisplayFeedback(text, type, 18.0f, nullptr, nullptr);
    return feedback;
}

// Here `spawn` is an anchored position inside `parent`, not a world position. Feedbacks with the
// same non-null `source`, spot and frame are laid out side by side; the others are staggered and
// spread.
GaugeFeedback* GaugeFeedback::CreateFeedback(std::string_view text, Engine::Vector2 spawn,
                                             FeedbackColorType type, Engine::GameObject& parent,
                                             std::shared_ptr<const Engine::Sprite> icon, const void* source) {
    GaugeFeedback* feedback = Spawn(TemplateOf(State().gaugeTemplate, GAUGE_TEMPLATE_ID), parent);
    if (feedback == nullptr) return nullptr;
    if (auto* rect = RectOf(*feedback)) rect->SetAnchoredPosition(spawn);
    feedback->keepInside = true;
    feedback->spreadAtSpot = true;
    feedback->direction = {0.0f, 1.0f};
    feedback->DisplayFeedback(text, type, 12.0f, std::move(icon), source);
    return feedback;
}

// Returns null when the same type was attempted too recently, or when no template is available.
// Calls that keep coming faster than the minimum interval keep that type silent until a long
// enough gap occurs.
GaugeFeedback* GaugeFeedback::CreateFeedbackNotification(NotificationType type, Engine::Vector2 spawn,
                                                         Engine::GameObject& parent,
                                                         std::shared_ptr<const Engine::Sprite> icon) {
    Shared& shared = State();
    const int kind = static_cast<int>(type);
    const double now = Now();
    // Every attempt restarts the quiet time.
    if (auto it = shared.lastNotificationTimes.find(kind);
        it != shared.lastNotificationTimes.end() && now - it->second < MIN_SECONDS_BETWEEN_NOTIFICATIONS) {
        it->second = now;
        return nullptr;
    }
    GaugeFeedback* feedback =
        Spawn(TemplateOf(shared.notificationTemplate, NOTIFICATION_TEMPLATE_ID), parent);
    // Recorded before the null check, so an attempt without a template also starts the quiet time.
    shared.lastNotificationTimes[kind] = now;
    if (feedback == nullptr) return nullptr;
    feedback->keepInside = false;
    feedback->spreadAtSpot = false;
    feedback->movingDistance = 10.0f;
    feedback->movingDuration = 0.25f;
    feedback->fadeDelay = 3.0f;
    // A short fade, as every panel's: a notification is read, then leaves.
    feedback->fadeDuration = 0.25f;
    feedback->feedbackSound = NotificaitonTypeExtensions::ToSound(type);
    feedback->direction = {0.0f, -1.0f};
    auto* rect = RectOf(*feedback);
    const float h = rect != nullptr ? rect->SizeDelta().y : 0.0f;
    // Each notification in the highest place free, one under the other, as many as the parent's
    // box holds (without a box, as many as come). When every place is taken, the oldest
    // notification leaves at once for the new one: they never pile up past the box.
    const auto* parentRect = dynamic_cast<const Engine::RectTransform*>(&parent.transform());
    const float boxHeight = parentRect != nullptr ? parentRect->GetRect().height : 0.0f;
    // With n notifications and n - 1 gaps of 4 units, adding one gap to the box makes the division
    // exact: a box of 100 and a height of 22 give 104 / 26 = 4 places. A box too small for even
    // one still gets one place; an unknown size sets no limit.
    const std::size_t places =
        boxHeight > 0.0f && h > 0.0f
            ? std::max<std::size_t>(1, static_cast<std::size_t>((boxHeight + 4.0f) / (h + 4.0f)))
            : std::numeric_limits<std::size_t>::max();
    // A place is held only while its occupant exists, is active and still carries the serial
    // stored with the place. A feedback back in the pool is inactive, which frees its place
    // without any explicit release.
    const auto taken = [&shared](const Shared::NotificationSlot& _slot) {
        const GaugeFeedback* occupant = _slot.feedback.Get();
        if (occupant == nullptr || occupant->gameObject().IsBeingDestroyed() ||
            !occupant->gameObject().ActiveInHierarchy())
            return false;
        const auto serial = shared.notificationSerials.find(occupant);
        return serial != shared.notificationSerials.end() && serial->second == _slot.serial;
    };
    std::size_t place = 0;
    while (place < shared.notificationSlots.size() && taken(shared.notificationSlots[place])) ++place;
    if (place >= places) {
        place = 0;
        // The lowest serial is the oldest. Places beyond the limit, left over from a taller box,
        // are not considered.
        for (std::size_t i = 1; i < shared.notificationSlots.size() && i < places; ++i) {
            if (shared.notificationSlots[i].serial < shared.notificationSlots[place].serial) place = i;
        }
        if (GaugeFeedback* oldest = shared.notificationSlots[place].feedback.Get()) {
            // The animation and any pending delay are stopped before the event is raised, because
            // the event hands the object to the pool or destroys it. The new feedback was spawned
            // earlier, so it cannot be the object evicted here.
            oldest->Clean();
            oldest->OnFeedbackEnded.Raise();
        }
    }
    if (place >= shared.notificationSlots.size()) shared.notificationSlots.resize(place + 1);
    // The place and the map receive the same serial; the check for a taken place relies on this
    // pair.
    shared.notificationSlots[place] = {feedback, ++shared.lastNotificationSerial};
    shared.notificationSerials[feedback] = shared.lastNotificationSerial;
    // Counted downwards from the spawn point: with a height of 22, place 2 lies 2 * 26 = 52 units
    // below it.
    if (rect != nullptr)
        rect->SetAnchoredPosition({spawn.x, spawn.y - static_cast<float>(place) * (h + 4.0f)});
    if (Colorifier* c = feedback->colorifier.Get()) c->SetColor(NotificaitonTypeExtensions::ToColor(type));
    // Listed before DisplayFeedback, which takes it off again if the feedback cannot be shown.
    shared.shownNotifications.emplace_back(feedback);
    feedback->DisplayFeedback(Tools::Internationalization::i18n::t(NotificaitonTypeExtensions::TextKey(type)),
                              FeedbackColorType::Neutral, 12.0f, std::move(icon), nullptr);
    return feedback;
}

// Ends all listed notifications at once. Those already fading have left the list and finish on
// their own.
void GaugeFeedback::CleanAll() {
    Shared& shared = State();
    // A copy is walked because ending a feedback erases entries from the shared list.
    const auto shown = shared.shownNotifications;
    for (const auto& handle : shown) {
        GaugeFeedback* feedback = handle.Get();
        if (feedback == nullptr) continue;
        // Completing a sequence leads to its completion callback, which raises the event. Without
        // an active sequence there is no such callback, so the event is raised directly.
        if (feedback->mySequence.IsActive())
            feedback->mySequence.Complete();
        else
            feedback->OnFeedbackEnded.Raise();
        feedback->RemoveFromNotifications();
    }
    shared.shownNotifications.clear();
    // Clears the quiet times too, so any type can be shown again straight away.
    shared.lastNotificationTimes.clear();
}

// Prepares the feedback while it is invisible, then merges it into a waiting one, joins it to a
// group or gives it a delay, and starts the routine that shows it. If it merges or cannot run, it
// raises OnFeedbackEnded before returning.
void GaugeFeedback::DisplayFeedback(std::string_view text, FeedbackColorType type, float size,
                                    std::shared_ptr<const Engine::Sprite> icon, const void* source) {
    Shared& shared = State();
    textToDisplay = std::string(text);
    // Taken before `icon` is moved from; it serves only to compare icons when merging.
    const Engine::Sprite* iconSprite = icon.get();
    Engine::UIImage* image = feedbackImage.Get();
    if (image != nullptr) image->gameObject().SetActive(false);
    // Made transparent before activation, so nothing is seen during the delay.
    Group().alpha = 0.0f;
    gameObject().SetActive(true);
    showImage = icon != nullptr;
    if (image != nullptr && icon != nullptr) image->SetSprite(std::move(icon));

    const double now = Now();
    // Groups form within a single frame, so the leaders of an earlier frame are forgotten.
    if (shared.currentFrame != Engine::Time::FrameCount()) {
        shared.feedbacksOfCurrentFrame.clear();
        shared.currentFrame = Engine::Time::FrameCount();
    }
    // Old stagger times no longer delay anything, nor push a floater aside.
    std::erase_if(shared.lastFeedbackTimes,
                  [now](const auto& entry) { return now - entry.second > MAX_SECONDS_DELAY; });
    std::erase_if(shared.followersAtSpot,
                  [&shared](const auto& entry) { return !shared.lastFeedbackTimes.contains(entry.first); });
    std::erase_if(shared.waitingAtSpot, [](const auto& entry) {
        const GaugeFeedback* f = entry.second.Get();
        return f == nullptr || !f->waiting;
    });
    // The spot is fixed here; the sideways steps below move the feedback but leave its key
    // unchanged.
    startingPosition = transform().Position();
    const Key key = KeyOf(startingPosition);
    waiting = false;
    waitingType = type;
    waitingIcon = iconSprite;
    // A merged feedback has already ended and may be back in the pool, so nothing more may be done
    // with it.
    if (spreadAtSpot && TryMergeIntoWaiting(type, waitingIcon)) return;
    const auto last = shared.lastFeedbackTimes.find(key);
    bool grouped = false;
    if (source != nullptr) {
        // The lookup inserts an empty handle for a new pair, in which case this feedback becomes
        // the leader.
        auto& first = shared.feedbacksOfCurrentFrame[{key, source}];
        if (GaugeFeedback* leader = first.Get(); leader != nullptr && leader != this) {
            // The leader enters its own group only when a second member arrives, so a lone
            // feedback keeps an empty group.
            if (leader->gaugeFeedbackGroup.empty()) leader->gaugeFeedbackGroup.emplace_back(leader);
            leader->gaugeFeedbackGroup.emplace_back(this);
            const auto& group = leader->gaugeFeedbackGroup;
            const float n = static_cast<float>(group.size());
            // Side by side about the spot, a short number's width apart on the screen's canvas.
            const float spacing = GROUP_SPACING * CanvasScale();
            for (std::size_t i = 0; i < group.size(); ++i) {
                if (GaugeFeedback* member = group[i].Get()) {
                    Engine::Vector3 p = member->transform().Position();
                    // Centres the row on the spot: two members stand at -0.5 and +0.5 spacings,
                    // three at -1, 0 and +1. Earlier members are moved again each time one joins.
                    p.x = startingPosition.x + spacing * (2.0f * static_cast<float>(i) - n + 1.0f) * 0.5f;
                    member->transform().SetPosition(p);
                }
            }
            delay = 0.0f;
            grouped = true;
        } else {
            first = this;
        }
    }
    if (!grouped) {
        // With no recent feedback at the spot the gap is infinite, which makes the delay zero.
        const double sinceLast = last != shared.lastFeedbackTimes.end()
                                     ? now - last->second
                                     : std::numeric_limits<double>::infinity();
        // The gap is negative while the previous feedback still waits, so delays add up: if that
        // one is due in 0.2 s, this one waits the minimum interval plus 0.2 s, up to the cap.
        delay = static_cast<float>(std::min<double>(
            MAX_SECONDS_DELAY, std::max<double>(0.0, MIN_SECONDS_BETWEEN_FEEDBACKS - sinceLast)));
        if (spreadAtSpot) {
            // A floater that follows another at its spot while that one still rises steps aside.
            int& followers = shared.followersAtSpot[key];
            // The count starts again at zero once the spot's last time has expired.
            followers = last != shared.lastFeedbackTimes.end() ? followers + 1 : 0;
            if (const float step = SpreadStep(followers); step != 0.0f) {
                Engine::Vector3 p = transform().Position();
                p.x = startingPosition.x + step * GROUP_SPACING * CanvasScale();
                transform().SetPosition(p);
            }
        }
    }
    // Never below the art direction's small text size: a feedback is read while it rises, at full
    // opacity for most of its way, so the floating gains and the notifications (asked at 12) are
    // drawn at 14.
    size = std::max(size, MIN_TEXT_SIZE);
    if (Engine::UIText* label = feedbackText.Get()) {
        // Stays disabled until DelayedStart enables it at the end of the delay.
        label->SetEnabled(false);
        label->EditSettings().size = size;
    }
    if (image != nullptr && changeIconSize) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&image->transform())) {
            // The icon follows the text size: at size 14 it is 18 by 18 and sits at 14 + 4 - 24 =
            // -6; at size 18 it is 22 by 22 and sits at -2.
            rect->SetSizeDelta({size + 4.0f, size + 4.0f});
            rect->SetAnchoredPosition({0.0f, size + 4.0f - 24.0f});
        }
    }
    // A wait left from an earlier display would otherwise show the text a second time.
    delayRoutine.Stop();
    // The routine needs an active, enabled component. Otherwise the feedback ends at once, so that
    // it is not left out of the pool, waiting for a display that never comes.
    if (IsActiveAndEnabled()) {
        waiting = true;
        if (spreadAtSpot) shared.waitingAtSpot[key] = this;
        delayRoutine = StartRoutine(DelayedStart(type, delay));
        // Stores the due time rather than the present one, so the next feedback here is spaced
        // from when this one appears.
        shared.lastFeedbackTimes[key] = now + delay;
    } else {
        RemoveFromNotifications();
        OnFeedbackEnded.Raise();
    }
}

// A plus sign is added for gains only; a loss brings its own minus: 5 gives "+5", -3 gives "-3"
// and 0 gives "0".
std::string GaugeFeedback::ValueText(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

FeedbackColorType GaugeFeedback::ValueColorType(int value, FeedbackColorType type) {
    if (type != FeedbackColorType::Auto) return type;
    if (value > 0) return FeedbackColorType::Positive;
    if (value < 0) return FeedbackColorType::Negative;
    return FeedbackColorType::Neutral;
}

// Adds this Heat amount to a feedback still waiting at the same spot, so one total is shown
// instead of two numbers. Any other type, a different icon or a text that is not a number makes it
// return false, and the feedback is then shown by itself. True means that this feedback has ended.
bool GaugeFeedback::TryMergeIntoWaiting(FeedbackColorType type, const Engine::Sprite* icon) {
    if (type != FeedbackColorType::Heat) return false;
    Shared& shared = State();
    const auto found = shared.waitingAtSpot.find(KeyOf(startingPosition));
    if (found == shared.waitingAtSpot.end()) return false;
    GaugeFeedback* pending = found->second.Get();
    if (pending == nullptr || pending == this || !pending->waiting || pending->waitingType != type ||
        pending->waitingIcon != icon)
        return false;
    const std::optional<double> theirs = ParseNumber(pending->textToDisplay);
    const std::optional<double> mine = ParseNumber(textToDisplay);
    if (!theirs.has_value() || !mine.has_value()) return false;
    // Written as the heat gains are: a sign before a gain, the shortest decimals.
    std::ostringstream sum;
    // "+1.5" and "+2" become "+3.5"; "-2" and "+0.5" become "-1.5"; a sum of zero is written
    // without a sign.
    const double total = *theirs + *mine;
    if (total > 0.0) sum << '+';
    sum << total;
    // The waiting routine reads this text only when its delay is over, so it picks up the sum
    // without a restart.
    pending->textToDisplay = sum.str();
    // This one is not shown: it goes back at once.
    OnFeedbackEnded.Raise();
    return true;
}

Engine::Routine GaugeFeedback::DelayedStart(FeedbackColorType type, float seconds) {
    co_await Engine::WaitForRealSeconds(seconds);
    // From here on the text is being shown, so later amounts must no longer be merged into it.
    waiting = false;
    if (Engine::UIText* label = feedbackText.Get()) label->SetEnabled(true);
    if (type == FeedbackColorType::Auto) {
        if (auto number = ParseNumber(textToDisplay)) {
            // Auto numbers lose their decimals towards zero: "2.7" is shown as "+2", and "-0.4" as
            // "0" in the neutral colour. Text that is not a number falls through and is shown as
            // written.
            const int value = static_cast<int>(std::trunc(*number));
            ShowText(ValueText(value), FeedbackColorTypeExtensions::ToColor(ValueColorType(value, type)));
            co_return;
        }
    }
    ShowText(textToDisplay, FeedbackColorTypeExtensions::ToColor(type));
}

// Sets the visible opacity of the text to `alpha`. Without an active plate the whole group fades
// evenly; with one, the opacity is split between the group and its parts.
void GaugeFeedback::SetFade(float alpha) {
    Engine::UIImage* backing = feedbackBacking.Get();
    if (backing == nullptr || !backing->gameObject().ActiveSelf()) {
        Group().alpha = alpha;
        return;
    }
    // The plate fades in the second half of the text's fade, so the text is read on it, not on
    // what lies under the feedback, for as long as it can be read.
    const float plate = std::clamp(alpha * 2.0f, 0.0f, 1.0f);
    Group().alpha = plate;
    // The group multiplies its children, so their own opacity is what remains after division. At
    // 0.75 the plate is at 1 and the text at 0.75; at 0.25 both are at 0.5, and 0.5 * 0.5 = 0.25.
    // The check on the plate avoids dividing by zero.
    const float own = plate > 0.0f ? std::clamp(alpha / plate, 0.0f, 1.0f) : 0.0f;
    if (Engine::UIText* label = feedbackText.Get()) label->color.a = own;
    if (Engine::UIImage* image = feedbackImage.Get()) image->color.a = own;
}

// Sizes the plate from a fresh layout of the current text, so the label must have its text and
// size before this is called.
void GaugeFeedback::FitBacking(float textSize) {
    Engine::UIImage* backing = feedbackBacking.Get();
    Engine::UIText* label = feedbackText.Get();
    if (backing == nullptr || label == nullptr) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&backing->transform());
    if (rect == nullptr) return;
    // Works on a copy, so the label's own settings stay as they are while the text is measured.
    Engine::TextSettings settings = label->Settings();
    settings.width = 0.0f;
    settings.height = 0.0f;
    settings.pixelScale = 1.0f;
    const Engine::TextLayout layout = Engine::TextEngine::Layout(label->Text(), settings);
    const bool shown = layout.size.x > 0.0f;
    // Hidden for text without width. SetFade and KeepPathInsideScreen check this active state to
    // decide whether the plate counts.
    backing->gameObject().SetActive(shown);
    if (!shown) return;
    // The line's height (ascent to descent) with a thin margin, about the text's centre: feedbacks
    // that follow one another at one spot overlap as little as their texts do.
    const float height = std::max(layout.size.y, textSize) + 2.0f * BACKING_PADDING_Y;
    rect->SetSizeDelta({layout.size.x + 2.0f * BACKING_PADDING, height});
}

// Fills in the text and colours, corrects the position and starts the animation. The order
// matters: the text sizes the plate, the plate decides how far the feedback is moved into the
// screen, and the movement starts from the corrected position.
void GaugeFeedback::ShowText(const std::string& text, Engine::Color color) {
    shownText = text;
    Group().alpha = 1.0f;
    if (Engine::UIImage* backing = feedbackBacking.Get())
        color = FeedbackColorTypeExtensions::LegibleOn(color, backing->color);
    if (Engine::UIText* label = feedbackText.Get()) {
        label->SetText(text);
        label->color = color;
        FitBacking(label->Settings().size);
    }
    if (Engine::UIImage* image = feedbackImage.Get()) {
        image->color = color;
        image->gameObject().SetActive(showImage);
    }
    if (Colorifier* c = colorifier.Get()) c->ApplyColor();
    if (keepInside) KeepPathInsideScreen();
    // A fadeDuration of -1 makes the fade end together with the movement: moving for 1.5 s with a
    // fade delay of 1 s leaves a 0.5 s fade. Capping the delay first keeps the result from
    // becoming negative.
    if (fadeDuration == -1.0f) {
        fadeDelay = std::min(fadeDelay, movingDuration);
        fadeDuration = movingDuration - fadeDelay;
    }
    if (feedbackSound.has_value())
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(*feedbackSound, &gameObject());
    // A reused feedback must not be driven by two sequences at once.
    if (mySequence.IsActive()) mySequence.Kill(false);
    // The tween callbacks outlive this call, so they reach the feedback through a handle and do
    // nothing once it is gone.
    Engine::ObjectHandle<GaugeFeedback> self(this);
    auto* rect = RectOf(*this);
    const Engine::Vector2 from = rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{};
    // Measured in anchored units of the parent; KeepPathInsideScreen applies the canvas scale to
    // the same distance to get world units.
    const Engine::Vector2 to{from.x + direction.x * movingDistance, from.y + direction.y * movingDistance};
    mySequence = Engine::Tweens::Sequence();
    mySequence.Insert(0.0f, Engine::Tweens::To(
                                [self, from] {
                                    GaugeFeedback* f = self.Get();
                                    auto* r = f != nullptr ? RectOf(*f) : nullptr;
                                    return r != nullptr ? r->AnchoredPosition() : from;
                                },
                                [self](Engine::Vector2 p) {
                                    if (GaugeFeedback* f = self.Get())
                                        if (auto* r = RectOf(*f)) r->SetAnchoredPosition(p);
                                },
                                to, movingDuration));
    mySequence.Insert(fadeDelay, Engine::Tweens::To(
                                     [self] {
                                         GaugeFeedback* f = self.Get();
                                         if (f == nullptr) return 0.0f;
                                         // What SetFade was last given: the text's own opacity.
                                         const Engine::UIText* label = f->feedbackText.Get();
                                         const Engine::UIImage* backing = f->feedbackBacking.Get();
                                         const bool plated =
                                             backing != nullptr && backing->gameObject().ActiveSelf();
                                         // Multiplies back the two opacities SetFade splits, so
                                         // the tween reads the same scale it writes: 0.5 and 0.5
                                         // read as 0.25.
                                         return plated && label != nullptr ? f->Group().alpha * label->color.a
                                                                           : f->Group().alpha;
                                     },
                                     [self](float a) {
                                         if (GaugeFeedback* f = self.Get()) f->SetFade(a);
                                     },
                                     0.0f, fadeDuration));
    // Leaves the list as the fade begins, while its place in the stack stays taken until the
    // feedback has ended.
    mySequence.InsertCallback(fadeDelay, [self] {
        if (GaugeFeedback* f = self.Get()) f->RemoveFromNotifications();
    });
    mySequence.OnComplete([self] {
        if (GaugeFeedback* f = self.Get()) f->OnFeedbackEnded.Raise();
    });
    mySequence.SetUpdate(true);
}

// World units per canvas unit, taken from the outermost RectTransform among the parents: a canvas
// 1920 wide that spans 960 world units gives 0.5. Falls back to 1 when there is no such parent or
// a width is zero.
float GaugeFeedback::CanvasScale() const {
    const Engine::RectTransform* screen = nullptr;
    for (const Engine::GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        // Overwritten on the way up, so the outermost one remains.
        if (const auto* r = dynamic_cast<const Engine::RectTransform*>(&o->transform())) screen = r;
    }
    if (screen == nullptr) return 1.0f;
    std::array<Engine::Vector3, 4> area;
    screen->GetWorldCorners(area);
    const float width = screen->GetRect().width;
    const float worldWidth = std::abs(area[2].x - area[0].x);
    return width > 0.0f && worldWidth > 0.0f ? worldWidth / width : 1.0f;
}

// Moves the feedback just far enough that its box stays within the screen margins over its whole
// path, not only at the start.
void GaugeFeedback::KeepPathInsideScreen() {
    const Engine::RectTransform* screen = nullptr;
    for (const Engine::GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (const auto* r = dynamic_cast<const Engine::RectTransform*>(&o->transform())) screen = r;
    }
    // What is seen of the feedback: its plate, else its text.
    const Engine::Transform* box = nullptr;
    if (const Engine::UIImage* backing = feedbackBacking.Get();
        backing != nullptr && backing->gameObject().ActiveSelf())
        box = &backing->transform();
    else if (const Engine::UIText* label = feedbackText.Get())
        box = &label->transform();
    // The cast of a null box gives null, so a feedback with neither plate nor text is left where
    // it is.
    const auto* boxRect = dynamic_cast<const Engine::RectTransform*>(box);
    if (screen == nullptr || boxRect == nullptr) return;
    std::array<Engine::Vector3, 4> area;
    std::array<Engine::Vector3, 4> corners;
    screen->GetWorldCorners(area);
    boxRect->GetWorldCorners(corners);
    const float scale = CanvasScale();
    // The whole way it rises, from where it starts to where it ends.
    const float riseX = direction.x * movingDistance * scale;
    const float riseY = direction.y * movingDistance * scale;
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    // lowest() is needed because min() is the smallest positive float, which would be wrong for
    // negative coordinates.
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const Engine::Vector3& c : corners) {
        // Each corner counts at the start and at the end of the movement, which covers the path in
        // any direction.
        minX = std::min({minX, c.x, c.x + riseX});
        maxX = std::max({maxX, c.x, c.x + riseX});
        minY = std::min({minY, c.y, c.y + riseY});
        maxY = std::max({maxY, c.y, c.y + riseY});
    }
    const float margin = SCREEN_MARGIN * scale;
    // Corners 0 and 2 are opposite; taking the minimum and maximum gives the right edges even if
    // the screen is mirrored.
    const float left = std::min(area[0].x, area[2].x) + margin;
    const float right = std::max(area[0].x, area[2].x) - margin;
    const float bottom = std::min(area[0].y, area[2].y) + margin;
    const float top = std::max(area[0].y, area[2].y) - margin;
    // Gives the smallest correction for one axis. With limits 10 and 100, a span from 4 to 30
    // moves by +6 and one from 80 to 108 by -8.
    const auto shift = [](float _min, float _max, float _low, float _high) {
        if (_max - _min > _high - _low) return 0.0f;  // wider than the screen: left where it is
        if (_min < _low) return _low - _min;
        if (_max > _high) return _high - _max;
        return 0.0f;
    };
    const float dx = shift(minX, maxX, left, right);
    const float dy = shift(minY, maxY, bottom, top);
    if (dx == 0.0f && dy == 0.0f) return;
    Engine::Vector3 p = transform().Position();
    p.x += dx;
    p.y += dy;
    transform().SetPosition(p);
}

// Also drops entries whose feedback no longer exists, so the list does not collect dead handles.
void GaugeFeedback::RemoveFromNotifications() {
    Shared& shared = State();
    std::erase_if(shared.shownNotifications,
                  [this](const auto& h) { return h.Get() == this || h.Get() == nullptr; });
}

// Stops the animation and the pending delay without raising OnFeedbackEnded itself; a caller that
// wants the object recycled must raise it afterwards.
void GaugeFeedback::Clean() {
    if (mySequence.IsActive()) mySequence.Kill(false);
    delayRoutine.Stop();
    RemoveFromNotifications();
}

}  // namespace Velmora::UI
