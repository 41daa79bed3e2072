#pragma once
// Small owners of OpenGL objects: shader programs, meshes with position and normal, and a streaming
// buffer for screen-space quads and lines. The renderer keeps one of each kind it needs.
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace desktop {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, const glm::vec4& v) const;
    void Set(const char* name, const glm::vec3& v) const;
    void Set(const char* name, float v) const;
    void Set(const char* name, int v) const;

private:
    GLuint program_ = 0;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// A static triangle mesh on the GPU.
class GpuMesh {
public:
    GpuMesh() = default;
    GpuMesh(const std::vector<MeshVertex>& vertices, const std::vector<unsigned>& indices);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    void Draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

// Vertices of coloured, optionally textured 2D/3D quads and lines, rebuilt every frame.
struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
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
