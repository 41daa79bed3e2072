#pragma once
// Text through an atlas of signed distance fields baked with stb_truetype from a TrueType font
// found at run time (DejaVu Sans from Debian's fonts-dejavu-core by default): sharp at any size,
// and able to draw an outline.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/GlResources.h"

namespace desktop {

class FontAtlas {
public:
    // The first readable font of the usual places; nothing when there is none.
    static std::optional<std::filesystem::path> FindFont(std::string_view preferred = "DejaVuSans.ttf");

    // Bakes printable ASCII and Latin-1 at `pixelHeight` (the size it measures in), or reads what
    // an earlier start baked from the user's cache folder; `ok()` is false when the font is
    // unreadable.
    FontAtlas(const std::filesystem::path& fontFile, float pixelHeight);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool ok() const { return texture_ != 0; }
    GLuint texture() const { return texture_; }
    float pixelHeight() const { return pixelHeight_; }

    // Width of one line of `text` at the baked size, in pixels.
    float Measure(std::string_view text) const;
    // Appends quads for `text` with its baseline starting at `origin` (pixels, y up), scaled by
    // `scale`; line breaks move down one line. `outline` > 0 rims each glyph in near-black (0.15 is
    // about two pixels at the baked size), for text that stands over the scene.
    void AppendText(std::vector<BatchVertex>& out, std::string_view text, glm::vec2 origin, float scale,
                    const glm::vec4& color, float outline = 0.0f) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;   // atlas rectangle, texels
        float xoff, yoff, xoff2, yoff2, advance;
    };
    static constexpr int kFirst = 32, kCount = 224;  // U+0020 … U+00FF
    std::string CacheKey(const std::filesystem::path& fontFile, float pixelHeight) const;
    // The glyph table and the atlas's texels, as the cache keeps them.
    std::string Baked(const std::vector<unsigned char>& pixels) const;
    bool ReadBaked(const std::optional<std::string>& contents, std::vector<unsigned char>& pixels);
    bool Bake(const std::filesystem::path& fontFile, std::vector<unsigned char>& pixels);
    void Upload(const std::vector<unsigned char>& pixels);
    std::array<Glyph, kCount> glyphs_{};
    GLuint texture_ = 0;
    int atlasSize_ = 1024;
    float pixelHeight_;
};

}  // namespace desktop
