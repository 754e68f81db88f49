#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

/// GLSL 330 core sources of the renderer's programs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
/// One triangle over the whole screen from the vertex index alone (no vertex buffer), with the
/// screen's uv.
extern const char* const kFullScreenVertex;
/// Copies the texture on unit 0 pixel for pixel.
extern const char* const kPresentFragment;

/// Compiles and links a program; 0 with `error` filled when either stage or the link fails.
/// `defines` ("#define X 1\n" lines) go after each stage's #version line.
GLuint BuildProgram(const char* vertex, const char* fragment, const char* name, std::string& error,
                    const std::string& defines = "");

}  // namespace engine::gl
