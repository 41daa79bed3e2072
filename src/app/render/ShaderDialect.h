#pragma once
// Every shader is written once, in the common ground of GLSL 3.30 core and GLSL ES 3.00, and gets
// its version and precision lines from the context it is compiled for.
#include <string>

namespace desktop {

enum class GlslDialect { Core330, Es300 };

// The dialect of the current context (OpenGL ES contexts name themselves in GL_VERSION).
GlslDialect CurrentGlslDialect();

// `body` with the version and precision header of `dialect` in front.
std::string ShaderText(GlslDialect dialect, const char* body);

}  // namespace desktop
