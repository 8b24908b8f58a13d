#pragma once

#include "1_foundation/definitions/DialogModelTextInfo.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/IIdentifierActivationListener.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Velmora::Dialogs {

class DialogController;
class ISpeakerCharacter;

// A speaker's view of a dialog: the window or bubble where one speaker's lines appear. The base
// view turns the typed text into the revealed rich text, prefixes the speaker's name when asked,
// and reports showing and hiding at once; the screen's kinds (src/6_screens/events/view) draw the box, the
// portrait and the bubble, switch them on and off and may take time to appear. The view's own
// object stays on, so that a cutscene's identifier still finds it while it is hidden.
class DialogView : public Engine::ComponentOf<DialogView>, public Tools::IIdentifierActivationListener {
public:
    // The speaker key the view serves. Layout field "key".
    std::string key;
    // Prefix each text with the speaker's name ("displaySpeaker").
    bool displaySpeaker = false;
    // A window that stays open across entries ("persistantWindow").
    bool persistantWindow = false;

    // Raised once the view is shown or hidden; the controller waits for them.
    Engine::Event<DialogView&> Shown;
    Engine::Event<DialogView&> Hidden;

    DialogView() = default;
    // A copy takes the settings, none of the life.
    DialogView(const DialogView& _other);
    ~DialogView() override;

    // The key in upper case.
    virtual std::string Key() const;
    bool Visible() const { return visible_; }
    bool PersistantWindow() const { return persistantWindow; }
    const std::string& SpeakerKey() const { return speakerKey_; }
    // The text the view shows now.
    const std::string& DisplayedText() const { return displayedText_; }
    // Whether the shared reveal holds no text, whichever view set it.
    static bool HasEmptyText();

    virtual void Show();
    virtual void Hide(bool _instantly = false);
    // The entry's text at one moment; `_isFirst` for the first text of an entry.
    virtual void SetText(const DialogModelTextInfo& _info, bool _isFirst);
    void Clear();
    // Shows the speech bubble, then calls back (at once without one).
    virtual void ShowBubble(std::function<void()> _callback);
    virtual void CleanBubble(bool _instantclean);
    virtual void CheckAndApplyDialogAdaptation() {}
    virtual void ShowDialogViewIndicator() { indicatorShown_ = true; }
    virtual void HideDialogViewIndicator() { indicatorShown_ = false; }
    bool IndicatorShown() const { return indicatorShown_; }
    // A portrait (a picture name of the speaker pictures) and the speaker's name.
    virtual void LoadPictureAndName(const std::string& _picture, const std::string& _speakerKey);
    virtual ISpeakerCharacter* SpeakerVisual() const { return speakerVisual; }
    void SetSpeakerVisual(ISpeakerCharacter* _visual) { speakerVisual = _visual; }

    // The speaker's name for the text: the player's officer, a name generated once per dialog, or
    // the translation of "speaker." and the key.
    std::string GetSpeakerName(const DialogModelTextInfo& _info);

    // The controller the view is registered with, or nothing.
    DialogController* Controller() const;
    void SetController(DialogController* controller);
    std::string CurrentDialogId() const;

    void Read(Engine::FieldReader& fields) override;
    void OnDestroy() override;

    // A cutscene's identifier switching the view's object on or off: the view joins or leaves
    // the dialog controller above that object.
    void OnIdentifierActivated(Engine::GameObject& _identified) override;
    void OnIdentifierDeactivated(Engine::GameObject& _identified) override;

protected:
    virtual std::string HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info);
    // Puts the text into the view's text component.
    virtual void ApplyText(const std::string& _text) { displayedText_ = _text; }
    void DispatchShownEvent() { Shown.Raise(*this); }
    void DispatchHiddenEvent() { Hidden.Raise(*this); }
    void SetVisible(bool _visible) { visible_ = _visible; }

    ISpeakerCharacter* speakerVisual = nullptr;

private:
    bool visible_ = true;
    bool indicatorShown_ = false;
    std::string speakerKey_;
    std::string displayedText_;
    std::string currentDialogIdUsedForNameGen_;
    std::map<std::string, std::string> cachedSpeakerNames_;
    Engine::ObjectHandle<DialogController> controller_;
};

}  // namespace Velmora::Dialogs
