/*
 * Shows a speaker as a portrait or a standing officer figure with a speech bubble above it, all
 * built in code under one content object. SetText chooses the picture or figure, Show fades the
 * content in with the bubble still transparent, and ShowBubble then fades the bubble in. Hide
 * fades the content out, empties the portrait and reports that the view is hidden. Two tweens
 * drive two separate canvas groups, and each is killed before it is replaced. The bubble's place
 * is worked out again from the speaker's viewport point whenever the view or its bubble is shown.
 */
#include "6_screens/events/view/IllustratedDialogView.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/DialogSpeakerPictures.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/OfficerFigureHost.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/DialogBubble.h"
#include "6_screens/events/view/SpeakerPortrait.h"
#include "6_screens/events/view/UIShape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace Velmora::Dialogs {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;

// Removes each "AWAY", so "HEROAWAY" becomes "HERO". The search restarts from the beginning after
// a removal, which also catches one formed by the pieces left around it.
std::string WithoutAway(std::string _key) {
    for (std::size_t at = _key.find("AWAY"); at != std::string::npos; at = _key.find("AWAY"))
        _key.erase(at, 4);
    return _key;
}

// Halves go to the even neighbour.
float RoundHalfEven(float _value) {
    // Relies on the default floating-point rounding mode, under which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(_value);
}

}  // namespace

// Copies the layout settings and nothing that was built: handles, tweens, the chosen pictures and
// the current dialog start afresh. A copy therefore builds its own content rather than sharing the
// source's.
IllustratedDialogView::IllustratedDialogView(const IllustratedDialogView& _other)
    : ComponentOf(_other),
      speakerViewport(_other.speakerViewport),
      canvasSize(_other.canvasSize),
      portraitSize(_other.portraitSize),
      maxWidth(_other.maxWidth),
      bubbleHeight(_other.bubbleHeight),
      showPortrait(_other.showPortrait),
      showSpeakerName(_other.showSpeakerName),
      verticalAnchorReferencial(_other.verticalAnchorReferencial) {}

// The vertical anchor referencial is not among the fields read here, although a copy of the view
// does take it over.
void IllustratedDialogView::Read(Engine::FieldReader& fields) {
    DialogView::Read(fields);
    fields.Read("speakerViewport", speakerViewport);
    fields.Read("canvasSize", canvasSize);
    fields.Read("portraitSize", portraitSize);
    fields.Read("maxWidth", maxWidth);
    fields.Read("bubbleHeight", bubbleHeight);
    fields.Read("showPortrait", showPortrait);
    fields.Read("showSpeakerName", showSpeakerName);
}

void IllustratedDialogView::Awake() {
    Build();
}

