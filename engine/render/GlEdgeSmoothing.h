#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace engine {

/// A post pass that smooths the stair steps of polygon edges in a finished picture: where the
/// brightness changes sharply, the pixel is blended along the edge. Far cheaper than
/// multisampling on a software rasteriser, which shades every sample. Needs the GL context
/// current for every call.
class GlEdgeSmoothing {
 public:
  /// Nullptr with `error` filled when the program does not build.
  static std::unique_ptr<GlEdgeSmoothing> Create(std::string& error);
  ~GlEdgeSmoothing();
  GlEdgeSmoothing(const GlEdgeSmoothing&) = delete;
  GlEdgeSmoothing& operator=(const GlEdgeSmoothing&) = delete;

  /// Smooths the colour of `target` (a single-sampled framebuffer of this size) in place.
  void Apply(GLuint target, int width, int height);

 private:
  GlEdgeSmoothing() = default;
  void EnsureCopy(int width, int height);

  GLuint program_ = 0;
  GLint texelSize_ = -1;
  GLuint vao_ = 0;
  GLuint copyFbo_ = 0;
  GLuint copyTexture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
