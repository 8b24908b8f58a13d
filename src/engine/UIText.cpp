#include "engine/UIText.h"

#include "engine/FieldReader.h"
#include "engine/TextEngine.h"

#include <array>
#include <string_view>
#include <utility>

namespace Velmora::Engine {

namespace {

// Where the picture sits in the rect, as fractions from its bottom-left corner.
Vector2 PlaceOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
            return {0.0f, 1.0f};
        case TextAlignment::Top:
            return {0.5f, 1.0f};
        case TextAlignment::TopRight:
            return {1.0f, 1.0f};
        case TextAlignment::Left:
            return {0.0f, 0.5f};
        case TextAlignment::Center:
            return {0.5f, 0.5f};
        case TextAlignment::Right:
            return {1.0f, 0.5f};
        case TextAlignment::BottomLeft:
            return {0.0f, 0.0f};
        case TextAlignment::Bottom:
            return {0.5f, 0.0f};
        case TextAlignment::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignments{{
    {"TopLeft", TextAlignment::TopLeft},
    {"Top", TextAlignment::Top},
    {"TopRight", TextAlignment::TopRight},
    {"Left", TextAlignment::Left},
    {"Center", TextAlignment::Center},
    {"Right", TextAlignment::Right},
    {"BottomLeft", TextAlignment::BottomLeft},
    {"Bottom", TextAlignment::Bottom},
    {"BottomRight", TextAlignment::BottomRight},
}};

}  // namespace

void UIText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

TextSettings& UIText::EditSettings() {
    dirty_ = true;
    return settings_;
}

void UIText::Refresh(const Rect& rect) {
    if (!dirty_ && renderedSize_.x == rect.width && renderedSize_.y == rect.height) return;
    dirty_ = false;
    renderedSize_ = {rect.width, rect.height};
    if (text_.empty()) {
        image_.reset();
        return;
    }
    TextSettings settings = settings_;
    settings.width = rect.width > 0.0f ? rect.width : 0.0f;
    settings.height = rect.height > 0.0f ? rect.height : 0.0f;
    image_ = std::make_shared<const Image>(TextEngine::Render(text_, settings));
    ++renders_;
}

void UIText::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    Refresh(rect);
    if (image_ == nullptr || image_->Empty()) return;
    const auto w = static_cast<float>(image_->width);
    const auto h = static_cast<float>(image_->height);
    const Vector2 place = PlaceOf(settings_.alignment);
    const float x = rect.x + (rect.width - w) * place.x;
    const float y = rect.y + (rect.height - h) * place.y;
    AddQuad(out, {x, y, w, h}, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

void UIText::Read(FieldReader& fields) {
    Graphic::Read(fields);
    std::string text;
    if (fields.Read("text", text)) SetText(text);
    fields.Read("font", settings_.font);
    fields.Read("fontSize", settings_.size);
    fields.Read("wrap", settings_.wrap);
    fields.Read("bold", settings_.bold);
    std::string alignment;
    if (fields.Read("alignment", alignment)) {
        bool known = false;
        for (const auto& [name, value] : kAlignments) {
            if (name == alignment) {
                settings_.alignment = value;
                known = true;
            }
        }
        if (!known) fields.Report("unknown alignment \"" + alignment + "\"; left TopLeft");
    }
    dirty_ = true;
}

}  // namespace Velmora::Engine
