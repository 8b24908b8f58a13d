/*
 * Turns an entry's text into what one view displays: SetText formats it through DialogTextReveal,
 * HandleSpeaker may put a name in front, and ApplyText stores the result. The reveal is shared
 * between views, while the displayed text, the speaker key and the name cache belong to each view.
 * The controller supplies the dialog id that decides how long cached names live, and identifier
 * events and destruction make the view join or leave a controller.
 */
#include "2_rules/events/DialogView.h"

#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogTextReveal.h"
#include "2_rules/events/OfficerFigureHost.h"

namespace Velmora::Dialogs {

namespace {

// Searches from the start after each erase, so a marker formed by joining the remains goes too:
// "HEROAWAY" gives "HERO", and "AWAWAYAY" gives an empty string.
std::string WithoutAway(std::string _key) {
    for (std::size_t at = _key.find("AWAY"); at != std::string::npos; at = _key.find("AWAY"))
        _key.erase(at, 4);
    return _key;
}

std::string Lower(std::string _text) {
    for (char& c : _text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return _text;
}

}  // namespace

// Events, controller, speaker visual, texts and cached names start fresh, and the copy counts as
// visible until it is hidden.
DialogView::DialogView(const DialogView& _other)
    : ComponentOf(_other),
      IIdentifierActivationListener(),
      key(_other.key),
      displaySpeaker(_other.displaySpeaker),
      persistantWindow(_other.persistantWindow) {}

DialogView::~DialogView() = default;

std::string DialogView::Key() const {
    return DialogController::KeyOf(key);
}

bool DialogView::HasEmptyText() {
    return DialogTextReveal::CompleteFormattedText().empty();
}

// The flag is set before the event, so a handler of Shown already reads Visible() as true.
void DialogView::Show() {
    visible_ = true;
    CheckAndApplyDialogAdaptation();
    DispatchShownEvent();
}

void DialogView::Hide(bool _instantly) {
    (void)_instantly;
    // Clearing comes first, so handlers of Hidden find no text. It also empties the shared reveal,
    // even if another view filled it.
    Clear();
    visible_ = false;
    DispatchHiddenEvent();
}

void DialogView::SetText(const DialogModelTextInfo& _info, bool _isFirst) {
    (void)_isFirst;
    ApplyText(HandleSpeaker(DialogTextReveal::FormatDialogText(_info), _info));
    // Keeps the raw key, "AWAY" included. It is stored after ApplyText, so an override of that
    // method still sees the previous speaker.
    speakerKey_ = _info.speaker;
}

void DialogView::Clear() {
    DialogTextReveal::Clear();
    ApplyText(std::string());
}

void DialogView::ShowBubble(std::function<void()> _callback) {
    if (_callback) _callback();
}

void DialogView::CleanBubble(bool _instantclean) {
    (void)_instantclean;
}

void DialogView::LoadPictureAndName(const std::string& _picture, const std::string& _speakerKey) {
    (void)_picture;
    (void)_speakerKey;
}

std::string DialogView::HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) {
    if (!displaySpeaker) return _text;
    return "<b>" + GetSpeakerName(_info) + "</b>: \n" + _text;
}

std::string DialogView::GetSpeakerName(const DialogModelTextInfo& _info) {
    using Tools::Internationalization::i18n;
    const std::string speaker = WithoutAway(_info.speaker);
    const std::string dialogId = CurrentDialogId();
    // A new dialog id drops the generated names, so a speaker keeps one name within a dialog.
    // Without a controller the id is empty, and the cache lasts as long as that stays so.
    if (dialogId != currentDialogIdUsedForNameGen_) {
        currentDialogIdUsedForNameGen_ = dialogId;
        cachedSpeakerNames_.clear();
    }
    if (const auto it = cachedSpeakerNames_.find(speaker); it != cachedSpeakerNames_.end()) return it->second;
    // The hero's name returns before the cache is written, so it is looked up each time and
    // follows a change of officer during a dialog.
    if (speaker == "HERO") {
        // The hero's figure on the bridge names it; elsewhere no officer stands for the hero.
        if (const IOfficerFigureHost* figures = OfficerFigureHost::Get()) {
            if (const Fight::OfficerDefinition* hero = figures->HeroDefinition()) return hero->I18nName();
        }
        Engine::PlatformLog::Assert(
            "Dialog is asking for a selected officer but no selected officer . Should never happen.");
        return i18n::t("speaker." + Lower("DEFAULT"));
    }
    // No generated name and an empty one are treated alike: both fall back to the translation, so
    // "PIRATEAWAY" would ask for "speaker.PIRATE". Either result is cached.
    std::string name = Tools::NameGenerator::PickRandomFullNameForNpc(speaker).value_or(std::string());
    if (name.empty()) name = i18n::t("speaker." + speaker);
    cachedSpeakerNames_[speaker] = name;
    return name;
}

DialogController* DialogView::Controller() const {
    return controller_.Get();
}

void DialogView::SetController(DialogController* controller) {
    controller_ = controller;
}

std::string DialogView::CurrentDialogId() const {
    const DialogController* controller = controller_.Get();
    return controller != nullptr ? controller->CurrentDialogId() : std::string();
}

void DialogView::Read(Engine::FieldReader& fields) {
    fields.Read("key", key);
    fields.Read("displaySpeaker", displaySpeaker);
    fields.Read("persistantWindow", persistantWindow);
}

void DialogView::OnDestroy() {
    if (DialogController* controller = controller_.Get()) controller->RemoveView(*this);
}

void DialogView::OnIdentifierActivated(Engine::GameObject& _identified) {
    // The controller is looked up from the identified object, not taken from controller_, because
    // the view may not be registered yet.
    if (auto* controller = _identified.GetComponentInParent<DialogController>(true))
        controller->AddView(*this);
}

void DialogView::OnIdentifierDeactivated(Engine::GameObject& _identified) {
    if (auto* controller = _identified.GetComponentInParent<DialogController>(true))
        controller->RemoveView(*this);
}

}  // namespace Velmora::Dialogs
