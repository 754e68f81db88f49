// The sky dome's program: gradient, sun glow and clouds per vertex of a finely cut dome, the sun
// disc and the stars per pixel (llvmpipe pays for every sky pixel, so they stay cheap).
#include "engine/render/GlShaders.h"

namespace engine::gl {

// A dome around the eye, drawn after the opaque pass at the far plane so only uncovered pixels
// are shaded. Its rings crowd near the horizon, where the colour changes fastest. Clouds are
// soft blobs of two octaves of baked noise on a flat layer overhead, sampled at the vertices:
// low-poly clouds for a low-poly world.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uCloudCover;
uniform vec3 uCloudColor;
uniform sampler2D uNoise;  // tiling value noise, baked once
out vec3 vColor;
out vec3 vDirection;
void main() {
  vec3 dir = normalize(aDirection);
  // Below the horizon the sky keeps the horizon (fog) colour for a while, so fogged ground
  // cut by the far clip meets it without a seam.
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55))
                        : mix(uHorizon, uBottom, smoothstep(0.08, 0.6, -dir.y));
  float toSun = max(dot(dir, -uSunDir), 0.0);
  c += uSunColor * pow(toSun, 8.0) * 0.22;
  if (dir.y > 0.0 && uCloudCover > 0.0) {
    // Far clouds crowd towards the horizon and fade into it.
    vec2 p = dir.xz / (dir.y + 0.12) * 1.6;
    float n = textureLod(uNoise, p * 0.125, 0.0).r * 0.68 +
              textureLod(uNoise, p * 0.31 + 0.37, 0.0).r * 0.32;
    float cover = smoothstep(1.0 - uCloudCover, 1.12 - uCloudCover * 0.6, n);
    cover *= smoothstep(0.0, 0.18, dir.y);
    vec3 cloud = mix(uCloudColor * 0.72, uCloudColor, smoothstep(0.2, 0.8, n));
    cloud += uSunColor * toSun * toSun * 0.2;
    c = mix(c, mix(cloud, uHorizon, 1.0 - smoothstep(0.0, 0.35, dir.y)), cover * 0.92);
  }
  vColor = c;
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
uniform float uStars;
out vec4 fragColor;

float Hash(vec2 p) {
  return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

void main() {
  vec3 color = vColor;
  vec3 dir = normalize(vDirection);
  float toSun = dot(dir, -uSunDir);
  if (toSun > 0.97) {  // the small bright disc and its halo
    color += uSunColor * pow(toSun, 180.0) * 0.35;
    color = mix(color, uSunColor * 1.6 + vec3(0.2), smoothstep(0.9988, 0.9993, toSun));
  }
  if (uStars > 0.0 && dir.y > 0.05) {
    vec2 cell = floor(dir.xz / (dir.y + 0.4) * 180.0);
    float star = step(0.9965, Hash(cell)) * smoothstep(0.05, 0.3, dir.y);
    color += vec3(star * uStars * (0.5 + 0.5 * Hash(cell + 7.0)));
  }
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace engine::gl