void IllustratedDialogView::Build() {
    // A live content handle marks the view as built, so Awake and Show can both call this in
    // either order.
    if (content) return;
    Engine::GameObject& root = gameObject();
    // A root with a plain transform gets a rect stretched over its parent: anchors at opposite
    // corners with no size added.
    if (dynamic_cast<Engine::RectTransform*>(&root.transform()) == nullptr) {
        auto& rect = root.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
    }
    Engine::GameObject& holder = W::Fill(root, "Content");
    content = Engine::ObjectHandle<Engine::GameObject>(holder);
    // This group fades the whole view; the bubble gets a group of its own below, so it can stay
    // transparent while the speaker appears.
    contentGroup = Engine::ObjectHandle<Engine::CanvasGroup>(holder.AddComponent<Engine::CanvasGroup>());

    // The speaker: a portrait hanging below the speaker's point, on a faint plinth.
    if (showPortrait) {
        // The plinth is 16 larger than the portrait, a margin of 8 on each side. Raising it by 8
        // puts the portrait's own top edge on the speaker's point.
        Engine::GameObject& plinth = W::Placed(holder, "Plinth", speakerViewport, {0.5f, 1.0f},
                                               {portraitSize.x + 16.0f, portraitSize.y + 16.0f}, {0, 8});
        W::PanelOn(plinth);
        Engine::GameObject& face = W::Centred(plinth, "Portrait", portraitSize);
        // Without a portrait this handle stays empty, which is why the other methods test it
        // before drawing.
        portrait = Engine::ObjectHandle<SpeakerPortrait>(face.AddComponent<SpeakerPortrait>());
    }

    // The bubble: a panel with the name, the text and the indicator; its bottom edge is two
    // segments and the pointer toward the speaker.
    const float width = maxWidth + 2.0f * TEXT_SIZE_MARGIN;
    // The margins are added on both sides of maxWidth, so the text column below is exactly
    // maxWidth wide.
    Engine::GameObject& box = W::Placed(holder, "Bubble", {0, 0}, {0, 0}, {width, bubbleHeight});
    bubbleContainer = Engine::ObjectHandle<Engine::GameObject>(box);
    bubbleGroup = Engine::ObjectHandle<Engine::CanvasGroup>(box.AddComponent<Engine::CanvasGroup>());
    Engine::GameObject& frame = W::Fill(box, "Frame");
    W::PanelOn(frame);
    // A click on the bubble skips the typing, at the pace the dialog's click listener keeps.
    box.AddComponent<InfoPanels::TextSkipper>();
    // Narration names no one: its box has no name line, its text starts at the top.
    float textTop = 16.0f;
    if (showSpeakerName) {
        Engine::GameObject& name = W::Placed(box, "Name", {0, 1}, {0, 1}, {width - 40.0f, 24.0f}, {20, -12});
        speakerLabel = Engine::ObjectHandle<Engine::UIText>(W::TextOn(name, W::SMALL_SIZE, Palette::ACCENT));
        textTop = 40.0f;
    }
    // The text takes the height left under the name line, less 12 at the foot: a bubble 200 high
    // leaves 148 with a name and 172 without.
    Engine::GameObject& text =
        W::Placed(box, "Text", {0, 1}, {0, 1}, {maxWidth, bubbleHeight - textTop - 12.0f},
                  {TEXT_SIZE_MARGIN, -textTop});
    speechText = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(text, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::TopLeft));
    Engine::GameObject& waiting = W::Placed(box, "Indicator", {1, 0}, {1, 0}, {14, 10}, {-16, 12});
    waiting.AddComponent<UIShape>().AddPolygon({{0, 10}, {7, 0}, {14, 10}}, Palette::ACCENT);
    indicator = Engine::ObjectHandle<Engine::GameObject>(waiting);
    waiting.SetActive(false);

    // The strip hangs just below the box, its top on the box's bottom edge; the two lines and the
    // arrow are placed inside it.
    Engine::GameObject& edge = W::Placed(box, "Edge", {0, 0}, {0, 0}, {width, DialogBubble::SEGMENT_HEIGHT},
                                         {0, -DialogBubble::SEGMENT_HEIGHT});
    auto& bubbleComponent = box.AddComponent<DialogBubble>();
    Engine::GameObject& left = W::Placed(edge, "LeftLine", {0, 1}, {0, 1}, {0, DialogBubble::SEGMENT_HEIGHT});
    W::Placed(left, "Line", {0, 1}, {0, 1}, {0, 2}, {0, 0}).AddComponent<Engine::UIImage>().color =
        Palette::ACCENT;
    // Placed pins the line to a single point. Moving its far anchor to the right edge makes it
    // follow the holder's width, which starts at 0.
    W::RectOf(*left.GetChild(0)).SetAnchorMax({1, 1});
    // Pinned and pivoted at its right end, so this segment grows leftward from the box's right
    // corner, as the left one grows rightward from the left corner.
    Engine::GameObject& right =
        W::Placed(edge, "RightLine", {1, 1}, {1, 1}, {0, DialogBubble::SEGMENT_HEIGHT});
    W::RectOf(right).SetPivot({1, 1});
    W::Placed(right, "Line", {0, 1}, {0, 1}, {0, 2}, {0, 0}).AddComponent<Engine::UIImage>().color =
        Palette::ACCENT;
    W::RectOf(*right.GetChild(0)).SetAnchorMax({1, 1});
    // The pivot is in the arrow's middle, so mirroring it flips it in place; being 80 wide and
    // centred at 45, it starts out covering x 5 to 85.
    Engine::GameObject& arrow = W::Placed(edge, "Arrow", {0, 1}, {0.5f, 0.5f}, {80, 32}, {45, 0});
    // A pointer leaning toward its tip, so a mirrored arrow leans the other way.
    auto& arrowShape = arrow.AddComponent<UIShape>();
    // The accent triangle goes first and a slightly smaller one in the panel's colour over it,
    // leaving an outline along the slanted sides. The inner one reaches y 17, past the outer base
    // at 16, so the base is left open toward the bubble.
    arrowShape.AddPolygon({{0, 16}, {28, 0}, {80, 16}}, Palette::ACCENT);
    arrowShape.AddPolygon({{4, 17}, {28, 3}, {76, 17}}, Palette::PANEL);
    bubbleComponent.arrow = Engine::ObjectHandle<UIShape>(arrowShape);
    bubbleComponent.leftLine = Engine::ObjectHandle<Engine::GameObject>(left);
    bubbleComponent.rightLine = Engine::ObjectHandle<Engine::GameObject>(right);
    bubble = Engine::ObjectHandle<DialogBubble>(bubbleComponent);

    // The box is placed once before the content is switched off, so it has a valid position even
    // before the first Show.
    AdaptDialogBoxAnchorPosition();
    holder.SetActive(false);
    SetVisible(false);
}

