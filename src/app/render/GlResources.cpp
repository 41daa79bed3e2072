/*
 * Turns shader text, mesh arrays and per-frame vertex lists into OpenGL objects, draws from them
 * and frees them with their owners. A shader program is first sought as a stored binary and
 * compiled from source when none can be used. For world drawing, an instance buffer is filled
 * first, then a mesh points its per-instance attributes at one run of that buffer and draws it.
 * Batched quads and lines upload and draw in one step. All of this works on the current GL
 * context, and the draws here add to one shared count.
 */
#include "render/GlResources.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "render/ShaderDialect.h"

namespace desktop {

namespace {

// One count for the whole program, with no locking. Code that calls glDraw* itself has to call
// DrawCalls::Add too, as the renderer's Present does.
int drawCalls = 0;

// Returns the shader object even when compiling fails; the failure shows only as text appended to
// `log`. Build relies on that to report both shaders' errors in one go, and to have two objects to
// delete either way.
GLuint Compile(GLenum kind, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so it reads as an empty string if the driver writes nothing; longer
        // messages are cut to 2047 characters.
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        log += std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader does not compile: " + message;
    }
    return shader;
}

// The driver and its version: a binary is loaded only into the driver that made it.
std::string DriverName() {
    std::string name;
    for (GLenum what : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
        const auto* text = glGetString(what);
        // glGetString returns null on an error, and appending a null pointer to a string is
        // undefined.
        name += text ? reinterpret_cast<const char*>(text) : "";
        name += '\n';
    }
    return name;
}

}  // namespace

void DrawCalls::Reset() { drawCalls = 0; }
void DrawCalls::Add() { ++drawCalls; }
int DrawCalls::count() { return drawCalls; }

// Needs a current context, since the dialect, the driver's name and the program object all come
// from it. The program is created before the cache is tried because a binary is loaded into an
// existing object; if that fails, Build links the same object from source.
ShaderProgram::ShaderProgram(const char* vertexBody, const char* fragmentBody) {
    const GlslDialect dialect = CurrentGlslDialect();
    const std::string vertex = ShaderText(dialect, vertexBody), fragment = ShaderText(dialect, fragmentBody);
    // The zero byte marks where the vertex text ends, so that "ab" with "c" and "a" with "bc" give
    // different keys.
    const std::string sources = vertex + '\0' + fragment, driver = DriverName();
    program_ = glCreateProgram();
    if (LoadBinary(ProgramCache::Shared().Read(driver, sources))) return;
    Build(vertex, fragment);
    // Only a program that linked is stored, so a broken shader is compiled again, and its errors
    // printed again, on the next run.
    if (linked_) ProgramCache::Shared().Write(driver, sources, Binary());
}

bool ShaderProgram::LoadBinary(const std::optional<ProgramBinary>& binary) {
    if (!binary) return false;
    glProgramBinary(program_, binary->format, binary->bytes.data(), static_cast<GLsizei>(binary->bytes.size()));
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    linked_ = ok != 0;  // a binary the driver no longer takes is built again, from source
    return linked_;
}

// Goes on to link even after a compile error, so that one log gathers everything. `linked_` needs
// both a good link status and an empty log: any compile complaint makes the program not ok.
void ShaderProgram::Build(const std::string& vertex, const std::string& fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log_);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log_);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Has to be set before linking, as it takes effect at the next link; it tells the driver that
    // Binary() will ask for the result.
    glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program_, sizeof message, nullptr, message);
        log_ += std::string("shader program does not link: ") + message;
    }
    linked_ = ok && log_.empty();
    if (!log_.empty()) std::fprintf(stderr, "%s\n", log_.c_str());
    // The linked program keeps its own executable. A shader deleted while still attached would
    // live on until the program goes, so they are detached first.
    glDetachShader(program_, vs);
    glDetachShader(program_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
}

