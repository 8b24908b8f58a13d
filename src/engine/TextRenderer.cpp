#include "engine/TextRenderer.h"

#include "engine/FieldReader.h"
#include "engine/RenderFields.h"
#include "engine/RenderGeometry.h"
#include "engine/TextEngine.h"

#include <array>
#include <utility>

namespace Velmora::Engine {

namespace {

// Where the object sits on the picture, as fractions from its bottom-left corner.
Vector2 PivotOf(TextAlignment alignment) {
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

constexpr std::array<std::pair<std::string_view, TextOverflow>, 3> kOverflows{{
    {"Overflow", TextOverflow::Overflow},
    {"Truncate", TextOverflow::Truncate},
    {"Ellipsis", TextOverflow::Ellipsis},
}};

}  // namespace

void TextRenderer::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    dirty_ = true;
}

void TextRenderer::SetSettings(const TextSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

TextSettings& TextRenderer::EditSettings() {
    dirty_ = true;
    return settings_;
}

Vector2 TextRenderer::Measure() const {
    return TextEngine::Measure(text_, settings_);
}

const std::shared_ptr<const Image>& TextRenderer::RenderedImage() {
    if (dirty_) {
        dirty_ = false;
        if (text_.empty()) {
            image_.reset();
        } else {
            image_ = std::make_shared<const Image>(TextEngine::Render(text_, settings_));
            ++renders_;
        }
    }
    return image_;
}

void TextRenderer::BuildGeometry(RenderGeometry& out) {
    const std::shared_ptr<const Image>& image = RenderedImage();
    if (!image || image->Empty()) return;
    const Color tint = ResolvedColor();
    if (tint.a <= 0.0f) return;
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const float w = static_cast<float>(image->width) / ppu;
    const float h = static_cast<float>(image->height) / ppu;
    const Vector2 pivot = PivotOf(settings_.alignment);
    const float left = -pivot.x * w;
    const float bottom = -pivot.y * h;
    const Placement place = WorldPlacement();
    const Vector3 corners[4] = {place.Apply({left, bottom, 0.0f}), place.Apply({left + w, bottom, 0.0f}),
                                place.Apply({left + w, bottom + h, 0.0f}),
                                place.Apply({left, bottom + h, 0.0f})};
    const Vector2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    out.SetTexture(image);
    out.AddWorldQuad(corners, uvs, tint);
}

void TextRenderer::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("pixelsPerUnit", pixelsPerUnit);
    fields.Read("text", text_);
    fields.Read("font", settings_.font);
    fields.Read("size", settings_.size);
    RenderFields::ReadColor(fields, "textColor", settings_.color);
    std::string alignment;
    if (fields.Read("alignment", alignment)) {
        bool known = false;
        for (const auto& [name, value] : kAlignments) {
            if (name == alignment) {
                settings_.alignment = value;
                known = true;
            }
        }
        if (!known) fields.Report("field \"alignment\" has no alignment \"" + alignment + "\"");
    }
    fields.Read("width", settings_.width);
    fields.Read("height", settings_.height);
    fields.Read("wrap", settings_.wrap);
    std::string overflow;
    if (fields.Read("overflow", overflow)) {
        bool known = false;
        for (const auto& [name, value] : kOverflows) {
            if (name == overflow) {
                settings_.overflow = value;
                known = true;
            }
        }
        if (!known) fields.Report("field \"overflow\" has no overflow mode \"" + overflow + "\"");
    }
    fields.Read("lineSpacing", settings_.lineSpacing);
    fields.Read("bold", settings_.bold);
    fields.Read("italic", settings_.italic);
    fields.Read("upperCase", settings_.upperCase);
    fields.Read("iconFolder", settings_.iconFolder);
    dirty_ = true;
}

}  // namespace Velmora::Engine
