/*
 * Computes a tileable image for each material surface from procedural recipes, then loads them all
 * into one GL texture array. The constructor first tries the disk cache. If that fails, it runs
 * one worker per surface, each evaluating a recipe texel by texel and turning heights into slopes,
 * and writes the result back. Cached or fresh, the images are then packed to four channels, given
 * mip levels and uploaded, and one tint per layer is worked out. Layer order is the enum's order
 * starting from value 1, and the cache layout, the array and the tints all depend on it.
 * Construction, binding and destruction need a current GL context.
 */
#include "render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "render/CacheFile.h"
#include "render/UserCache.h"

namespace desktop {

namespace {

using engine::MaterialSurface;

// What a surface is at one point of its tile (u, v in 0..1): a colour multiplier (1 keeps the
// material's colour), a height (0..1, for the normal) and a roughness.
struct Texel {
    // The defaults describe a plain surface: colour unchanged and height flat. TexelsOf falls back
    // on them for a surface without a recipe.
    float r = 1, g = 1, b = 1;
    float height = 0.5f;
    float roughness = 0.8f;
};

// Tileable fractal noise in -1..1: each octave's lattice wraps at the tile's edge.
float Noise(float u, float v, int frequency, int octaves, int seed) {
    float sum = 0, amplitude = 1, total = 0;
    // Each octave doubles the frequency and halves the weight: frequency 4 with 5 octaves samples
    // lattices of 4, 8, 16, 32 and 64 cells.
    for (int o = 0; o < octaves; ++o, frequency *= 2, amplitude *= 0.5f) {
        // stb_perlin's lattice repeats after 256 cells, so a wrap cannot be larger than that.
        const int wrap = std::min(frequency, 256);
        // Gradient noise is zero wherever all three coordinates are whole. The z step of 0.37 and
        // the changing seed keep the octaves from sharing those zeros.
        sum += amplitude * stb_perlin_noise3_seed(u * frequency, v * frequency, 0.37f * o, wrap, wrap, 0, seed + o);
        total += amplitude;
    }
    // Dividing by the summed weights keeps the range the same whatever the number of octaves, so
    // recipe thresholds needn't depend on it.
    return sum / total;
}

// A stable pseudo-random 0..1 for a whole-number cell (a brick, a tile, a plank).
float CellRandom(int x, int y, int seed) {
    // The casts to unsigned make the multiplications wrap with a defined result, for negative
    // cells too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(seed) * 83492791u;
    // The shifts fold high bits into the low ones, which matters because only the lowest 16 bits
    // are returned.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffu) / 65535.0f;
}

Texel Grey(float value, float height, float roughness) { return {value, value, value, height, roughness}; }

// Rows of blocks with mortar between them; every other row shifted by half a block.
struct Bond {
    float mortar;     // 0..1: how deep in the mortar (1 in the joint's middle)
    int column, row;  // the block
};
Bond Blocks(float u, float v, int columns, int rows, float joint) {
    const float y = v * rows;
    const int row = static_cast<int>(std::floor(y));
    // Odd rows are shifted by half a block. The row count must be even, as with the 4 and 6 used
    // here, for the pattern to continue across the tile's top and bottom edges.
    const float x = u * columns + (row % 2 ? 0.5f : 0.0f);
    const int column = static_cast<int>(std::floor(x));
    const float fx = x - column, fy = y - row;
    // Dividing by the block counts turns both distances into fractions of the tile, so upright and
    // level joints come out equally thick. `joint` is the reach on one side of the boundary: with
    // 0.01, a point 0.005 from the edge gets mortar 0.5.
    const float edge = std::min(std::min(fx, 1 - fx) / columns, std::min(fy, 1 - fy) / rows);
    // The modulo joins the two halves of a block cut by the tile's side. With 2 columns in an odd
    // row, u = 0.9 gives x = 2.3 and column 2, which becomes 0, the same block as at u = 0.1.
    return {std::clamp(1.0f - edge / joint, 0.0f, 1.0f), column % columns, row};
}

Texel Concrete(float u, float v) {
    const float n = Noise(u, v, 4, 5, 1), pits = Noise(u, v, 32, 2, 2);
    // Only noise above 0.5 makes a pit, and it reaches full depth at 0.625, so pits stay sparse
    // with short, steep sides.
    const float pit = std::clamp((pits - 0.5f) * 8.0f, 0.0f, 1.0f);
    const float value = 0.92f + 0.12f * n - 0.1f * pit;
    return Grey(value, 0.5f + 0.25f * n - 0.15f * pit, 0.9f);
}

Texel PaintedBlock(float u, float v) {
    const Bond b = Blocks(u, v, 2, 4, 0.012f);
    const float n = Noise(u, v, 8, 3, 3);
    // Mortar blends in gradually here, unlike in Brick: from block to joint the value falls by
    // 0.35, the height by 0.6, and the roughness rises by 0.3.
    const float value = 1.0f + 0.04f * n - 0.35f * b.mortar;
    return Grey(value, 0.8f - 0.6f * b.mortar + 0.03f * n, 0.55f + 0.3f * b.mortar);
}

Texel Brick(float u, float v) {
    const Bond b = Blocks(u, v, 2, 6, 0.01f);
    const float n = Noise(u, v, 16, 3, 4), shade = CellRandom(b.column, b.row, 4);
    // A hard cut at half depth, so the joint has its own colour rather than a darkened brick's. It
    // is 0.005 of the tile wide on each side of the boundary.
    if (b.mortar > 0.5f) return {0.95f, 0.93f, 0.9f, 0.2f, 0.95f};  // pale mortar
    // The cell's random number shifts a whole brick between 0.85 and 1.15, and the noise varies it
    // within the brick.
    const float value = 0.85f + 0.3f * shade + 0.08f * n;
    return {value, value * 0.95f, value * 0.9f, 0.75f + 0.1f * n, 0.85f};
}

Texel Tiles(float u, float v) {
    const float x = u * 4, column = std::floor(x), row = std::floor(v * 4);
    const float shade = CellRandom(static_cast<int>(column), static_cast<int>(row), 5);
    const float fx = x - column, fy = v * 4 - row;
    // Distances here are fractions of one cell, not of the whole tile: 0.04 of a cell is 0.01 of
    // the image, since four cells span it.
    const float grout = std::clamp(1.0f - std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)) / 0.04f, 0.0f, 1.0f);
    const float value = 1.05f + 0.08f * (shade - 0.5f) - 0.45f * grout;
    return Grey(value, 0.8f - 0.7f * grout, 0.3f + 0.6f * grout);
}

