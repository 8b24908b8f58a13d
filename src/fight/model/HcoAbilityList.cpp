#include "fight/model/HcoAbilityList.h"

#include <algorithm>

namespace Velmora::Fight {

bool HcoAbilityList::HasAbility(HcoAbilityName _name) const {
    return std::find(names.begin(), names.end(), _name) != names.end();
}

}  // namespace Velmora::Fight
