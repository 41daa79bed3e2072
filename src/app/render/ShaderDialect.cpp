#include "render/ShaderDialect.h"

#include <cstring>

#include <epoxy/gl.h>

namespace desktop {

GlslDialect CurrentGlslDialect() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strstr(version, "OpenGL ES") ? GlslDialect::Es300 : GlslDialect::Core330;
}

std::string ShaderText(GlslDialect dialect, const char* body) {
    // ES has no default float precision in fragment shaders and none for the array and shadow
    // samplers; the shadow and fog maths want highp everywhere.
    const char* header = dialect == GlslDialect::Es300 ? "#version 300 es\n"
                                                         "precision highp float;\n"
                                                         "precision highp int;\n"
                                                         "precision highp sampler2D;\n"
                                                         "precision highp sampler2DArray;\n"
                                                         "precision highp sampler2DShadow;\n"
                                                       : "#version 330 core\n";
    return std::string(header) + body;
}

}  // namespace desktop
