/*
 * Holds GLSL sources as strings and turns a vertex and fragment pair into a linked program. A
 * build compiles both stages with the same defines spliced in, links them, and reports a failure
 * as text in the caller's string. Attribute locations and uniform names in the sources are a
 * contract with the code that fills the vertex arrays and sets the uniforms; the mesh program's
 * locations 0 to 3 match the layout MeshResource records. Building needs a current GL context.
 */
#include "engine/render/GlShaders.h"

#include <vector>

namespace engine::gl {

// Modes of the mesh program, matching GlRenderer's ShaderKind mapping.
//   0 lit, 1 unlit, 2 vertex colour, 3 emissive, 4 additive, 5 lit transparent
// Faces shade flat: the sun and sky light is worked out per vertex from the face normal and
// not interpolated, which keeps llvmpipe's per-pixel work to a texture fetch or two. Only the
// sun's shadow is looked up per pixel, and only on faces the sun reaches.
// Each instance brings its own model matrix (locations 4 to 7), so identical objects share one
// draw call.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vWorld;
flat out vec3 vNormal;
flat out vec3 vAmbient;
flat out vec3 vSun;
out vec2 vUv;
out vec4 vColor;

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  // The inverse transpose up to a scale (normalised away): the cofactors, three cross products,
  // so stretched objects keep square faces lit; a mirrored model flips them back outwards.
  vec3 c0 = aModel[0].xyz, c1 = aModel[1].xyz, c2 = aModel[2].xyz;
  vec3 n = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal;
  if (dot(c0, cross(c1, c2)) < 0.0) n = -n;
  n = dot(n, n) > 1e-12 ? normalize(n) : vec3(0.0, 1.0, 0.0);
  vNormal = n;
  // Hemisphere ambient: sky colour on faces turned up, ground bounce on faces turned down.
  vAmbient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vSun = uSunColor * max(dot(n, -uSunDir), 0.0);
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// The decal goes on before lighting, so it is lit like the surface. Unlit mode 1 matches no branch
// and keeps the base colour. Point lights fall off with the square of the remaining range, a
// quarter at half range, and the facing term stops at 0.25 so faces turned away still catch some.
// The arrays cap uPointCount at 4 and uShadowCount at 2. With two cascades, x = 0.5 in cascade 1
// lands at (0.5 + 1) / 2 = 0.75 of the atlas. Fog takes additive colour to black, since mixing in
// the fog colour would add it to the background.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
flat in vec3 vNormal;
flat in vec3 vAmbient;
flat in vec3 vSun;
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uHasMainTex;
uniform sampler2D uMainTex;
uniform vec4 uMainST;
uniform sampler2D uDecalTex;
uniform vec4 uDecalST;
uniform int uHasDecal;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

// SHADOWS is 0 (none) or 1; each is its own program, so the cheaper one carries none of the
// other's work.
#if SHADOWS > 0
uniform int uShadowCount;
uniform mat4 uShadowVP[2];
uniform float uShadowTexel[2];
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowSplit;    // view depth where each cascade ends
uniform vec2 uShadowTexelUv;  // one texel in atlas coordinates

// One bilinear compare is a 2 x 2 filter, still stepped where an edge runs across the texels;
// four of them most of a texel apart give an edge about three texels wide, without stair steps.
float Pcf(vec3 c) {
  vec2 d = uShadowTexelUv * 0.75;
  float s = texture(uShadowMap, vec3(c.xy + vec2(-d.x, -d.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(d.x, -d.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(-d.x, d.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(d.x, d.y), c.z));
  return s * 0.25;
}

// Worked out per pixel only where a shadow can fall, rather than interpolated everywhere. The
// point is pushed off its surface by a texel and a half along the normal: enough against acne,
// too little to lift shadows off their casters.
vec3 ShadowCoord(int i) {
  vec4 p = uShadowVP[i] * vec4(vWorld + vNormal * (uShadowTexel[i] * 1.5), 1.0);
  vec3 c = p.xyz * 0.5 + 0.5;
  c.x = (c.x + float(i)) / float(uShadowCount);  // the cascades sit side by side
  return c;
}

float SunVisibility() {
  float depth = dot(vWorld - uCameraPos, uCameraForward);
  float end = uShadowCount > 1 ? uShadowSplit.y : uShadowSplit.x;
  if (depth >= end) return 1.0;
  float lit = Pcf(ShadowCoord(depth < uShadowSplit.x ? 0 : 1));
  // Shadows fade out over the last tenth of their reach instead of stopping at a line.
  return mix(lit, 1.0, smoothstep(end * 0.9, end, depth));
}
#endif

void main() {
  vec4 base = uColor;
  if (uHasMainTex == 1) base *= texture(uMainTex, vUv * uMainST.xy + uMainST.zw);
  if (uHasDecal == 1) {
    vec4 decal = texture(uDecalTex, vUv * uDecalST.xy + uDecalST.zw);
    base.rgb = mix(base.rgb, decal.rgb, decal.a);
  }
  vec3 color = base.rgb;
  float alpha = base.a;
  if (uMode == 0 || uMode == 5) {
    vec3 light = vAmbient;
#if SHADOWS > 0
    if (dot(vSun, vSun) > 0.0) light += vSun * SunVisibility();
#else
    light += vSun;
#endif
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPos[i] - vWorld;
      float dist = length(d);
      float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
      light += uPointColor[i] * fall * fall * max(dot(vNormal, d / max(dist, 1e-4)), 0.25);
    }
    color = base.rgb * light + uEmission;
    if (uMode == 0) alpha = 1.0;
  } else if (uMode == 2) {
    color = base.rgb * vColor.rgb;
    alpha = base.a * vColor.a;
  } else if (uMode == 3 || uMode == 4) {
    color = base.rgb + uEmission;
  }
  if (uFogOn == 1) {
    // Per pixel: faces of a big ground plane span the whole fog range.
    float f = clamp((length(vWorld - uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    if (uMode == 3) f *= f;  // glowing things stay visible further out
    if (uMode == 4) color *= 1.0 - f; else color = mix(color, uFogColor, f);
  }
  fragColor = vec4(color, alpha);
}
)";

// Depth only, from the sun: the shadow casters of one cascade.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

// Depth is written without any shader output, so the body stays empty.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Positions arrive already in world space: there is no model matrix, and vWorld is the input
// unchanged for the fog distance. Locations 1 and 2 mean uv and colour here, unlike in the mesh
// program, so the two cannot share a vertex array layout.
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Fog lowers alpha instead of mixing in a fog colour, so it shows only when the draw blends by
// source alpha. With a fog range of 100 to 300, a fragment 200 away keeps half its alpha. The 1e-3
// floor avoids a division by zero when both ends of the range are equal.
const char* const kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec3 uCameraPos;
uniform int uFogOn;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 c = vColor * texture(uTex, vUv);
  if (uFogOn == 1) {
    float f = clamp((length(vWorld - uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    c.a *= 1.0 - f;
  }
  fragColor = c;
}
)";

// Maps positions in the units of uScreen to clip space with y pointing up. For a uScreen of 800 x
// 600, (0, 0) is the lower left corner at (-1, -1) and (400, 300) is the centre at (0, 0). uScreen
// must not be zero in either direction.
const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture multiplies the vertex colour, so a plain white texture leaves flat-coloured shapes
// as they are.
const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// Indices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), hence corners at (-1, -1), (3, -1) and
// (-1, 3). The part inside the screen has uv from 0 to 1. Draw exactly three vertices; the core
// profile still wants a vertex array bound, even an empty one.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// gl_FragCoord sits at pixel centres, so 0.5 truncates to texel 0 and nothing is filtered or
// scaled. The frame texture must cover every pixel drawn, as a fetch outside it is undefined.
// uFrame needs no setup for unit 0, because sampler uniforms start at zero after linking.
const char* const kPresentFragment = R"(#version 330 core
uniform sampler2D uFrame;
out vec4 fragColor;
void main() { fragColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0); }
)";

namespace {

// Shaders and programs report their logs through parallel entry points.
template <typename GetParameter, typename GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating zero and is 0 when there is no log. Keeping at least one
  // zeroed byte makes the returned text an empty string in that case.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

// Returns a shader the caller must delete, or 0 with the log in `error` and nothing left behind.
// `error` is untouched on success.
GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
  std::string text = source;
  // #version has to come before everything but comments and blank space, so the defines go in
  // after the first line break. This relies on each source having #version as its first line; a
  // source without a line break gets no defines.
  const std::size_t lineEnd = text.find('\n');
  if (!defines.empty() && lineEnd != std::string::npos) text.insert(lineEnd + 1, defines);
  // Taken after the insert, which may move the string's memory. GL copies the text in
  // glShaderSource, so the string need not outlive this function.
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // The log goes away with the shader, so it is read before the delete.
  error = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The caller owns the returned program. On each failure path the objects made so far are deleted,
// so a failed build can simply be tried again.
GLuint BuildProgram(const char* vertex, const char* fragment, const char* name, std::string& error,
                    const std::string& defines) {
  // Kept apart from `error` so the program's name and the stage can be put in front of the log.
  std::string stageError;
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, stageError);
  if (!vs) {
    error = std::string(name) + " vertex shader: " + stageError;
    return 0;
  }
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, stageError);
  if (!fs) {
    // The vertex stage did compile, and no program holds it yet, so it has to be freed here.
    glDeleteShader(vs);
    error = std::string(name) + " fragment shader: " + stageError;
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it when the program goes. Doing this
  // before the link check covers success and failure alike.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  // Read before glDeleteProgram, which discards the log with the program.
  error = std::string(name) + " link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

}  // namespace engine::gl
