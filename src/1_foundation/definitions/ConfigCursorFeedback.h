#pragma once

#include "1_foundation/ui/ICursorFeedback.h"

#include "1_foundation/engine/Image.h"

#include <array>
#include <memory>
#include <string>

namespace Velmora {

// The controls' cursors as the cursors configuration draws them, set on the running mouse
// feedback (nothing happens while there is none). A cursor picture that is not in the content
// gives the system cursor rather than a placeholder.
class ConfigCursorFeedback : public UI::ICursorFeedback {
public:
    void SetCursor(UI::CursorKind kind) override;
    void ResetAll() override;

    // The configured picture of a resource path; null for an empty path or a missing picture.
    static std::shared_ptr<const Engine::Image> LoadCursor(const std::string& resourcePath);

private:
    // The picture of each kind, loaded once per configured path.
    struct Loaded {
        std::string path;
        std::shared_ptr<const Engine::Image> image;
        bool done = false;
    };
    std::array<Loaded, 3> cursors;
};

}  // namespace Velmora
