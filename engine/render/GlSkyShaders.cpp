// The sky dome's program: gradient, sun disc, clouds and stars.
#include "engine/render/GlShaders.h"

namespace engine::gl {

// A low-poly dome around the eye, drawn after the opaque pass at the far plane so only
// uncovered pixels are shaded. The gradient is worked out per vertex; its rings crowd near the
// horizon, where the colour changes fastest. The sun disc, clouds and stars need the direction
// per pixel.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec3 vColor;
out vec3 vDirection;
void main() {
  vec3 dir = normalize(aDirection);
  // Below the horizon the sky keeps the horizon (fog) colour for a while, so fogged ground
  // cut by the far clip meets it without a seam.
  vColor = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55))
                        : mix(uHorizon, uBottom, smoothstep(0.08, 0.6, -dir.y));
  vDirection = dir;
  vec4 p = uViewProj * vec4(uCameraPos + dir, 1.0);
  gl_Position = p.xyww;
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vColor;
in vec3 vDirection;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uHorizon;
uniform float uCloudCover;
uniform vec3 uCloudColor;
uniform float uStars;
uniform sampler2D uNoise;  // tiling value noise, baked once
out vec4 fragColor;

float Hash(vec2 p) {
  return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

void main() {
  vec3 dir = normalize(vDirection);
  vec3 color = vColor;
  float toSun = max(dot(dir, -uSunDir), 0.0);
  // A wide warm glow and a small bright disc.
  color += uSunColor * (pow(toSun, 8.0) * 0.22 + pow(toSun, 180.0) * 0.35);
  color = mix(color, uSunColor * 1.6 + vec3(0.2), smoothstep(0.9988, 0.9993, toSun));

  if (dir.y > 0.0) {
    if (uStars > 0.0) {
      vec2 cell = floor(dir.xz / (dir.y + 0.4) * 180.0);
      float star = step(0.9965, Hash(cell)) * smoothstep(0.05, 0.3, dir.y);
      color += vec3(star * uStars * (0.5 + 0.5 * Hash(cell + 7.0)));
    }
    if (uCloudCover > 0.0) {
      // Clouds on a flat layer overhead: far ones crowd towards the horizon and fade into it.
      vec2 p = dir.xz / (dir.y + 0.12) * 1.6;
      float n = texture(uNoise, p * 0.125).r * 0.68 + texture(uNoise, p * 0.31 + 0.37).r * 0.32;
      float cover = smoothstep(1.0 - uCloudCover, 1.12 - uCloudCover * 0.6, n);
      cover *= smoothstep(0.0, 0.18, dir.y);
      vec3 cloud = mix(uCloudColor * 0.72, uCloudColor, smoothstep(0.2, 0.8, n));
      cloud += uSunColor * pow(toSun, 6.0) * 0.25;
      color = mix(color, mix(cloud, uHorizon, 1.0 - smoothstep(0.0, 0.35, dir.y)) , cover * 0.92);
    }
  }
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace engine::gl
