#pragma once

#include "1_foundation/ui/ChildPath.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/FeedbackColorType.h"
#include "1_foundation/ui/NotificationType.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {

// The floating text that rises or sinks away from a gauge or a unit when a value changes, and the
// stacked warnings of the fight view. Feedbacks at one spot start at least 0.3 s apart (never
// waiting more than 0.8 s), several for one spot and source in one frame sit side by side, each
// moves and fades on unscaled time and goes back to its pool at the end. The fight's floaters
// (CreateFeedback) that follow one another at one spot also step aside, left and right in turn, so
// they do not rise over one another, and a heat gain that finds another still waiting at its spot
// adds itself to that one's number. Notifications of one kind keep quiet until 4 s pass without an
// attempt.
class GaugeFeedback : public Engine::ComponentOf<GaugeFeedback> {
public:
    static constexpr float MIN_SECONDS_BETWEEN_FEEDBACKS = 0.3f;
    static constexpr float MAX_SECONDS_DELAY = 0.8f;
    static constexpr float MIN_SECONDS_BETWEEN_NOTIFICATIONS = 4.0f;
    // The smallest text a feedback is drawn with (the art direction's small size at 1280 x 720).
    static constexpr float MIN_TEXT_SIZE = 14.0f;

    GaugeFeedback() = default;
    GaugeFeedback(const GaugeFeedback& other);
    ~GaugeFeedback() override;

    Engine::Event<> OnFeedbackEnded;
    float movingDistance = 30.0f;
    float movingDuration = 1.0f;
    float fadeDelay = 0.5f;
    float fadeDuration = -1.0f;  // -1: until the travel ends
    Engine::ObjectHandle<Colorifier> colorifier;
    Engine::ObjectHandle<Engine::UIText> feedbackText;
    Engine::ObjectHandle<Engine::UIImage> feedbackImage;
    // The plate behind the text, in the colour the template gives it: the text is tinted to read on
    // it whatever lies under the feedback, and the plate stays solid until the text is half faded.
    // A template names it with a child "Backing"; without one the text is drawn bare.
    Engine::ObjectHandle<Engine::UIImage> feedbackBacking;
    bool changeIconSize = true;
    Engine::Vector2 direction{0.0f, -1.0f};
    std::optional<Tools::Audio::WwiseEventLinkNames> feedbackSound;

    // --- Spawning. The templates ("GaugeFeedback" and "NotificationFeedback") and whether copies
    // are pooled are the game's; without a template nothing is made.
    static constexpr std::string_view GAUGE_TEMPLATE_ID = "GaugeFeedback";
    static constexpr std::string_view NOTIFICATION_TEMPLATE_ID = "NotificationFeedback";
    static constexpr std::string_view BACKING_CHILD = "Backing";
    // Feedbacks of one source at one spot in one frame stand this far apart (canvas units), and a
    // feedback kept inside the screen stays this far from its edge.
    static constexpr float GROUP_SPACING = 36.0f;
    static constexpr float SCREEN_MARGIN = 4.0f;
    // The plate's margin around the text's line, each side, in canvas units.
    // The plate's margins beside and above and below the text's line, in canvas units.
    static constexpr float BACKING_PADDING = 4.0f;
    static constexpr float BACKING_PADDING_Y = 1.0f;
    using TemplateSource = std::function<Engine::GameObject*(std::string_view id)>;
    // Templates given directly, used before the source.
    static void SetTemplates(Engine::GameObject* gaugeFeedback, Engine::GameObject* notificationFeedback);
    // Where templates come from by id when none is given directly (the game's template database),
    // asked at each spawn.
    static void SetTemplateSource(TemplateSource source);
    static void SetPooled(bool pooled);
    // `keepInsideScreen`: the text and its rise are moved, when they would cross the screen's edge,
    // to keep inside it (a gauge at the edge of the screen); CreateFeedback's always are.
    static GaugeFeedback* CreateGaugeFeedback(std::string_view text, Engine::GameObject& spawn,
                                              FeedbackColorType type, Engine::GameObject* parent = nullptr,
                                              bool keepInsideScreen = false);
    static GaugeFeedback* CreateFeedback(std::string_view text, Engine::Vector2 spawn, FeedbackColorType type,
                                         Engine::GameObject& parent,
                                         std::shared_ptr<const Engine::Sprite> icon, const void* source);
    static GaugeFeedback* CreateFeedbackNotification(NotificationType type, Engine::Vector2 spawn,
                                                     Engine::GameObject& parent,
                                                     std::shared_ptr<const Engine::Sprite> icon = nullptr);
    // Ends every shown notification at once and forgets the notification times.
    static void CleanAll();
    // Forgets every table and template (tests).
    static void Reset();

    void DisplayFeedback(std::string_view text, FeedbackColorType type, float size,
                         std::shared_ptr<const Engine::Sprite> icon, const void* source);
    void Clean();
    void UpdateText(std::string_view text) { textToDisplay = std::string(text); }
    float Delay() const { return delay; }
    const std::string& ShownText() const { return shownText; }
    std::size_t GroupSize() const { return gaugeFeedbackGroup.size(); }

    // The text and colour type a value change shows: "+n" for a positive n, Auto by sign.
    static std::string ValueText(int value);
    static FeedbackColorType ValueColorType(int value, FeedbackColorType type);

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Clean(); }

private:
    static GaugeFeedback* Spawn(Engine::GameObject* prototype, Engine::GameObject& parent);
    Engine::Routine DelayedStart(FeedbackColorType type, float seconds);
    void ShowText(const std::string& text, Engine::Color color);
    void RemoveFromNotifications();

    Engine::CanvasGroup& Group();
    bool showImage = false;
    Engine::Vector3 startingPosition;
    Engine::SequenceHandle mySequence;
    Engine::RoutineHandle delayRoutine;
    std::string textToDisplay;
    std::string shownText;
    float delay = 0.0f;
    std::vector<Engine::ObjectHandle<GaugeFeedback>> gaugeFeedbackGroup;
    Engine::ObjectHandle<Engine::GameObject> pooledFrom;
    std::shared_ptr<Engine::Subscription> endedSubscription;
    void SetFade(float alpha);
    void FitBacking(float textSize);
    // World units per canvas unit of the screen's canvas (the outermost rectangle above), 1 without one.
    float CanvasScale() const;
    void KeepPathInsideScreen();
    bool keepInside = false;
    // A fight floater: it steps aside from the others at its spot, and a heat gain may merge.
    bool spreadAtSpot = false;
    // Still waiting for its turn to show, with what it shows.
    bool waiting = false;
    FeedbackColorType waitingType = FeedbackColorType::Auto;
    const Engine::Sprite* waitingIcon = nullptr;
    // Adds this heat gain to one still waiting at its spot; false when there is none to join.
    bool TryMergeIntoWaiting(FeedbackColorType type, const Engine::Sprite* icon);

    std::optional<std::array<ChildPath, 4>> copiedParts;  // where a copy's parts sit in its tree
};

}  // namespace Velmora::UI