// Upright round bars with a dark gap between them: a box of bars reads as a barred door.
Texel Bars(float u, float v) {
    constexpr int kBars = 6;
    const float x = u * kBars - std::floor(u * kBars);  // 0..1 across one bar's span
    const float across = std::abs(x - 0.5f) / 0.32f;     // the bar fills 64% of the span
    // A level rail across the middle 6% of the height. It also covers the gaps, which is why the
    // dark return below tests for it.
    const float rail = std::abs(v - 0.5f) < 0.03f ? 1.0f : 0.0f;
    if (across > 1.0f && rail == 0.0f) return Grey(0.12f, 0.0f, 0.9f);  // the dark between the bars
    // A half-circle profile, so the slopes taken from the height shade each bar as a cylinder.
    // Halfway out, across = 0.5 gives about 0.87. The rail is flat at full height.
    const float round = rail > 0 ? 1.0f : std::sqrt(std::max(0.0f, 1.0f - across * across));
    const float streak = Noise(u, v, 64, 1, 6);
    return Grey(0.8f + 0.35f * round + 0.05f * streak, round, 0.35f);
}

Texel Steel(float u, float v) {
    const float brushed = Noise(u * 0.05f, v, 64, 2, 7);  // long streaks along u
    const float stain = Noise(u, v, 4, 3, 8);
    // A rivet in each corner of the plate.
    const float du = std::min(u, 1 - u) - 0.06f, dv = std::min(v, 1 - v) - 0.06f;
    // Folding u and v about the middle lets one distance formula draw all four rivets, each a cone
    // of radius 0.025 centred 0.06 in from both edges.
    const float rivet = std::clamp(1.0f - std::sqrt(du * du + dv * dv) / 0.025f, 0.0f, 1.0f);
    // Each plate darkens its own outer 0.8%, so two neighbouring repeats together show a seam of
    // 1.6%.
    const float seam = std::min(std::min(u, 1 - u), std::min(v, 1 - v)) < 0.008f ? 1.0f : 0.0f;
    const float value = 0.95f + 0.06f * brushed + 0.06f * stain - 0.4f * seam + 0.15f * rivet;
    return Grey(value, 0.5f + 0.05f * brushed + 0.4f * rivet - 0.4f * seam, 0.3f + 0.15f * (stain + 1) * 0.5f);
}

