#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/RenderCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Engine {

// A backend that draws nothing and keeps the last frame for tests to read: the frame itself and,
// for each command in drawing order, who drew it and how, with every shader value and keyword the
// draw's shader would see, so the contracts between the game and its shaders test headless.
class RecordingRenderBackend final : public IRenderBackend {
public:
    struct Draw {
        std::string objectName;
        std::string cameraTag;
        RenderKind kind = RenderKind::Sprite;
        int sortingLayer = 0;
        int sortingOrder = 0;
        Color color;  // of the command's first vertex
        bool textured = false;
        std::uint32_t vertexCount = 0;
        // What the shader reads: the global values, then the material's, then the property
        // block's, each later one overriding an earlier one of the same name.
        MaterialPropertySet properties;
        // The material's keywords, then the global keywords it does not have.
        std::vector<std::string> keywords;
        // The renderer's (or canvas graphic's) property block alone.
        MaterialPropertySet block;

        bool HasKeyword(std::string_view keyword) const;
    };

    explicit RecordingRenderBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Submit(const RenderFrame& frame) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    const RenderFrame& LastFrame() const { return frame_; }
    const std::vector<Draw>& Draws() const { return draws_; }
    // The names of the objects drawn, in drawing order, for every camera or for one tag.
    std::vector<std::string> DrawOrder() const;
    std::vector<std::string> DrawOrder(const std::string& cameraTag) const;
    int SubmitCount() const { return submits_; }
    // The draws of one object, in drawing order.
    std::vector<const Draw*> DrawsOf(std::string_view objectName) const;

private:
    int width_;
    int height_;
    RenderFrame frame_;
    std::vector<Draw> draws_;
    int submits_ = 0;
    bool visible_ = true;
};

}  // namespace Velmora::Engine
