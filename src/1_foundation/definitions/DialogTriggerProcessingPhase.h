#pragma once

namespace Velmora::Dialogs {

// When a trigger runs: before its entry's text (Pre) or after it (Post).
enum class DialogTriggerProcessingPhase {
    Pre = 0,
    Post = 1,
};

}  // namespace Velmora::Dialogs
