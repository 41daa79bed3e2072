#pragma once
// Pictures for sprites by name: assets/pictures/<name>.png, read once when first drawn and kept as
// RGBA textures. A name with no picture file draws as the sprite's plain colour.
#include <filesystem>
#include <map>
#include <string>

#include <epoxy/gl.h>

namespace desktop {

class PictureTextures {
public:
    explicit PictureTextures(std::filesystem::path folder);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The texture of `name`, or 0 when there is no such picture.
    GLuint Find(const std::string& name);
    // Frees every texture (low memory); each is read again when next drawn.
    void Clear();

private:
    std::filesystem::path folder_;
    std::map<std::string, GLuint> textures_;  // 0 for a name already looked for in vain
};

}  // namespace desktop
