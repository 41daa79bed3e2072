/*
 * Turns a TrueType font into one texture of signed distance fields plus a table of glyph metrics,
 * then lays text out as textured quads. The constructor takes both from the user's cache when a
 * matching entry exists, or else bakes them and stores the result, and in either case uploads the
 * texels last. Measuring and drawing then read just the glyph table, walking the text with the
 * same decoder, so widths agree with what is drawn. Construction and destruction call OpenGL, so a
 * context must be current for both.
 */
#include "render/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "render/CacheFile.h"
#include "render/UserCache.h"

namespace desktop {

namespace {

// Decodes one UTF-8 code point (Latin-1 range is enough for the game's texts); '?' otherwise.
int NextCodePoint(std::string_view text, std::size_t& i) {
    // Unsigned, since a plain char above 0x7F may be negative and would pass the ASCII test.
    const auto c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) return c;
    // "é" is C3 A9: (0x03 << 6) | 0x29 = 0xE9. Two-byte characters past U+00FF come back as their
    // own code, which the callers' range checks skip.
    if ((c & 0xE0) == 0xC0 && i < text.size()) return ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    // One mark for the whole sequence, because its continuation bytes were stepped over above.
    return '?';
}

// Atlases baked by this build's recipe.
const CacheShelf& FontShelf() {
    // The stamp is this file's compile time, so rebuilding it after a change to the baking code
    // gives a new one.
    static const CacheShelf shelf{UserCacheFolder(), "font", __DATE__ " " __TIME__};
    return shelf;
}

}  // namespace

// Tries the preferred name in the usual folders before searching the whole font tree. It tests
// only that the file exists; whether it parses is found out in Bake.
std::optional<std::filesystem::path> FontAtlas::FindFont(std::string_view preferred) {
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/local/share/fonts", "/usr/share/fonts/truetype"};
    for (const char* dir : dirs) {
        std::filesystem::path candidate = std::filesystem::path(dir) / preferred;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // Any TrueType font at all.
    std::error_code ec;
    // With the error_code forms a missing or unreadable folder ends the search instead of
    // throwing. Directory order is unspecified, so which font wins here is too.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".ttf") return it->path();
    return std::nullopt;
}

FontAtlas::FontAtlas(const std::filesystem::path& fontFile, float pixelHeight) : pixelHeight_(pixelHeight) {
    const std::string key = CacheKey(fontFile, pixelHeight);
    const std::filesystem::path cache = CacheFileFor(FontShelf(), key);
    std::vector<unsigned char> pixels;
    if (!ReadBaked(ReadCacheFile(cache, key), pixels)) {
        // Leaving before Upload keeps texture_ at 0, which is what ok() tests; the glyph table
        // stays zeroed, so text measures 0.
        if (!Bake(fontFile, pixels)) return;
        WriteCacheFile(cache, key, Baked(pixels));
        PruneCacheShelf(FontShelf());
    }
    Upload(pixels);
}

// The baked atlas is made again when the font file, the size or this recipe changes.
std::string FontAtlas::CacheKey(const std::filesystem::path& fontFile, float pixelHeight) const {
    // Failures yield fixed values here rather than exceptions, so a missing font still gets a key
    // and fails later, in Bake.
    std::error_code error;
    const auto size = std::filesystem::file_size(fontFile, error);
    const auto changed = std::filesystem::last_write_time(fontFile, error).time_since_epoch().count();
    return "font " + fontFile.string() + " " + std::to_string(size) + " " + std::to_string(changed) + " " +
           std::to_string(pixelHeight) + " " + std::to_string(atlasSize_);
}

std::string FontAtlas::Baked(const std::vector<unsigned char>& pixels) const {
    // The table's raw memory comes first: 224 glyphs of nine 4-byte floats are 8064 bytes,
    // followed by 1024 × 1024 texels. ReadBaked relies on this order and on Glyph staying
    // trivially copyable.
    std::string contents(reinterpret_cast<const char*>(glyphs_.data()), sizeof glyphs_);
    contents.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    return contents;
}

bool FontAtlas::ReadBaked(const std::optional<std::string>& contents, std::vector<unsigned char>& pixels) {
    const std::size_t texels = static_cast<std::size_t>(atlasSize_) * atlasSize_;
    // Checked before anything is written, so a missing or cut-off entry leaves the glyph table
    // untouched for Bake.
    if (!contents || contents->size() != sizeof glyphs_ + texels) return false;
    std::memcpy(glyphs_.data(), contents->data(), sizeof glyphs_);
    pixels.assign(contents->begin() + sizeof glyphs_, contents->end());
    return true;
}

bool FontAtlas::Bake(const std::filesystem::path& fontFile, std::vector<unsigned char>& pixels) {
    std::ifstream in(fontFile, std::ios::binary);
    // stb keeps pointers into this buffer, so it must outlive every use of `font`.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    if (data.empty() || !stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) return false;
    // Each glyph as a signed distance field, packed on shelves: 0.5 on the outline, falling by
    // 1/kFieldSpread per pixel outwards, so it scales up and down without blurring.
    constexpr int kPadding = 6;
    // 128 / 6 ≈ 21.3 levels per pixel, so the field reaches 0 just at the padding's outer edge.
    constexpr float kOnEdge = 128.0f, kFieldSpread = kOnEdge / kPadding;
    const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight_);
    pixels.assign(static_cast<std::size_t>(atlasSize_) * atlasSize_, 0);
    // The fields are made on a few threads (the font is only read), then packed in order.
    struct Field {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0, xoff = 0, yoff = 0;
    };
    // Sized up front: each thread writes only its own slots, so no lock is needed.
    std::vector<Field> fields(kCount);
    constexpr int kThreads = 6;
    std::vector<std::future<void>> making;
    for (int t = 0; t < kThreads; ++t)
        making.push_back(std::async(std::launch::async, [&, t] {
            // Thread 0 takes glyphs 0, 6, 12 and so on, thread 1 takes 1, 7, 13, which spreads
            // simple and intricate shapes evenly.
            for (int i = t; i < kCount; i += kThreads) {
                Field& f = fields[i];
                f.pixels = stbtt_GetCodepointSDF(&font, scale, kFirst + i, kPadding, static_cast<unsigned char>(kOnEdge),
                                                 kFieldSpread, &f.w, &f.h, &f.xoff, &f.yoff);
            }
        }));
    // Packing must wait for every field; get() also passes on an exception from a thread.
    for (auto& done : making) done.get();
    int x = 0, y = 0, shelf = 0;
    for (int i = 0; i < kCount; ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, kFirst + i, &advance, &bearing);
        Glyph& g = glyphs_[i];
        // Set before the blank check, so a space still moves the pen.
        g.advance = advance * scale;
        const auto [field, w, h, xoff, yoff] = fields[i];
        if (!field) continue;  // a space
        // At x = 1000 a field 30 wide would end at 1030, past 1024, so it opens a new shelf below
        // the tallest field of this one. The spare texel between neighbours keeps linear filtering
        // from mixing them.
        if (x + w > atlasSize_) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        // A field that no longer fits in height is left out; its glyph keeps its advance and an
        // empty rectangle.
        if (y + h <= atlasSize_) {
            for (int row = 0; row < h; ++row)
                std::copy_n(field + row * w, w, pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * atlasSize_ + x);
            g.x0 = float(x);
            g.y0 = float(y);
            g.x1 = float(x + w);
            g.y1 = float(y + h);
            g.xoff = float(xoff);
            g.yoff = float(yoff);
            g.xoff2 = float(xoff + w);
            g.yoff2 = float(yoff + h);
            x += w + 1;
            shelf = std::max(shelf, h);
        }
        stbtt_FreeSDF(field, nullptr);
    }
    return true;
}