Texel Wood(float u, float v) {
    constexpr int kPlanks = 4;
    const float x = u * kPlanks;
    const int plank = static_cast<int>(std::floor(x));
    const float fx = x - plank;
    // Twelve whole cycles along v make the grain meet itself at the tile's edge. The noise bends
    // the lines by up to 3 cycles, and the plank's random offset keeps neighbouring planks from
    // lining up.
    const float grain = std::sin((v * 12 + 3 * Noise(u, v, 4, 3, 9) + CellRandom(plank, 0, 9) * 10) * 6.2831853f);
    const float gap = std::min(fx, 1 - fx) < 0.03f ? 1.0f : 0.0f;
    // The second cell coordinate, 1 here and 0 for the grain, draws a separate random number for
    // the same plank.
    const float value = 0.95f + 0.1f * grain + 0.15f * (CellRandom(plank, 1, 9) - 0.5f) - 0.5f * gap;
    return {value, value * 0.97f, value * 0.92f, 0.6f + 0.1f * grain - 0.5f * gap, 0.7f};
}

Texel Grass(float u, float v) {
    const float blades = Noise(u, v, 64, 2, 10), patches = Noise(u, v, 4, 3, 11);
    const float value = 0.95f + 0.2f * blades + 0.15f * patches;
    // Patches shift the hue around an unchanged green: at 1 red is scaled by 0.9 and blue by 1.0,
    // at -1 by 1.1 and 0.8.
    return {value * (1.0f - 0.1f * patches), value, value * (0.9f + 0.1f * patches), 0.5f + 0.4f * blades, 0.95f};
}

Texel Asphalt(float u, float v) {
    const float grit = Noise(u, v, 128, 1, 12), patches = Noise(u, v, 4, 3, 13);
    // Peaks of the fine noise become separate light stones, which are also slightly smoother:
    // roughness 0.80 against 0.85.
    const float stone = grit > 0.5f ? 0.25f : 0.0f;
    const float value = 0.95f + 0.1f * patches + stone + 0.08f * grit;
    return Grey(value, 0.5f + 0.3f * grit, 0.85f - 0.2f * stone);
}

// Concrete split by dark cracks: the ridges of a warped noise, widest in the middle.
Texel Cracked(float u, float v) {
    Texel t = Concrete(u, v);
    const float warp = Noise(u, v, 2, 2, 14);
    // Cracks follow the lines where the signed noise crosses zero, as its absolute value is
    // smallest there. Shifting the coordinate by the warp makes those lines wander.
    const float ridge = std::abs(Noise(u + 0.15f * warp, v, 3, 3, 15));
    const float ridge2 = std::abs(Noise(u, v + 0.15f * warp, 5, 2, 16));
    // Taking the larger of the two crack patterns, not their sum, keeps the depth at 1 where they
    // cross.
    const float crack = std::max(std::clamp(1.0f - ridge / 0.035f, 0.0f, 1.0f), std::clamp(1.0f - ridge2 / 0.025f, 0.0f, 1.0f));
    const float value = t.r * (1.0f - 0.85f * crack);
    return {value, value * 0.97f, value * 0.95f, t.height - 0.5f * crack, 0.9f};
}

std::function<Texel(float, float)> TexelsOf(MaterialSurface surface) {
    switch (surface) {
        case MaterialSurface::Concrete: return Concrete;
        case MaterialSurface::PaintedBlock: return PaintedBlock;
        case MaterialSurface::Tiles: return Tiles;
        case MaterialSurface::Bars: return Bars;
        case MaterialSurface::Steel: return Steel;
        case MaterialSurface::Wood: return Wood;
        case MaterialSurface::Grass: return Grass;
        case MaterialSurface::Asphalt: return Asphalt;
        case MaterialSurface::Cracked: return Cracked;
        case MaterialSurface::Brick: return Brick;
        case MaterialSurface::None: break;
    }
    return [](float, float) { return Texel{}; };
}

// Made images are kept in the user's cache folder, so later starts read them in a few
// milliseconds. Their version is this source file's build time: new recipes, new files.
const CacheShelf& SurfaceShelf() {
    static const CacheShelf shelf{UserCacheFolder(), "surfaces", __DATE__ " " __TIME__};
    return shelf;
}
std::string CacheKey(int size, int kinds) { return "surfaces " + std::to_string(size) + " " + std::to_string(kinds); }