// Empty when the driver offers no binary (length 0). Otherwise the buffer is sized by the reported
// length, then cut to the length actually written.
ProgramBinary ShaderProgram::Binary() const {
    ProgramBinary binary;
    GLint length = 0;
    glGetProgramiv(program_, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return binary;
    binary.bytes.resize(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program_, length, &length, &format, binary.bytes.data());
    binary.bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    binary.format = format;
    return binary;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}
// Leaves program 0 behind, so the destructor of the moved-from object deletes nothing. A vector of
// programs can therefore grow without losing them.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)), linked_(other.linked_), log_(std::move(other.log_)) {}
// Swaps, so the program held here before is deleted when `other` is destroyed, not at once.
ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    std::swap(program_, other.program_);
    std::swap(linked_, other.linked_);
    std::swap(log_, other.log_);
    return *this;
}
// The Set overloads write to the program in use, so Use() comes first. A name the linked program
// lacks gives location -1, which GL silently ignores. GL_FALSE means no transpose: glm already
// stores matrices by column.
void ShaderProgram::Set(const char* name, const glm::mat4& m) const { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m)); }
void ShaderProgram::Set(const char* name, const glm::vec4& v) const { glUniform4fv(Uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, const glm::vec3& v) const { glUniform3fv(Uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, const glm::vec2& v) const { glUniform2fv(Uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, float v) const { glUniform1f(Uniform(name), v); }
void ShaderProgram::Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }

// Attributes 0 and 1 are per vertex, 2 to 7 per instance, 8 the optional colour. The vertex array
// must be bound before the index buffer, because it records that binding.
GpuMesh::GpuMesh(const std::vector<MeshVertex>& vertices, const std::vector<unsigned>& indices, const std::vector<glm::vec4>& colors)
    : count_(static_cast<GLsizei>(indices.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    for (GLuint attribute = 2; attribute <= 7; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Divisor 1 moves these on once per instance instead of per vertex. Their pointers are
        // left to DrawInstances, which knows the buffer and the run.
        glVertexAttribDivisor(attribute, 1);
    }
    // Without colours attribute 8 stays disabled, and a shader reading it gets GL's current value
    // for it, by default (0, 0, 0, 1).
    if (!colors.empty()) {
        glGenBuffers(1, &colorVbo_);
        glBindBuffer(GL_ARRAY_BUFFER, colorVbo_);
        glBufferData(GL_ARRAY_BUFFER, colors.size() * sizeof(glm::vec4), colors.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (colorVbo_) glDeleteBuffers(1, &colorVbo_);
}
GpuMesh::GpuMesh(GpuMesh&& o) noexcept
    : vao_(std::exchange(o.vao_, 0)), vbo_(std::exchange(o.vbo_, 0)), ebo_(std::exchange(o.ebo_, 0)),
      colorVbo_(std::exchange(o.colorVbo_, 0)), count_(o.count_) {}
GpuMesh& GpuMesh::operator=(GpuMesh&& o) noexcept {
    std::swap(vao_, o.vao_);
    std::swap(vbo_, o.vbo_);
    std::swap(ebo_, o.ebo_);
    std::swap(colorVbo_, o.colorVbo_);
    std::swap(count_, o.count_);
    return *this;
}
// `instances` must already be uploaded and hold at least first + count entries. The buffer is
// bound before the pointers are set, since each pointer call captures the buffer bound at that
// moment.
void GpuMesh::DrawInstances(const InstanceBuffer& instances, std::size_t first, std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances.buffer());
    // The instance attributes point at this run of the buffer (no base instance in GL 3.3 / ES 3.0).
    const std::size_t base = first * sizeof(Instance);
    // A mat4 attribute takes four locations, one per column. With 96-byte instances and `first`
    // 10, the base is 960, so column 2 (attribute 4) starts at byte 992.
    for (int column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offsetof(Instance, params)));
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    DrawCalls::Add();
}

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &vbo_); }
InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &vbo_); }

void InstanceBuffer::Upload(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Counts at least one instance, so an empty list still leaves the buffer with real storage.
    const std::size_t bytes = std::max<std::size_t>(instances.size(), 1) * sizeof(Instance);
    // Doubling leaves room to grow: 100 instances (9600 bytes) reserve 19200, enough for up to 200
    // before the next increase.
    if (bytes > capacity_) capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);  // orphan last frame's
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data());
}

StreamBuffer::StreamBuffer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array remembers the buffer and its layout, so Draw only has to bind it; giving
    // the same buffer new storage later keeps these pointers valid.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, outline)));
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void StreamBuffer::Draw(const std::vector<BatchVertex>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices.size() * sizeof(BatchVertex);
    // New storage only when the vertices do not fit; otherwise the start of the buffer is
    // overwritten. GL runs commands in order, so an earlier draw still uses the vertices it was
    // given.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    DrawCalls::Add();
}

}  // namespace desktop