// Sets the box's anchors, pivot and position outright from the speaker's point instead of
// adjusting the old ones, so it can be called any number of times. It also stores the third of the
// screen, which the arrow needs afterwards.
void IllustratedDialogView::AdaptDialogBoxAnchorPosition() {
    Engine::GameObject* box = bubbleContainer.Get();
    if (box == nullptr) return;
    // A bubble that does not point at its speaker is laid out as if the speaker stood at the
    // horizontal centre, keeping its height.
    const AnchoredPositionInfo info = AnchoredPositionInfo::For(
        PointsAtSpeaker() ? speakerViewport : Engine::Vector2{0.5f, speakerViewport.y}, canvasSize,
        verticalAnchorReferencial);
    third = info.anchorPositionInScreen;
    const float v = verticalAnchorReferencial == DialogViewVerticalAnchorReferencial::Middle ? 0.5f
                    : verticalAnchorReferencial == DialogViewVerticalAnchorReferencial::Top  ? 1.0f
                                                                                             : 0.0f;
    // This W hides the W alias for the widget kit, yet W::RectOf below still compiles, because a
    // name before "::" is looked up among types and namespaces alone.
    const float W = info.canvasSize.x;
    const float H = info.canvasSize.y;
    const Engine::Vector2 pos{info.anchorViewpointPosition.x * W, info.anchorViewpointPosition.y * H};
    // The bubble stands above the speaker's point, clear of its pointer.
    const float lift = DialogBubble::SEGMENT_HEIGHT + 16.0f;
    auto& rect = W::RectOf(*box);
    // The box is anchored and pivoted on the speaker's side, so it widens toward the screen's
    // inside. Its x is counted from that anchor: on a canvas 1920 wide, a pos.x of 1536 gives -384
    // on the right, 576 in the middle and 1536 on the left.
    switch (third) {
        case AnchorPositionInScreen::Middle:
            rect.SetAnchorMin({0.5f, v});
            rect.SetAnchorMax({0.5f, v});
            rect.SetPivot({0.5f, 0});
            rect.SetAnchoredPosition({RoundHalfEven(pos.x - W / 2.0f), RoundHalfEven(pos.y + lift)});
            break;
        case AnchorPositionInScreen::Right:
            rect.SetAnchorMin({1, v});
            rect.SetAnchorMax({1, v});
            rect.SetPivot({1, 0});
            rect.SetAnchoredPosition({RoundHalfEven(pos.x - W), RoundHalfEven(pos.y + lift)});
            break;
        case AnchorPositionInScreen::Left:
            rect.SetAnchorMin({0, v});
            rect.SetAnchorMax({0, v});
            rect.SetPivot({0, 0});
            rect.SetAnchoredPosition({RoundHalfEven(pos.x), RoundHalfEven(pos.y + lift)});
            break;
    }
}

void IllustratedDialogView::CheckAndApplyDialogAdaptation() {
    // Has to run first, since it sets the third that SetArrow is given below.
    AdaptDialogBoxAnchorPosition();
    if (DialogBubble* b = bubble.Get()) {
        if (b->PointerShown() != PointsAtSpeaker()) b->SetPointerShown(PointsAtSpeaker());
        b->SetArrow(third, false);
    }
}

void IllustratedDialogView::SetSpeakerStands(bool _stands) {
    // An unchanged value returns early, so repeated calls do not lay the bubble out again.
    if (speakerStands == _stands) return;
    speakerStands = _stands;
    CheckAndApplyDialogAdaptation();
}

