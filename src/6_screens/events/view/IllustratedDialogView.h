#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "2_rules/events/DialogView.h"
#include "6_screens/events/view/AnchorPositionInScreen.h"

#include <map>
#include <string>

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {

class DialogBubble;
class SpeakerPortrait;

// The dialog view of the event screens: the speaker's portrait where the speaker stands, and a
// speech bubble anchored against it with the speaker's name, the typed text and the waiting
// indicator. It fades in before it reports it is shown and out before it reports it is hidden
// (at once when asked to, or while switched off); a speaker keeps one portrait for a dialog.
class IllustratedDialogView : public Engine::ComponentOf<IllustratedDialogView, DialogView> {
public:
    static constexpr float APPEAR_DURATION = 0.2f;
    static constexpr float BUBBLE_APPARITION_TIMING = 0.35f;
    static constexpr float TEXT_SIZE_MARGIN = 30.0f;
    // An officer speaking from away stands this far above the portrait's bottom edge.
    static constexpr float OFFICER_AWAY_YPOSITION_FROM_BOTTOM = 35.0f;

    // The speaker's point on the screen (0..1 both ways) and the canvas the view lays out on.
    Engine::Vector2 speakerViewport{0.16f, 0.30f};
    Engine::Vector2 canvasSize{1280.0f, 720.0f};
    Engine::Vector2 portraitSize{168.0f, 168.0f};
    float maxWidth = 560.0f;
    float bubbleHeight = 112.0f;
    // Whether the speaker has a portrait (the narrator has none, nor a speaker who stands in a
    // cutscene's set, whose bubble points at the figure there).
    bool showPortrait = true;
    // Whether the bubble names the speaker (the narrator is no one).
    bool showSpeakerName = true;
    DialogViewVerticalAnchorReferencial verticalAnchorReferencial =
        DialogViewVerticalAnchorReferencial::Bottom;

    IllustratedDialogView() = default;
    IllustratedDialogView(const IllustratedDialogView& _other);

    void Show() override;
    void Hide(bool _instantly) override;
    void SetText(const DialogModelTextInfo& _info, bool _isFirst) override;
    void ShowBubble(std::function<void()> _callback) override;
    void CleanBubble(bool _instantclean) override;
    void CheckAndApplyDialogAdaptation() override;
    void ShowDialogViewIndicator() override;
    void HideDialogViewIndicator() override;
    void LoadPictureAndName(const std::string& _picture, const std::string& _speakerKey) override;

    // The picture the current speaker shows, and the speaker's name on its label.
    const std::string& CurrentPicture() const { return newSpeakerSprite; }
    std::string SpeakerLabel() const;
    // The officer whose figure the portrait shows (the hero speaking from away), or none.
    const Fight::OfficerDefinition* PreviousSpeakerDef() const { return previousSpeakerDef; }
    Engine::GameObject* OfficerFigure() const;
    // The key a speaker's picture is kept under: without "AWAY", and for the hero the key of its
    // figure without the officer prefix and a generated officer's seed.
    std::string CleanSpeakerKey(const std::string& _speakerKey) const;
    AnchorPositionInScreen Third() const { return third; }
    // Whether someone stands at the speaker's point for the bubble to point at. Without anyone
    // (the narrator's bubble over a bridge whose crew is gone) the bubble stands in the screen's
    // middle third at the same height, its bottom edge one plain line.
    void SetSpeakerStands(bool _stands);
    bool SpeakerStands() const { return speakerStands; }
    // Whether the bubble points at the speaker: someone stands there, and the bubble names them
    // (narration is no one's: its box stands centred, without a pointer).
    bool PointsAtSpeaker() const { return speakerStands && showSpeakerName; }

    void Read(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    std::string HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) override;
    void ApplyText(const std::string& _text) override;

private:
    void Build();
    void AdaptDialogBoxAnchorPosition();
    void DisappearanceAnimationComplete();
    std::string FindSpriteForPicture(const std::string& _cleanedSpeakerKey);
    // The officer definition the speaker stands for: the hero's, when the bridge has its figure.
    static const Fight::OfficerDefinition* TryGetSpeakerOfficerDef(const DialogModelTextInfo& _info);
    void ShowOfficerFigure(const Fight::OfficerDefinition& _officer);
    void DropOfficerFigure();

    Engine::ObjectHandle<Engine::GameObject> content;
    Engine::ObjectHandle<Engine::GameObject> bubbleContainer;
    Engine::ObjectHandle<Engine::CanvasGroup> contentGroup;
    Engine::ObjectHandle<Engine::CanvasGroup> bubbleGroup;
    Engine::ObjectHandle<Engine::UIText> speechText;
    Engine::ObjectHandle<Engine::UIText> speakerLabel;
    Engine::ObjectHandle<Engine::GameObject> indicator;
    Engine::ObjectHandle<SpeakerPortrait> portrait;
    Engine::ObjectHandle<DialogBubble> bubble;
    Engine::TweenHandle appearance;
    Engine::TweenHandle bubbleFade;
    AnchorPositionInScreen third = AnchorPositionInScreen::Middle;
    bool speakerStands = true;
    std::string currentDialog;
    std::map<std::string, std::string> speakerPictures;
    std::string newSpeakerSprite;
    const Fight::OfficerDefinition* previousSpeakerDef = nullptr;
    Engine::ObjectHandle<Engine::GameObject> officerFigure;
};

}  // namespace Velmora::Dialogs