// Every kind's images from the cache; empty when it holds none of this size.
std::vector<SurfaceImage> ReadCache(const std::optional<std::string>& contents, int size, int kinds) {
    const std::size_t bytes = static_cast<std::size_t>(size) * size * 4;
    // The exact length is the only check made here on the contents. At size 256 with 10 kinds it
    // must be 5,242,880 bytes; a missing or cut-off file gives an empty result, and the
    // constructor then makes the images anew.
    if (!contents || contents->size() != bytes * 2 * static_cast<std::size_t>(kinds)) return {};
    std::vector<SurfaceImage> images(kinds);
    const auto* at = reinterpret_cast<const std::uint8_t*>(contents->data());
    for (SurfaceImage& image : images) {
        image.size = size;
        image.albedo.assign(at, at + bytes);
        image.detail.assign(at + bytes, at + 2 * bytes);
        at += 2 * bytes;
    }
    return images;
}

// Writes the layout ReadCache expects: for each image all albedo bytes, then all detail bytes,
// with no header. Change the two functions together.
std::string Cached(const std::vector<SurfaceImage>& images) {
    std::string contents;
    for (const SurfaceImage& image : images) {
        contents.append(reinterpret_cast<const char*>(image.albedo.data()), image.albedo.size());
        contents.append(reinterpret_cast<const char*>(image.detail.data()), image.detail.size());
    }
    return contents;
}

// Clamps first, so the cast can't overflow, then rounds to nearest: 0.5 becomes 128.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The next smaller mip level of a square RGBA image: each texel the mean of four.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& image, int size) {
    const int half = size / 2;
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half) * half * 4);
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x)
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int dx, int dy) { return image[((static_cast<std::size_t>(2 * y + dy) * size) + 2 * x + dx) * 4 + c]; };
                // The bytes are summed as ints, so four of them can't overflow, and the added 2
                // rounds the mean to nearest.
                smaller[(static_cast<std::size_t>(y) * half + x) * 4 + c] =
                    static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
    return smaller;
}

// Every layer with its mip levels made here: a software renderer makes mipmaps by drawing, which
// costs far more than these few box filters.
GLuint UploadArray(const std::vector<SurfaceImage>& images) {
    // Needs at least one image, and all of them the same size as the first; an image's position in
    // the vector becomes its layer.
    const int size = images.front().size, layers = static_cast<int>(images.size());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::vector<std::uint8_t>> level;
    for (const SurfaceImage& image : images) level.push_back(PackedTexels(image));
    int levels = 0;
    // Runs down to a single texel: size 256 gives 9 levels. Halving rounds down, which is also how
    // GL defines the size of each next level.
    for (int edge = size; edge >= 1; edge /= 2, ++levels) {
        std::vector<std::uint8_t> stack;
        // GL takes a level of an array texture as one block, with the layers one after another.
        for (const auto& layer : level) stack.insert(stack.end(), layer.begin(), layer.end());
        glTexImage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, edge, edge, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, stack.data());
        if (edge > 1)
            for (auto& layer : level) layer = HalfSize(layer, edge);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Bilinear within the nearest mip level: half the texel reads of trilinear filtering.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace

float SurfaceRepeat(MaterialSurface surface) {
    switch (surface) {
        case MaterialSurface::Bars: return 1.2f;
        case MaterialSurface::Tiles: return 2.0f;
        case MaterialSurface::Brick: case MaterialSurface::PaintedBlock: return 2.0f;
        case MaterialSurface::Wood: return 2.0f;
        // Concrete, Steel, Grass, Asphalt, Cracked and None share this value.
        default: return 4.0f;
    }
}

SurfaceImage MakeSurfaceImage(MaterialSurface surface, int size) {
    const auto texelAt = TexelsOf(surface);
    // All texels are computed before any is written out, because a slope needs the heights of its
    // neighbours on every side. No GL is called here, so this can run on worker threads.
    std::vector<Texel> texels(static_cast<std::size_t>(size) * size);
    // Sampling at texel centres keeps u and v strictly between 0 and 1. At exactly 1 a recipe such
    // as Tiles would step into a fifth column.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texels[static_cast<std::size_t>(y) * size + x] = texelAt((x + 0.5f) / size, (y + 0.5f) / size);
    SurfaceImage image;
    image.size = size;
    image.albedo.resize(texels.size() * 4);
    image.detail.resize(texels.size() * 4);
    // Adding the size before the modulo turns -1 into the last texel, so slopes at the border use
    // the opposite edge and the normals tile as well.
    auto at = [&](int x, int y) -> const Texel& { return texels[static_cast<std::size_t>((y + size) % size) * size + (x + size) % size]; };
    // Doubling the resolution halves the height difference between neighbours, so the factor grows
    // with the size to keep the relief equally steep.
    const float strength = size / 48.0f;  // a height step across the tile's width tilts by ~1 texel in 48
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Texel& t = at(x, y);
            const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
            // Stored at half scale, so multipliers up to 2 fit in a byte; an unchanged colour of 1
            // is stored as 128.
            image.albedo[i + 0] = Byte(t.r * 0.5f);
            image.albedo[i + 1] = Byte(t.g * 0.5f);
            image.albedo[i + 2] = Byte(t.b * 0.5f);
            image.albedo[i + 3] = 255;
            // A central difference, positive where the height falls towards larger x. At size 96
            // the strength is 2, so neighbours of 0.6 and 0.4 give 0.2, stored as 153.
            const float dx = (at(x - 1, y).height - at(x + 1, y).height) * strength * 0.5f;
            const float dy = (at(x, y - 1).height - at(x, y + 1).height) * strength * 0.5f;
            image.detail[i + 0] = Byte(std::clamp(dx, -0.9f, 0.9f) * 0.5f + 0.5f);
            image.detail[i + 1] = Byte(std::clamp(dy, -0.9f, 0.9f) * 0.5f + 0.5f);
            image.detail[i + 2] = Byte(t.roughness);
            image.detail[i + 3] = Byte(t.height);
        }
    return image;
}

