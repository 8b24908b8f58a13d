#pragma once

#include "2_rules/playerstatus/NotificationType.h"

namespace Velmora::Fight {

// What model code outside the fight asks of the battlefield in progress: show a notification.
class IBattlefieldNotifications {
public:
    virtual ~IBattlefieldNotifications() = default;

    // Raises the battlefield's notification event with that kind.
    virtual void RequireNotification(NotificationType _type) = 0;
};

}  // namespace Velmora::Fight
