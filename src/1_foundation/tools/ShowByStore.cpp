/*
 * Read loads the stores and the strategy from stored numbers, and Start then compares the object's
 * store with the running edition and sets the object active or inactive to match.
 */
#include "1_foundation/tools/ShowByStore.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/GameObjectExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <string>

namespace Velmora::Tools {

namespace {

// Reads an enumeration stored as its number; a number outside [0, last] is reported and the
// field keeps its value.
template <typename E>
void ReadEnum(Engine::FieldReader& fields, std::string_view name, E& value, int last) {
    int number = static_cast<int>(value);
    if (!fields.Read(name, number)) return;
    // Checked before the cast, so a number past the last enumerator never reaches the field: with
    // last 4, a stored 5 is refused.
    if (number < 0 || number > last) {
        fields.Report(std::string(name) + ": " + std::to_string(number) + " is out of range; kept " +
                      std::to_string(static_cast<int>(value)));
        return;
    }
    value = static_cast<E>(number);
}

}  // namespace

bool ShowByStore::EligibleForStore() const {
    // On Switch defaultStore has no say: an object for Steam is ineligible there even when
    // defaultStore is Steam.
    const StoreType edition = PlatformOverride::IsSwitch() ? StoreType::NintendoEShop : defaultStore;
    return storeType == edition;
}

void ShowByStore::Start() {
    if (ineligibilityStrategy != Strategy::DisableAtRuntime) return;
    GameObjectExtensions::ESetActiveIfNeeded(gameObject(), EligibleForStore());
}

void ShowByStore::Read(Engine::FieldReader& fields) {
    // The last argument is the highest number of the enumeration and must grow with it.
    ReadEnum(fields, "storeType", storeType, 4);
    ReadEnum(fields, "ineligibilityStrategy", ineligibilityStrategy, 1);
    ReadEnum(fields, "defaultStore", defaultStore, 4);
}

}  // namespace Velmora::Tools