// Brings the content in and reports it as shown once the fade ends, or at once when there is
// nothing to animate. The bubble is left transparent for ShowBubble.
void IllustratedDialogView::Show() {
    Build();
    SetVisible(true);
    if (Engine::GameObject* holder = content.Get()) holder->SetActive(true);
    // Hiding emptied the portrait, so the remembered picture is drawn again. An officer's line
    // leaves the name empty, and then nothing is drawn behind the figure.
    if (!newSpeakerSprite.empty()) {
        if (SpeakerPortrait* face = portrait.Get()) face->Draw(newSpeakerSprite, SpeakerKey());
    }
    CheckAndApplyDialogAdaptation();
    if (Engine::CanvasGroup* group = bubbleGroup.Get()) group->alpha = 0.0f;
    appearance.Kill();
    Engine::CanvasGroup* group = contentGroup.Get();
    // A view that is inactive in the hierarchy skips the fade, but the event is still sent so that
    // whoever waits for it can go on.
    if (group == nullptr || !gameObject().ActiveInHierarchy()) {
        DispatchShownEvent();
        return;
    }
    group->alpha = 0.0f;
    // The tween holds handles and not pointers, so if the view or its group is destroyed during
    // the fade, the lambdas find them empty and do nothing.
    Engine::ObjectHandle<IllustratedDialogView> self(*this);
    Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
    appearance = Engine::Tweens::To([target] { return target ? target->alpha : 1.0f; },
                                    [target](float _a) {
                                        if (target) target->alpha = _a;
                                    },
                                    1.0f, APPEAR_DURATION)
                     .SetUpdate(true)
                     .OnComplete([self] {
                         if (auto* view = self.Get()) view->DispatchShownEvent();
                     });
}

// The text and the bubble go at once, while the speaker fades out unless an instant hide is asked
// for. Both ways end in DisappearanceAnimationComplete, which sends the hidden event.
void IllustratedDialogView::Hide(bool _instantly) {
    Clear();
    CleanBubble(true);
    SetVisible(false);
    appearance.Kill();
    Engine::CanvasGroup* group = contentGroup.Get();
    // Content that is already inactive counts as faded out, so hiding a hidden view still sends
    // its event, without waiting.
    if (_instantly || group == nullptr || !gameObject().ActiveInHierarchy() || !content ||
        !content->ActiveSelf()) {
        DisappearanceAnimationComplete();
        return;
    }
    Engine::ObjectHandle<IllustratedDialogView> self(*this);
    Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
    appearance = Engine::Tweens::To([target] { return target ? target->alpha : 0.0f; },
                                    [target](float _a) {
                                        if (target) target->alpha = _a;
                                    },
                                    0.0f, APPEAR_DURATION)
                     .SetUpdate(true)
                     .OnComplete([self] {
                         if (auto* view = self.Get()) view->DisappearanceAnimationComplete();
                     });
}

void IllustratedDialogView::DisappearanceAnimationComplete() {
    // The instant path has run no tween, so the alpha is set here as well. The event comes last,
    // so its listeners find the content off and the figure gone.
    if (Engine::CanvasGroup* group = contentGroup.Get()) group->alpha = 0.0f;
    if (Engine::GameObject* holder = content.Get()) holder->SetActive(false);
    // A view without a picture of its own lets go of its portrait once hidden.
    if (SpeakerPortrait* face = portrait.Get()) face->Draw(std::string(), std::string());
    DropOfficerFigure();
    DispatchHiddenEvent();
}

// The callback runs when the bubble has faded in, or immediately if the bubble was never built, so
// a caller that goes on from the callback is not left waiting.
void IllustratedDialogView::ShowBubble(std::function<void()> _callback) {
    Engine::GameObject* box = bubbleContainer.Get();
    Engine::CanvasGroup* group = bubbleGroup.Get();
    if (box == nullptr || group == nullptr) {
        if (_callback) _callback();
        return;
    }
    box->SetActive(true);
    CheckAndApplyDialogAdaptation();
    bubbleFade.Kill();
    Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
    // The fade begins from the group's present alpha, so a bubble that is already partly visible
    // does not flash back to transparent.
    bubbleFade = Engine::Tweens::To([target] { return target ? target->alpha : 1.0f; },
                                    [target](float _a) {
                                        if (target) target->alpha = _a;
                                    },
                                    1.0f, BUBBLE_APPARITION_TIMING)
                     .SetUpdate(true)
                     .OnComplete([_callback] {
                         if (_callback) _callback();
                     });
}

void IllustratedDialogView::CleanBubble(bool _instantclean) {
    (void)_instantclean;
    // The fade is stopped before the alpha is cleared; otherwise its next step would make the
    // bubble visible again. The box stays active, just transparent.
    bubbleFade.Kill();
    if (Engine::CanvasGroup* group = bubbleGroup.Get()) group->alpha = 0.0f;
}

