#pragma once

#include "1_foundation/definitions/GenericDefinition.h"

#include "1_foundation/tools/SupportedLanguages.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {
class PrefabDefinition;
namespace Space {
class StellarObjectAmbianceDefinition;
class SunAmbianceDefinition;
class SystemAmbianceDefinition;
}  // namespace Space
namespace Tools {
class SeededRandomizer;
}
}  // namespace Velmora

namespace Velmora::Dialogs {
class AllPathDialogSimulation;
class DialogDefinition;
class DialogModel;
}  // namespace Velmora::Dialogs

namespace Velmora::Events {

// An event met at a point of interest: the dialog it plays (by localizer id in the Dialogs
// database) and tags that mark quests, story events and bosses, let the event picking filter
// events, and choose the scenery shown around the point (background, middle ground, foreground).
class EventDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "EventDefinition"; }

    void Init(std::string _id, Tools::TagsList _tags, std::string _dialogLocalizerId);
    using GenericDefinition::Init;
    const std::string& DialogLocalizerId() const { return dialogLocalizerId; }

    bool IsQuest() const;
    bool HasStoryTag() const;
    bool IsBossEvent() const;

    // The value of the "foreground" tag, or empty.
    std::string RawForegroundContext() const;
    // The foreground names a damaged battleship.
    bool NeedDamagedBattleship() const;
    // The foreground value, without "-damaged" when it names a damaged battleship.
    std::string CleanedForegroundContext() const;

    // The picture of the stronghold the "fortress" tag names, which fills the sky behind the
    // point while the event plays (pictures/fortress-<value>); empty without the tag.
    std::string FortressPicture() const;

    bool ForceNothingAtForeground() const;
    bool ForceNothingAtMiddleGround() const;
    bool ForceNothingAtBackground() const;
    // The foreground ship's template: "foreground-" + the value ("battleship-any" draws one of the
    // six battleships); a missing template is reported and the scrapper battleship is used. Null
    // without a foreground, or for "nothing" and "hidden".
    const PrefabDefinition* GetSpaceFrontObjectPrefab(Tools::SeededRandomizer& _randomizer) const;
    static std::string ForegroundTagValueToPrefabId(std::string_view _tagValue);
    // A middle-ground template picked by the filter "middleground-" + the value; null without one,
    // or for "nothing" and "hidden".
    const PrefabDefinition* GetSpaceMiddleObjectPrefab(Tools::SeededRandomizer& _randomizer) const;
    static std::string MiddlegroundTagValueToFilterId(std::string_view _tagValue);
    // The system ambiance's sun and planet for the filter "background-" + the "background" value;
    // null without a value, for "nothing" or without an ambiance. A missing planet is reported.
    const Space::SunAmbianceDefinition* GetSunAmbianceDefinition(
        Tools::SeededRandomizer& _randomizer, const Space::SystemAmbianceDefinition* _systemAmbiance) const;
    const Space::StellarObjectAmbianceDefinition* GetPlanetAmbianceDefinition(
        Tools::SeededRandomizer& _randomizer, const Space::SystemAmbianceDefinition* _systemAmbiance) const;
    static std::string BackgroundTagValueToFilterId(std::string_view _tagValue);

    // Whether the event may take the player's last hull parts: a small, medium or large hull loss
    // (as outcome id or condition tag) with at most 1, 2 or 3 intact hull parts. False without a run.
    bool CanKillPlayer() const;

    // --- The event's dialog: the master-language (EN) dialog of its localizer, whatever the
    // locale asked; the player's language comes from the events' text table.
    const Dialogs::DialogDefinition* GetLocalizedDialog(Tools::SupportedLanguages _requiredLocale) const;
    // The two below run the dialog and are defined with the dialog model, in src/2_rules/events.
    // A new model of that dialog at 23 characters per second; none without a dialog.
    std::unique_ptr<Dialogs::DialogModel> InstantiateLocalizedDialogModel(
        std::shared_ptr<Tools::SeededRandomizer> _randomizer,
        Tools::SupportedLanguages _requiredLocale) const;
    // Every path of the dialog, simulated anew on every call (a development tool).
    Dialogs::AllPathDialogSimulation GetSimulation(bool _forceReRun,
                                                   std::optional<int> _seed = std::nullopt) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("dialogLocalizerId", dialogLocalizerId);
    }

private:
    // The value of the first tag of that id, or empty.
    std::string TagValue(std::string_view _tagId) const;

    std::string dialogLocalizerId;
};

}  // namespace Velmora::Events
