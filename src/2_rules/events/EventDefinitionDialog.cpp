// The operations of an event that run its dialog (a model of it, and its simulation) live with the
// dialog model, above the definitions.

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "2_rules/events/AllPathDialogSimulation.h"
#include "2_rules/events/DialogModel.h"

namespace Velmora::Events {

std::unique_ptr<Dialogs::DialogModel> EventDefinition::InstantiateLocalizedDialogModel(
    std::shared_ptr<Tools::SeededRandomizer> _randomizer, Tools::SupportedLanguages _requiredLocale) const {
    const Dialogs::DialogDefinition* dialog = GetLocalizedDialog(_requiredLocale);
    if (dialog == nullptr) return nullptr;
    return std::make_unique<Dialogs::DialogModel>(*dialog, std::move(_randomizer),
                                                  Dialogs::DialogModel::DEFAULT_CHARS_PER_SECOND);
}

Dialogs::AllPathDialogSimulation EventDefinition::GetSimulation(bool _forceReRun,
                                                                std::optional<int> _seed) const {
    (void)_forceReRun;
    const Dialogs::DialogDefinition* dialog = GetLocalizedDialog(Tools::SupportedLanguages::EN);
    if (dialog == nullptr) return {};
    return Dialogs::AllPathDialogSimulation::RunSimulation(*dialog, _seed);
}

}  // namespace Velmora::Events