SurfaceTextures::SurfaceTextures(int size) {
    // One less than the enum's count, as None gets no layer.
    const int kinds = engine::kMaterialSurfaceCount - 1;
    static_assert(engine::kMaterialSurfaceCount - 1 <= 16, "the lit vertex shader's uSurfaceTint holds 16 layers");
    const std::string key = CacheKey(size, kinds);
    const std::filesystem::path cache = CacheFileFor(SurfaceShelf(), key);
    std::vector<SurfaceImage> images = ReadCache(ReadCacheFile(cache, key), size, kinds);
    if (images.empty()) {
        std::vector<std::future<SurfaceImage>> making;
        for (int kind = 1; kind <= kinds; ++kind)
            making.push_back(std::async(std::launch::async, MakeSurfaceImage, static_cast<MaterialSurface>(kind), size));
        // Collected in the order they were started, not the order they finish, which keeps the
        // layers in enum order. An exception thrown in a worker is rethrown here.
        for (auto& image : making) images.push_back(image.get());
        // The images in memory are used from here on, whatever becomes of the written file.
        WriteCacheFile(cache, key, Cached(images));
        PruneCacheShelf(SurfaceShelf());
    }
    packed_ = UploadArray(images);
    // Pushed in layer order, so each tint has the same index as its layer.
    for (const SurfaceImage& image : images) tints_.push_back(TintOf(image));
}

SurfaceTextures::~SurfaceTextures() { glDeleteTextures(1, &packed_); }

void SurfaceTextures::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, packed_);
}

namespace {

// The weights add up to 1, so a grey texel keeps its value and the result stays within 0..255.
float Brightness(const std::uint8_t* rgb) { return 0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]; }

}  // namespace

std::vector<std::uint8_t> PackedTexels(const SurfaceImage& image) {
    std::vector<std::uint8_t> packed(image.albedo.size());
    for (std::size_t i = 0; i + 3 < packed.size(); i += 4) {
        // Red holds brightness, green and blue the two slopes, and alpha the roughness. Hue
        // survives only in the layer's tint, and height is left out. The detail image must be at
        // least as long as the albedo.
        packed[i + 0] = static_cast<std::uint8_t>(std::min(Brightness(&image.albedo[i]) + 0.5f, 255.0f));
        packed[i + 1] = image.detail[i + 0];
        packed[i + 2] = image.detail[i + 1];
        packed[i + 3] = image.detail[i + 2];
    }
    return packed;
}

glm::vec3 TintOf(const SurfaceImage& image) {
    glm::dvec3 sum(0.0);
    double brightness = 0.0;
    for (std::size_t i = 0; i + 3 < image.albedo.size(); i += 4) {
        // Summed in doubles, so adding up a large image loses no visible precision.
        sum += glm::dvec3(image.albedo[i], image.albedo[i + 1], image.albedo[i + 2]);
        brightness += Brightness(&image.albedo[i]);
    }
    // The average colour scaled to a brightness of 1, so multiplying it by the packed brightness
    // brings the hue back. A uniform (100, 50, 50) has brightness 64.95 and gives about (1.54,
    // 0.77, 0.77). An empty or fully black image gets a neutral 1 instead of a division by zero.
    return brightness > 0.0 ? glm::vec3(sum / brightness) : glm::vec3(1.0f);
}

}  // namespace desktop
