#pragma once
// Small owners of OpenGL objects: shader programs, meshes with position and normal drawn as many
// instances at once, and a streaming buffer for screen-space quads and lines. Every draw call goes
// through them, so the frame's count of draw calls is kept here.
#include <optional>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/ProgramCache.h"

namespace desktop {

// Draw calls since the last Reset (the renderer resets it once a frame).
struct DrawCalls {
    static void Reset();
    static void Add();
    static int count();
};

class ShaderProgram {
public:
    ShaderProgram() = default;
    // Bodies without a version line; the current context's dialect header goes in front. A
    // shader that does not compile or link is reported on stderr and `ok()` is false. The linked
    // program is kept in the program cache and loaded from it when the same driver builds the
    // same sources again.
    ShaderProgram(const char* vertexBody, const char* fragmentBody);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    bool ok() const { return linked_; }
    // The compiler's and linker's complaints, empty when it built.
    const std::string& log() const { return log_; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, const glm::vec4& v) const;
    void Set(const char* name, const glm::vec3& v) const;
    void Set(const char* name, const glm::vec2& v) const;
    void Set(const char* name, float v) const;
    void Set(const char* name, int v) const;

private:
    bool LoadBinary(const std::optional<ProgramBinary>& binary);
    void Build(const std::string& vertex, const std::string& fragment);
    ProgramBinary Binary() const;

    GLuint program_ = 0;
    bool linked_ = false;
    std::string log_;
};

// What each drawn copy of a mesh carries (the world shaders' per-instance attributes).
struct Instance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 params{0.0f, 0.0f, -1.0f, 2.0f};  // look, flash, surface layer (-1 none), repeat (world units)
};

// A buffer of instances filled once a frame; meshes draw runs of it.
class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;
    void Upload(const std::vector<Instance>& instances);
    GLuint buffer() const { return vbo_; }

private:
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// A static triangle mesh on the GPU; `colors` (one per vertex, or none) are its vertex colours,
// read by the model shader.
class GpuMesh {
public:
    GpuMesh() = default;
    GpuMesh(const std::vector<MeshVertex>& vertices, const std::vector<unsigned>& indices,
            const std::vector<glm::vec4>& colors = {});
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    // Draws `count` copies, the instances from `first` on in `instances`.
    void DrawInstances(const InstanceBuffer& instances, std::size_t first, std::size_t count) const;

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, colorVbo_ = 0;
    GLsizei count_ = 0;
};

// Vertices of coloured, optionally textured 2D/3D quads and lines, rebuilt every frame.
// A u below 0 draws the plain colour; text vertices carry the atlas position and an outline width.
struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv{-1.0f, -1.0f};
    glm::vec4 color;
    float outline = 0.0f;
};

class StreamBuffer {
public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    // Uploads and draws `vertices` as `mode` (GL_TRIANGLES or GL_LINES).
    void Draw(const std::vector<BatchVertex>& vertices, GLenum mode);

private:
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace desktop
