/*
 * Shader bodies that pair up by their varyings: kMeshVertex feeds kLitFragment or kUnlitFragment,
 * and kSkyVertex feeds kSkyFragment, so an in or out renamed on one side must change on the other.
 * The sky triangle reads no vertex attributes: gl_VertexID 0, 1 and 2 give the corners (-1,-1),
 * (3,-1) and (-1,3). In the lit shader a point light's fade is squared, so at half its range the
 * factor is 0.25.
 */
#include "engine/render/GlShaderSources.h"

namespace engine::GlShaderSources {

// u_texST scales by xy, then offsets by zw: uv 0.5 with scale 2 and offset 0.1 gives 1.1. v_normal
// leaves here unnormalized; kLitFragment normalizes it after interpolation.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_texST;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * u_texST.xy + u_texST.zw;
  v_color = a_color;
  gl_Position = u_viewProj * world;
}
)";

// Lambert diffuse from one directional light and up to four point lights, over the ambient.
const char* const kLitFragment = R"(
uniform sampler2D u_tex;
uniform vec4 u_color;
uniform float u_cutoff;
uniform vec3 u_ambient;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform int u_pointCount;
uniform vec3 u_pointPos[4];
uniform float u_pointRange[4];
uniform vec3 u_pointColor[4];
uniform float u_emission;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
  vec4 albedo = texture(u_tex, v_uv) * u_color * v_color;
  if (albedo.a < u_cutoff) discard;
  vec3 n = normalize(v_normal);
  vec3 light = u_ambient + u_lightColor * max(dot(n, u_lightDir), 0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= u_pointCount) break;
    vec3 d = u_pointPos[i] - v_world;
    float dist = length(d);
    float fade = clamp(1.0 - dist / u_pointRange[i], 0.0, 1.0);
    light += u_pointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fade * fade;
  }
  o_color = vec4(albedo.rgb * (light + vec3(u_emission)), albedo.a);
}
)";

// Leaves v_world and v_normal unread. The cutoff test is strict, so alpha equal to u_cutoff is
// kept.
const char* const kUnlitFragment = R"(
uniform sampler2D u_tex;
uniform vec4 u_color;
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
  vec4 c = texture(u_tex, v_uv) * u_color * v_color;
  if (c.a < u_cutoff) discard;
  o_color = c;
}
)";

// One triangle that covers the screen; the fragment shader works out the view direction.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Unprojects the pixel at depth 1 and subtracts the camera position to get its view direction.
// Mode 1 turns that about y by u_rotation degrees and looks it up as longitude and latitude:
// unrotated +z lands on uv (0.5, 0.5), straight up on v = 1. The clamp keeps rounding from pushing
// asin out of its domain. Other modes blend from the horizon; -dir.y keeps pow's base positive
// below it.
const char* const kSkyFragment = R"(
uniform mat4 u_invViewProj;
uniform vec3 u_camPos;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform int u_mode;
uniform sampler2D u_tex;
uniform float u_rotation;
uniform vec4 u_tint;
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;
void main() {
  vec4 p = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w - u_camPos);
  vec3 c;
  if (u_mode == 1) {
    float r = radians(u_rotation);
    float cs = cos(r);
    float sn = sin(r);
    vec3 d = vec3(cs * dir.x - sn * dir.z, dir.y, sn * dir.x + cs * dir.z);
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5);
    c = texture(u_tex, uv).rgb;
  } else if (dir.y >= 0.0) {
    c = mix(u_horizon, u_top, pow(dir.y, 0.6));
  } else {
    c = mix(u_horizon, u_ground, pow(-dir.y, 0.4));
  }
  o_color = vec4(c * u_tint.rgb, 1.0);
}
)";

}  // namespace engine::GlShaderSources