void FontAtlas::Upload(const std::vector<unsigned char>& pixels) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed single bytes; the default alignment of 4 would skew any width not
    // divisible by four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Gives the widest line when the text has breaks; callers scale the result themselves.
float FontAtlas::Measure(std::string_view text) const {
    float width = 0, line = 0;
    for (std::size_t i = 0; i < text.size();) {
        const int c = NextCodePoint(text, i);
        if (c == '\n') {
            width = std::max(width, line);
            line = 0;
            continue;
        }
        if (c >= kFirst && c < kFirst + kCount) line += glyphs_[c - kFirst].advance;
    }
    return std::max(width, line);
}

void FontAtlas::AppendText(std::vector<BatchVertex>& out, std::string_view text, glm::vec2 origin, float scale,
                           const glm::vec4& color, float outline) const {
    const float inv = 1.0f / atlasSize_;
    glm::vec2 pen = origin;
    for (std::size_t i = 0; i < text.size();) {
        const int c = NextCodePoint(text, i);
        if (c == '\n') {
            // At a baked size of 40 and scale 0.5, a line break moves down 40 × 1.2 × 0.5 = 24
            // pixels.
            pen = {origin.x, pen.y - pixelHeight_ * 1.2f * scale};
            continue;
        }
        if (c < kFirst || c >= kFirst + kCount) continue;
        const Glyph& g = glyphs_[c - kFirst];
        // stb's offsets grow downwards; the screen's y grows upwards.
        const float x0 = pen.x + g.xoff * scale, x1 = pen.x + g.xoff2 * scale;
        // With the pen at y = 100, scale 1, yoff = -20 and yoff2 = 4, the quad spans 96 to 120.
        // The atlas rows run downwards too, so the lower edge takes g.y1.
        const float y0 = pen.y - g.yoff2 * scale, y1 = pen.y - g.yoff * scale;
        const glm::vec2 uv0{g.x0 * inv, g.y1 * inv}, uv1{g.x1 * inv, g.y0 * inv};
        const BatchVertex a{{x0, y0, 0}, uv0, color, outline}, b{{x1, y0, 0}, {uv1.x, uv0.y}, color, outline},
            cc{{x1, y1, 0}, uv1, color, outline}, d{{x0, y1, 0}, {uv0.x, uv1.y}, color, outline};
        // Two counter-clockwise triangles; a space adds six vertices as well, with no area.
        out.insert(out.end(), {a, b, cc, a, cc, d});
        pen.x += g.advance * scale;
    }
}

}  // namespace desktop
