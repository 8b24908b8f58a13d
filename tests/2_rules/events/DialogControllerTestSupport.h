/*
 * Runs a real dialog choice controller in an engine stepped frame by frame, with fakes for the
 * host above it and for the choice lines it shows. A test registers dialogs with UseDialogs,
 * starts one by id and steps until a state is reached. What the controller did is then read from
 * the recorded outcomes, completions, show times, host lists and posted sounds. Set-up installs
 * shared state such as the host, the main scene and the sound links, and tear-down resets it, so a
 * derived fixture has to call both.
 */
#pragma once

#include "2_rules/events/DialogTestSupport.h"

#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogLocalizerDefinition.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/AbstractDialogChoiceView.h"
#include "2_rules/events/CustomTriggerController.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/events/DialogTextReveal.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/events/ISpeakerCharacter.h"

#include <optional>

namespace Velmora::Dialogs::TestSupport {

// The game above the dialogs, with its answers settable and what it was told recorded.
class FakeDialogHost : public IDialogHost {
public:
    // By default text is typed out and risky choices are left to the roll. Tests change these
    // answers at any point, as the fake reads them anew on each call.
    bool typewriting = true;
    bool luckyCharm = false;
    std::vector<std::string> cutsceneDialogs, questsSeen, quests, achievements;
    int officerResets = 0;

    bool TypewritingEnabled() const override { return typewriting; }
    void StoreNextCutsceneDialog(const std::string& _id) override { cutsceneDialogs.push_back(_id); }
    void MarkStoryQuestSeen(const std::string& _id) override { questsSeen.push_back(_id); }
    void ResetOfficerWithSkill() override { ++officerResets; }
    bool HasLuckyCharm() const override { return luckyCharm; }
    void AddQuest(const std::string& _id) override { quests.push_back(_id); }
    void Achieve(const std::string& _id) override { achievements.push_back(_id); }
};

// A choice line that records when it was asked to appear; it arrives at once and its validation
// lasts 0.25 s after its delay.
class FakeChoiceView : public AbstractDialogChoiceView {
public:
    // Not owned: the fixture points it at its own list. While it is null, Show records nothing.
    std::vector<float>* shownAt = nullptr;
    bool interactive = false;
    bool active = true;