void IllustratedDialogView::ShowDialogViewIndicator() {
    DialogView::ShowDialogViewIndicator();
    if (Engine::GameObject* mark = indicator.Get()) mark->SetActive(true);
}

void IllustratedDialogView::HideDialogViewIndicator() {
    DialogView::HideDialogViewIndicator();
    if (Engine::GameObject* mark = indicator.Get()) mark->SetActive(false);
}

void IllustratedDialogView::LoadPictureAndName(const std::string& _picture, const std::string& _speakerKey) {
    // Remembered as well as drawn, because Show redraws the portrait from this name.
    newSpeakerSprite = _picture;
    if (SpeakerPortrait* face = portrait.Get()) face->Draw(_picture, _speakerKey);
}

std::string IllustratedDialogView::SpeakerLabel() const {
    const Engine::UIText* label = speakerLabel.Get();
    // Views built without a name line have no label and answer with an empty string.
    return label != nullptr ? label->Text() : std::string();
}

// Updates the name line as a side effect and hands the text back unchanged.
std::string IllustratedDialogView::HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) {
    // The narrator is no one: its lines carry no name.
    if (Engine::UIText* label = speakerLabel.Get())
        label->SetText(showSpeakerName ? GetSpeakerName(_info) : std::string());
    return _text;
}

void IllustratedDialogView::ApplyText(const std::string& _text) {
    DialogView::ApplyText(_text);
    if (Engine::UIText* text = speechText.Get()) text->SetText(_text);
}

// Tries a random picture recorded for the key, then a random default one, then the key itself. The
// pick is stored under the key, so that SetText does not draw another for the same speaker later
// in the dialog.
std::string IllustratedDialogView::FindSpriteForPicture(const std::string& _cleanedSpeakerKey) {
    std::string picture =
        DialogSpeakerPictures::PickRandomPictureForKey(_cleanedSpeakerKey, true).value_or("");
    if (picture.empty()) picture = DialogSpeakerPictures::PickRandomDefaultSpeakerPicture().value_or("");
    // Without any record, the speaker's key itself names its portrait.
    if (picture.empty()) picture = _cleanedSpeakerKey;
    speakerPictures[_cleanedSpeakerKey] = picture;
    return picture;
}

void IllustratedDialogView::SetText(const DialogModelTextInfo& _info, bool _isFirst) {
    DialogView::SetText(_info, _isFirst);
    // The speaker is settled on the first text alone; later texts change the words and leave the
    // portrait as it is.
    if (!_isFirst || !showPortrait) return;
    // A speaker keeps the same picture for the whole dialog.
    if (CurrentDialogId() != currentDialog) {
        currentDialog = CurrentDialogId();
        // Forgetting the picks here lets a speaker come with a different picture in the next
        // dialog.
        speakerPictures.clear();
    }
    // The cleaned key is what the picks are stored under, so a speaker shares one picture with its
    // "AWAY" form.
    const std::string cleaned = CleanSpeakerKey(_info.speaker);
    SpeakerPortrait* face = portrait.Get();
    if (const Fight::OfficerDefinition* officer = TryGetSpeakerOfficerDef(_info)) {
        // An officer speaks as its own figure, not as a picture.
        newSpeakerSprite.clear();
        if (face != nullptr) face->Draw(std::string(), std::string());
        // The figure is rebuilt if the officer has changed or the old figure is gone; otherwise
        // the standing one is kept across lines.
        if (officer != previousSpeakerDef || !officerFigure) ShowOfficerFigure(*officer);
        return;
    }
    const auto it = speakerPictures.find(cleaned);
    newSpeakerSprite = it != speakerPictures.end() ? it->second : FindSpriteForPicture(cleaned);
    // A picture already on display is not replaced here: the new name waits in newSpeakerSprite
    // until Show draws it. An empty portrait may have an officer figure standing in it, which is
    // removed first.
    if (face != nullptr && face->Picture().empty()) {
        DropOfficerFigure();
        face->Draw(newSpeakerSprite, cleaned);
    }
}

Engine::GameObject* IllustratedDialogView::OfficerFigure() const {
    return officerFigure.Get();
}

