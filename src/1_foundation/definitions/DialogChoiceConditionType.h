#pragma once

#include <string_view>

namespace Velmora::Dialogs {

// What a dialog choice's condition tests. Stored in content as its number.
enum class DialogChoiceConditionType {
    Resources = 0,
    Skill = 1,
    Upgrade = 2,
    Unit = 3,
    Seen = 4,
};

std::string_view DialogChoiceConditionTypeName(DialogChoiceConditionType _type);

}  // namespace Velmora::Dialogs