    void Init(DialogChoiceEntry& _choiceEntry, DialogModel& _dialogModel) override {
        referenceEntry = &_choiceEntry;
        dialogModel = &_dialogModel;
    }
    // The end of the animation is raised inside the call, so its subscribers run before Show
    // returns. The time recorded is engine time, which moves on with the frames.
    void Show(float) override {
        if (shownAt != nullptr) shownAt->push_back(static_cast<float>(Engine::Time::TimeSinceStart()));
        OnDialogChoiceViewAnimationFinished.Raise();
    }
    // The result counts from the call and includes the delay: a delay of 0.1 gives 0.35.
    float PlayValidationAnimation(float _delay) override { return _delay + 0.25f; }
    void ActivateInteractivity() override { interactive = true; }
    void DeactivateInteractivity() override { interactive = false; }
    bool ChoiceIsActive() const override { return active; }
    // Raises the click whatever `interactive` says, so a test has to wait for that flag itself if
    // it wants to act as a player could.
    void Click() { OnClicked.Raise(*this); }
};

// A running engine with a configuration holding the given dialogs, each under its own localizer
// and an event of the same id, a screen object carrying a choice controller with two speaker
// views ("NARRATOR" and the default "DEFAULT"), and the recording sound engine.
class DialogScreenFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        game.emplace();
        // The installed systems are held by the subscriptions returned here; TearDown lets them go
        // by clearing the list.
        systems = Engine::EngineSystems::Install(loop);
        Engine::SoundEngine::Reset();
        Tools::Audio::WwiseEventLinks::Reset();
        DialogTextReveal::Reset();
        // The host is registered by address and belongs to the fixture, so TearDown has to
        // unregister it before the fixture goes.
        DialogHost::Set(&host);
        Core::MainScene::Reset();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Screen");
        screen = &scene.CreateGameObject("Screen");
        // The screen stays inactive while its components are added and wired, and is switched on
        // near the end, so that activation finds the controller with its views, factory and
        // randomizer.
        screen->SetActive(false);
        Engine::GameObject& narrator = screen->CreateChild("Narrator");
        narratorView = &narrator.AddComponent<DialogView>();
        narratorView->key = "narrator";
        Engine::GameObject& fallback = screen->CreateChild("Default");
        defaultView = &fallback.AddComponent<DialogView>();
        defaultView->key = "DEFAULT";
        holder = &screen->CreateChild("Choices");
        controller = &screen->AddComponent<DialogChoiceController>();
        triggers = &screen->AddComponent<CustomTriggerController>();
        controller->customTriggerController = Engine::ObjectHandle<CustomTriggerController>(*triggers);
        controller->views.emplace_back(*narratorView);
        controller->defaultView = Engine::ObjectHandle<DialogView>(*defaultView);
        controller->choiceViewsContainer = Engine::ObjectHandle<Engine::GameObject>(*holder);
        // Each call adds a new child to the holder and hands out the address of the same list, so
        // the show times of all choices end up together in the order they appeared.
        controller->choiceViewFactory = [this](Engine::GameObject& _holder) -> AbstractDialogChoiceView* {
            auto& view = _holder.CreateChild("Choice").AddComponent<FakeChoiceView>();
            view.shownAt = &choiceShownAt;
            return &view;
        };
        // A fixed seed lets a test that sets no randomizer of its own repeat exactly.
        controller->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(7));
        subscriptions.push_back(controller->OnOutcomeGenerated.Subscribe(
            [this](const Outcomes::OutcomeResult& _result) { outcomes.push_back(_result); }));
        subscriptions.push_back(controller->OnDialogCompletedEvent().Subscribe([this] { ++completions; }));
        screen->SetActive(true);
        Tools::Audio::WwiseEventLinks::SetDefaultObjectSources([this] { return screen; }, nullptr);
    }
    void TearDown() override {
        // These callbacks write to the fixture's members. They go first, so that nothing raised
        // while the rest is taken apart reaches them; the engine itself goes last.
        subscriptions.clear();
        DialogHost::Reset();
        DialogFadeEffects::Reset();
        Core::MainScene::Reset();
        systems.clear();
        game.reset();
        Engine::Tweens::Reset();
        Tools::Internationalization::i18n::Reset();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        EngineFixture::TearDown();
    }

    // Registers dialogs (and their events) by id.
    void UseDialogs(std::vector<std::shared_ptr<DialogDefinition>> _dialogs) {
        // A further call replaces both databases, so dialogs registered earlier are gone.
        std::vector<std::shared_ptr<DialogLocalizerDefinition>> localizers;
        std::vector<std::shared_ptr<Events::EventDefinition>> events;
        for (auto& dialog : _dialogs) {
            auto localizer = std::make_shared<DialogLocalizerDefinition>();
            // Localizer and event both take the dialog's id: "meeting" can be started as a dialog
            // or as an event and leads to the same definition.
            localizer->Init(dialog->Id(), Tools::TagsList());
            localizer->Entries() = {dialog};
            localizers.push_back(localizer);
            auto event = std::make_shared<Events::EventDefinition>();
            std::vector<std::string> errors;
            Engine::JsonRecord::FromJson(
                Engine::Json{{"id", dialog->Id()}, {"dialogLocalizerId", dialog->Id()}}, *event, &errors);
            events.push_back(event);
        }
        auto dialogs = std::make_shared<DialogDatabase>();
        dialogs->Init("dialogs", Tools::TagsList());
        for (auto& localizer : localizers) dialogs->Entries().push_back(localizer);
        game->Defs().SetDatabase(DatabaseType::Dialogs, dialogs);
        auto eventDatabase = std::make_shared<Events::EventDatabase>();
        eventDatabase->Init("events", Tools::TagsList());
        for (auto& event : events) eventDatabase->Entries().push_back(event);
        game->Defs().SetDatabase(DatabaseType::Events, eventDatabase);
    }

    // Steps frames until the condition holds (at most `_frames`); whether it did.
    bool StepUntil(const std::function<bool()>& _condition, int _frames = 600) {
        // The condition is tried before each step, so one that already holds costs no frame, and
        // once more after the last step. The default of 600 frames is ten seconds at 60 frames a
        // second.
        for (int i = 0; i < _frames && !_condition(); ++i) StepFrames(1);
        return _condition();
    }
    // How many times the audio link was posted.
    static int Posted(Tools::Audio::WwiseEventLinkNames _link) {
        // A link name without an event behind it counts as 0.
        const auto* event = Tools::Audio::WwiseEventLinks::GetEventFromLinkName(_link);
        int n = 0;
        for (const auto& posted : Engine::SoundEngine::Recorder()->Posted())
            n += event != nullptr && posted.eventId == event->Id() ? 1 : 0;
        return n;
    }
    // A handle that does not lead to a FakeChoiceView gives a null entry, which keeps the indices
    // equal to the controller's. Ask again after stepping frames instead of keeping the pointers,
    // since the views leave once a choice is taken.
    std::vector<FakeChoiceView*> Choices() {
        std::vector<FakeChoiceView*> views;
        for (const auto& handle : controller->ChoiceViews())
            views.push_back(dynamic_cast<FakeChoiceView*>(handle.Get()));
        return views;
    }

    // Optional so that it can be made after the engine is up and destroyed before the engine is
    // taken down.
    std::optional<DialogGame> game;
    FakeDialogHost host;
    Engine::GameObject* screen = nullptr;
    Engine::GameObject* holder = nullptr;
    DialogView* narratorView = nullptr;
    DialogView* defaultView = nullptr;
    DialogChoiceController* controller = nullptr;
    CustomTriggerController* triggers = nullptr;
    std::vector<float> choiceShownAt;
    std::vector<Outcomes::OutcomeResult> outcomes;
    int completions = 0;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::Subscription> systems;
};

}  // namespace Velmora::Dialogs::TestSupport
