/*
 * Loads PNG files into OpenGL textures on demand and caches them by name. Find looks in textures_
 * first, so a name costs at most one file read until Clear empties the map. Clear, and the
 * destructor through it, delete GL objects, so the context must still be current then.
 */
#include "render/PictureTextures.h"

// The picture reader is private to this file (the tests link a reader of their own).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace desktop {

PictureTextures::PictureTextures(std::filesystem::path folder) : folder_(std::move(folder)) {}

PictureTextures::~PictureTextures() { Clear(); }

void PictureTextures::Clear() {
    for (auto& [name, texture] : textures_)
        if (texture) glDeleteTextures(1, &texture);
    textures_.clear();
}

GLuint PictureTextures::Find(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    // The entry is made, as 0, before the checks, so each early return also remembers the failure;
    // the reference writes the new texture straight into the map.
    GLuint& texture = textures_[name];
    // Only plain names: a sprite's name never reaches outside the pictures folder.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos) return texture;
    const std::string file = (folder_ / (name + ".png")).string();
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, to match the upload below.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // No mipmaps are uploaded, and the default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace desktop
