#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Platform {

// The panels of a cloud fetch: a waiting message without buttons, then the yes/no offer.
class ICloudSavePanel {
public:
    virtual ~ICloudSavePanel() = default;
    // Shows the waiting message for at least `minimumSeconds`.
    virtual void ShowWaiting(std::string_view title, std::string_view message, float minimumSeconds) = 0;
    // Closes the waiting message; `closed` runs once it is gone.
    virtual void DismissWaiting(std::function<void()> closed) = 0;
    virtual void Offer(std::string_view title, std::string_view message, std::string_view yes,
                       std::string_view no, std::function<void(bool)> closed) = 0;
};

}  // namespace Velmora::Platform
