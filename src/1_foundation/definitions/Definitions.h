#pragma once

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GenericDatabase.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Velmora {

class Shop;
class PrefabDatabase;
class AiConfigDatabase;
class BattlegroundDatabase;
class EnvironmentDatabase;
class AuxiliarySystemDatabase;
class BossSuperPowerDatabase;
namespace Fight {
class BattleshipDatabase;
class BattleshipWeaponDatabase;
class FightDatabase;
class OfficerDatabase;
class SquadronDatabase;
class BattleshipCosmeticDatabase;
}  // namespace Fight
namespace Dialogs {
class DialogDatabase;
}
namespace Events {
class EventDatabase;
class ShopDatabase;
}  // namespace Events
namespace Tools {
class TagFilterDatabase;
}
namespace Outcomes {
class OutcomeDatabase;
}
namespace Space {
class SystemAmbianceDatabase;
}
namespace Expedition {
class ExpeditionModifierDatabase;
}
namespace Achievements {
class AchievementDatabase;
}

// One database of each kind, and the price list. Every kind but StationSprites, none and any has
// a field; all are set from the content.
class Definitions {
public:
    const Fight::BattleshipDatabase* Battleships() const;
    const Fight::BattleshipWeaponDatabase* BattleshipWeapons() const;
    const Dialogs::DialogDatabase* Dialogs() const;
    const Events::EventDatabase* Events() const;
    const Tools::TagFilterDatabase* TagFilters() const;
    const Fight::FightDatabase* FightConfigurations() const;
    const Fight::OfficerDatabase* Officers() const;
    const Outcomes::OutcomeDatabase* Outcomes() const;
    const PrefabDatabase* Prefabs() const;
    const Fight::SquadronDatabase* Squadrons() const;
    const Space::SystemAmbianceDatabase* SystemAmbiances() const;
    const AiConfigDatabase* AiConfigs() const;
    // The Shops database. Its class is the shops' own: a caller includes
    // "2_rules/exploration/ShopDatabase.h".
    template <class ShopDatabaseClass = Events::ShopDatabase>
    const ShopDatabaseClass* Shops() const {
        return dynamic_cast<const ShopDatabaseClass*>(Raw(DatabaseType::Shops));
    }
    const BattlegroundDatabase* Battlegrounds() const;
    const EnvironmentDatabase* Environments() const;
    const AuxiliarySystemDatabase* AuxiliarySystems() const;
    const Expedition::ExpeditionModifierDatabase* ExpeditionModifiers() const;
    const BossSuperPowerDatabase* BossSuperPower() const;
    const Achievements::AchievementDatabase* Achievements() const;
    const Fight::BattleshipCosmeticDatabase* BattleshipCosmetics() const;
    const Shop* PriceList() const { return priceList.get(); }

    // The database of that kind as a T, or nothing with a report (a kind without a database, a
    // database not set, or one of another class).
    template <class T>
    const T* GetDatabase(DatabaseType _type) const;
    const GenericDatabase<>* GetDatabase(DatabaseType _type) const {
        return GetDatabase<GenericDatabase<>>(_type);
    }
    bool HasDatabase(DatabaseType _type) const;
    // The kind of the first database, in kind order, that lists that very definition, and its
    // position; none and -1 when none does.
    DatabaseType Find(const GenericDefinition* _def, int& _index) const;
    // The kind of the first database whose definition class is exactly the definition's.
    DatabaseType GetDatabaseType(const GenericDefinition* _def) const;

    void SetDatabase(DatabaseType _type, std::shared_ptr<GenericDatabase<>> _database);
    void SetPriceList(std::shared_ptr<Shop> _priceList);
    std::string ToString() const { return "Definitions"; }

    // The field name of a kind in content ("battleships"), empty for a kind without a database.
    static std::string_view FieldName(DatabaseType _type);
    // A new, empty database of the kind's class, or nothing for a kind without a database (and for
    // the Shops kind in a program without a shop catalogue, IShopCatalogue).
    static std::shared_ptr<GenericDatabase<>> CreateDatabase(DatabaseType _type);

private:
    static bool HasField(DatabaseType _type);
    const GenericDatabase<>* Raw(DatabaseType _type) const;
    void ReportUnrecognized(DatabaseType _type) const;
    void ReportNull(DatabaseType _type) const;
    void ReportWrongType(DatabaseType _type, std::string_view _expected,
                         const GenericDatabase<>* _database) const;

    std::array<std::shared_ptr<GenericDatabase<>>, kDatabaseTypeCount> databases;
    std::shared_ptr<Shop> priceList;
};

template <class T>
const T* Definitions::GetDatabase(DatabaseType _type) const {
    if (!HasField(_type)) {
        ReportUnrecognized(_type);
        return nullptr;
    }
    const GenericDatabase<>* database = Raw(_type);
    if (database == nullptr) ReportNull(_type);
    const T* typed = dynamic_cast<const T*>(database);
    if (typed == nullptr) {
        std::string expected;
        if constexpr (std::is_abstract_v<T>) {
            expected = "GenericDatabase";
        } else {
            expected = std::string(T().ClassName());
        }
        ReportWrongType(_type, expected, database);
    }
    return typed;
}

}  // namespace Velmora