// Turns a speaker's key into the one its picture is kept under. Keys other than "HERO" just lose
// their "AWAY"; the hero takes the key of the selected officer's bubble, so
// "VELX.DEFINITION.OFFICER.MIRA|4821" gives "MIRA".
std::string IllustratedDialogView::CleanSpeakerKey(const std::string& _speakerKey) const {
    std::string cleaned = WithoutAway(_speakerKey);
    if (cleaned != "HERO") return cleaned;
    // The hero's picture is kept under the key of the figure it speaks from, when it has one.
    const DialogController* controller = Controller();
    const DialogView* figure = controller != nullptr ? controller->selectedOfficerBubble.Get() : nullptr;
    if (figure == nullptr) return cleaned;
    static constexpr std::string_view prefix = "VELX.DEFINITION.OFFICER.";
    std::string figureKey = figure->Key();
    // A figure whose key lacks the prefix is not used, and the hero stays "HERO".
    if (!figureKey.starts_with(prefix)) return cleaned;
    figureKey.erase(0, prefix.size());
    // A generated officer's figure carries "|" and its seed.
    const std::size_t bar = figureKey.rfind('|');
    // The tail is cut only if it is made up of digits and is not empty: "MIRA|4821" becomes
    // "MIRA", while "MIRA|" and "MIRA|A1" stay whole.
    if (bar != std::string::npos && bar + 1 < figureKey.size() &&
        std::all_of(figureKey.begin() + static_cast<std::ptrdiff_t>(bar) + 1, figureKey.end(),
                    [](char _c) { return std::isdigit(static_cast<unsigned char>(_c)) != 0; }))
        figureKey.erase(bar);
    return figureKey;
}

const Fight::OfficerDefinition* IllustratedDialogView::TryGetSpeakerOfficerDef(
    const DialogModelTextInfo& _info) {
    // Only the hero can speak as an officer figure; for other speakers, or with no figure host
    // set, the null result sends SetText on to a picture.
    if (WithoutAway(_info.speaker) != "HERO") return nullptr;
    const IOfficerFigureHost* figures = OfficerFigureHost::Get();
    return figures != nullptr ? figures->HeroDefinition() : nullptr;
}

void IllustratedDialogView::ShowOfficerFigure(const Fight::OfficerDefinition& _officer) {
    // Dropping first also clears previousSpeakerDef, so if one of the returns below is taken, the
    // next first text tries again instead of assuming a figure is there.
    DropOfficerFigure();
    SpeakerPortrait* face = portrait.Get();
    if (face == nullptr) return;
    CommandCenter::CharacterBehaviour* figure = _officer.InstantiateInCanvas(face->transform());
    if (figure == nullptr) return;
    Engine::GameObject& object = figure->gameObject();
    officerFigure = Engine::ObjectHandle<Engine::GameObject>(object);
    // Kept to be compared by address in SetText, so the same definition object counts as the same
    // officer.
    previousSpeakerDef = &_officer;
    // It stands on the portrait's bottom edge, lifted a little, facing the bubble; a figure taller
    // than the portrait is shrunk to fit it.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object.transform())) {
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, OFFICER_AWAY_YPOSITION_FROM_BOTTOM});
        const float room = portraitSize.y - OFFICER_AWAY_YPOSITION_FROM_BOTTOM;
        const float height = rect->SizeDelta().y;
        // With 200 of room, a figure 250 high is scaled by 0.8 and one of 150 keeps its size, as
        // small figures are not enlarged. A height of 0 also gives 1, which avoids a division by
        // zero.
        const float scale = height > room && height > 0.0f ? room / height : 1.0f;
        // The negative x mirrors the figure without changing its size.
        rect->SetLocalScale({-scale, scale, 1.0f});
    }
    // A still of the figure: its animations stand at their first pose.
    figure->Init(true);
    std::vector<Engine::SkeletalAnimation*> animations;
    object.GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
    for (Engine::SkeletalAnimation* animation : animations) animation->SetTimeScale(0.0f);
}

void IllustratedDialogView::DropOfficerFigure() {
    if (Engine::GameObject* figure = officerFigure.Get()) Engine::EngineObject::Destroy(*figure);
    // The handle is emptied at once, so the view counts as having no figure whatever moment the
    // destroyed object actually goes.
    officerFigure = {};
    previousSpeakerDef = nullptr;
}

void IllustratedDialogView::OnDestroy() {
    // Both tweens are stopped before the base class tears down, so no completion callback is left
    // to fire for a view that is going away.
    appearance.Kill();
    bubbleFade.Kill();
    DialogView::OnDestroy();
}

}  // namespace Velmora::Dialogs
