/*
 * Draws meshes, skies, full-screen quads and batches of screen vertices with OpenGL 3.3 or ES 3.0.
 * GL copies of meshes, textures and render targets are made at first use, keyed by resource id,
 * and refreshed when the resource's version changes. A frame starts with BeginFrame(), which also
 * frees released copies; each camera then calls BeginView() before its Draw() calls. Redundant GL
 * calls are skipped by tracking state in Impl, so code that changes that state directly must
 * update the tracked fields too. Each call needs the context that was current at construction.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Set once construction has fully succeeded and cleared by the destructor of the same renderer.
GlRenderer* g_active = nullptr;

// The vertex layout every mesh is uploaded in.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};
// Eight floats take 32 bytes and the colour 4 more; padding would waste memory on each vertex.
static_assert(sizeof(Vertex) == 36, "tightly packed vertices");

// Clamps before the cast, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct GlMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  // The mesh version that the buffers hold; Upload() compares it to decide whether to refill them.
  uint64_t version = 0;
  std::vector<std::pair<size_t, GLsizei>> submeshes;  // byte offset, index count
  // The allocated capacity of each buffer, which may exceed what the last fill used.
  size_t vboBytes = 0, eboBytes = 0;
};

struct GlTexture {
  GLuint id = 0;
  uint64_t version = 0;
};

struct GlTarget {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0, depthBits = 0;
  uint64_t version = 0;
};

// Records the layout in the bound vertex array, with offsets into the buffer bound to
// GL_ARRAY_BUFFER at this moment. Locations 0 to 3 must agree with the mesh vertex shader's
// inputs.
void SetupAttributes() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
}

}  // namespace

struct GlRenderer::Impl {
  bool ok = false;
  bool gles = false;
  std::unique_ptr<GlProgram> lit, unlit, sky;
  std::unordered_map<uint64_t, GlMesh> meshes;
  std::unordered_map<uint64_t, GlTexture> textures;
  std::unordered_map<uint64_t, GlTarget> targets;
  // A screen batch's vertices and indices, kept so that a steady frame allocates nothing.
  std::vector<Vertex> screenVerts;
  std::vector<uint32_t> screenIdx;
  // A core profile refuses to draw without a vertex array bound, even when no attribute is read,
  // as for the sky.
  GLuint emptyVao = 0;
  GlMesh stream;  // for quads and screen batches drawn by code
  int drawCalls = 0;
  // Starts at 1 while a new GlProgram holds 0, so a program's first use sets its view uniforms.
  unsigned long viewStamp = 1;
  SceneLighting lighting;
  Matrix4 viewProjection{1.0f};
  int screenWidth = 0, screenHeight = 0;

  // Tracked state, to skip redundant calls.
  GLuint program = 0;
  // Minus one matches no real setting, so the first call of each setter reaches GL.
  int blend = -1;
  int depthWrite = -1, depthTest = -1, cull = -1;

  // The glUniform calls act on the program in use, so this has to come before setting any uniform.
  void UseProgram(GlProgram& p) {
    if (program != p.id()) {
      glUseProgram(p.id());
      program = p.id();
    }
  }
  void SetBlend(BlendMode m) {
    int b = static_cast<int>(m);
    if (b == blend) return;
    blend = b;
    if (m == BlendMode::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    // Additive leaves the target's alpha as it was. Alpha blending accumulates coverage in it
    // instead: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (m == BlendMode::Additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  void SetDepth(bool test, bool write) {
    if (depthTest != static_cast<int>(test)) {
      depthTest = test;
      if (test)
        glEnable(GL_DEPTH_TEST);
      else
        glDisable(GL_DEPTH_TEST);
    }
    // The depth mask also governs glClear, which is why the clearing code sets it, and this field,
    // by hand.
    if (depthWrite != static_cast<int>(write)) {
      depthWrite = write;
      glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
  }
  void SetCull(bool on) {
    if (cull == static_cast<int>(on)) return;
    cull = on;
    if (on)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
  }

  // A released id does not say what kind of resource it was, so it is looked up in all three maps.
  // Called from BeginFrame(), where the context is expected to be current.
  void FreeReleased() {
    for (uint64_t id : GpuResource::TakeReleased()) {
      if (auto it = meshes.find(id); it != meshes.end()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        meshes.erase(it);
      }
      if (auto it = textures.find(id); it != textures.end()) {
        glDeleteTextures(1, &it->second.id);
        textures.erase(it);
      }
      if (auto it = targets.find(id); it != targets.end()) {
        DeleteTarget(it->second);
        targets.erase(it);
      }
    }
  }

  static void DeleteTarget(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Back to zeros, so the names cannot be deleted twice and Target() sees that it has to
    // rebuild.
    t = GlTarget();
  }

  // Leaves the mesh's vertex array bound, and the quad and screen batch draws rely on that. The
  // array is bound first because the index buffer binding is part of its state.
  static void Fill(GlMesh& g, const std::vector<Vertex>& verts, const std::vector<uint32_t>& indices) {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    size_t vb = verts.size() * sizeof(Vertex), ib = indices.size() * sizeof(uint32_t);
    // Buffers only grow. A smaller fill overwrites the front and leaves old bytes behind it, which
    // the index count keeps out of the draw. Four vertices after a fill of 100 rewrite 144 of 3600
    // bytes.
    if (vb > g.vboBytes) {
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), verts.data(), GL_DYNAMIC_DRAW);
      g.vboBytes = vb;
    } else if (vb) {
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), verts.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    if (ib > g.eboBytes) {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), indices.data(), GL_DYNAMIC_DRAW);
      g.eboBytes = ib;
    } else if (ib) {
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices.data());
    }
  }

  static void Create(GlMesh& g) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    // The attribute pointers remember the buffer bound here. Later glBufferData calls keep its
    // name, so the pointers need no second setup.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    SetupAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  }

  GlMesh& Upload(const Mesh& mesh) {
    GlMesh& g = meshes[mesh.id()];
    if (!g.vao) Create(g);
    // An unchanged mesh returns here with no vertex array bound by this call, so Draw() binds it
    // itself.
    if (g.version == mesh.version()) return g;
    g.version = mesh.version();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<Vertex> verts(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      Vertex& o = verts[i];
      std::memcpy(o.position, &v[i].x, sizeof o.position);
      // Attribute arrays may be shorter than the positions: the missing entries become an upward
      // normal, a zero uv and white.
      Vector3 nn = i < n.size() ? n[i] : Vector3(0, 1, 0);
      std::memcpy(o.normal, &nn.x, sizeof o.normal);
      Vector2 t = i < uv.size() ? uv[i] : Vector2(0);
      o.uv[0] = t.x;
      o.uv[1] = t.y;
      Color col = i < c.size() ? c[i] : Color::white;
      o.color[0] = Byte(col.r);
      o.color[1] = Byte(col.g);
      o.color[2] = Byte(col.b);
      o.color[3] = Byte(col.a);
    }
    std::vector<uint32_t> indices;
    g.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const auto& t = mesh.GetTriangles(s);
      // All submeshes share one index buffer, and the offset is in bytes: after a first submesh of
      // 6 indices the second starts at 24.
      g.submeshes.emplace_back(indices.size() * sizeof(uint32_t), static_cast<GLsizei>(t.size()));
      indices.insert(indices.end(), t.begin(), t.end());
    }
    Fill(g, verts, indices);
    return g;
  }

  // Returns the GL framebuffer for a render texture, rebuilding it when the version or size
  // differs from the stored one. It can be called in the middle of a view, when a material samples
  // a render texture, so the caller's framebuffer binding is put back at the end.
  GlTarget& Target(RenderTexture& rt) {
    GlTarget& t = targets[rt.id()];
    if (t.fbo && t.version == rt.version() && t.width == rt.width() && t.height == rt.height()) return t;
    DeleteTarget(t);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    t.version = rt.version();
    t.width = rt.width();
    t.height = rt.height();
    t.depthBits = rt.depth();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Allocates storage only; the contents are undefined until something clears or draws into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // A depth of 0 leaves the target without a depth buffer. Otherwise 24 or more asks for 24 bits
    // and anything lower for 16.
    if (t.depthBits > 0) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, t.depthBits >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, t.width,
                            t.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error(Cat("GL: the render texture '", rt.name, "' (", t.width, "x", t.height, ") cannot be drawn into"));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return t;
  }

  // Returns the GL texture to sample, uploading it when needed. Null stands for the white texture,
  // which leaves a colour it is multiplied with unchanged. A render texture gives its colour
  // attachment and may be built on the way.
  GLuint TextureId(const Texture* tex) {
    if (!tex) tex = Texture2D::whiteTexture().get();
    if (tex->IsRenderTexture()) {
      auto* rt = const_cast<RenderTexture*>(static_cast<const RenderTexture*>(tex));
      return Target(*rt).color;
    }
    auto* t2 = static_cast<const Texture2D*>(tex);
    GlTexture& g = textures[t2->id()];
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Filter and wrap modes are applied inside this block too, so a change to them takes effect
    // with the next change of version.
    if (g.version != t2->version()) {
      g.version = t2->version();
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      int w = std::max(t2->width(), 1), h = std::max(t2->height(), 1);
      // Pixel data shorter than four bytes per texel is not handed to GL, which would read past
      // its end. The texture then gets storage without defined contents, except that a single
      // texel becomes white.
      const bool whole = t2->rawData().size() >= static_cast<size_t>(w) * h * 4;
      const void* data = whole ? t2->rawData().data() : nullptr;
      static const uint8_t white[4] = {255, 255, 255, 255};
      if (!data && w * h == 1) data = white;
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
      // The card has the pixels now; a picture that is only ever drawn gives its copy back.
      if (whole && t2->dropPixelsAfterUpload) const_cast<Texture2D*>(t2)->DropPixels();
      bool mips = t2->filterMode == FilterMode::Trilinear;
      if (mips) glGenerateMipmap(GL_TEXTURE_2D);
      GLint mag = t2->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
      // A mipmap filter is chosen only when the levels were generated; without them the texture
      // would be incomplete and could not be sampled properly.
      GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
      GLint wrap = t2->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return g.id;
  }

  void BindTexture(GlProgram& p, const Texture* tex) {
    GLuint id = TextureId(tex);
    glActiveTexture(GL_TEXTURE0);
    // Binds again because TextureId() does not leave a render texture's colour bound, and building
    // one binds other things.
    glBindTexture(GL_TEXTURE_2D, id);
    glUniform1i(p.Uniform("u_tex"), 0);
  }

  // Null means the default framebuffer, the screen. The rect is cut to whole pixels, with origin
  // and size truncated separately: x = 10.6 becomes 10.
  void BindTarget(RenderTexture* target, const Rect& r) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? Target(*target).fbo : 0);
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
  }

  void SetViewUniforms(GlProgram& p, bool litProgram) {
    // Uniform values stay in a program between draws, so they are sent once per program and view.
    // Whoever changes viewProjection or lighting must raise viewStamp, or programs already used
    // keep the old values.
    if (p.viewStamp == viewStamp) return;
    p.viewStamp = viewStamp;
    glUniformMatrix4fv(p.Uniform("u_viewProj"), 1, GL_FALSE, &viewProjection[0][0]);
    if (!litProgram) return;
    const SceneLighting& l = lighting;
    glUniform3f(p.Uniform("u_ambient"), l.ambient.r, l.ambient.g, l.ambient.b);
    Vector3 d = l.hasDirectional ? l.toDirectional : Vector3(0, 1, 0);
    // Without a directional light the colour is black, so the placeholder direction adds nothing.
    Color c = l.hasDirectional ? l.directional : Color(0, 0, 0, 1);
    glUniform3f(p.Uniform("u_lightDir"), d.x, d.y, d.z);
    glUniform3f(p.Uniform("u_lightColor"), c.r, c.g, c.b);
    glUniform1i(p.Uniform("u_pointCount"), l.pointCount);
    // Zero-filled and sent at full length; u_pointCount tells the shader how many entries count.
    // The light count must not exceed kMaxPointLights, the room in these arrays.
    float pos[SceneLighting::kMaxPointLights * 3] = {}, col[SceneLighting::kMaxPointLights * 3] = {};
    for (int i = 0; i < l.pointCount; ++i) {
      pos[i * 3] = l.pointPosition[i].x;
      pos[i * 3 + 1] = l.pointPosition[i].y;
      pos[i * 3 + 2] = l.pointPosition[i].z;
      col[i * 3] = l.pointColor[i].r;
      col[i * 3 + 1] = l.pointColor[i].g;
      col[i * 3 + 2] = l.pointColor[i].b;
    }
    glUniform3fv(p.Uniform("u_pointPos"), SceneLighting::kMaxPointLights, pos);
    glUniform1fv(p.Uniform("u_pointRange"), SceneLighting::kMaxPointLights, l.pointRange);
    glUniform3fv(p.Uniform("u_pointColor"), SceneLighting::kMaxPointLights, col);
  }

  // Drawn right after the clear with depth test and writes off, so whatever follows covers it. The
  // viewport set by BindView() confines it to the camera's rect.
  void DrawSky(const Material& m, const RenderView& view) {
    GlProgram& p = *sky;
    UseProgram(p);
    SetBlend(BlendMode::Opaque);
    SetDepth(false, false);
    SetCull(false);
    // The inverse leads from clip space back to the world, from which a view direction can be
    // found for each pixel.
    Matrix4 inv = glm::inverse(view.viewProjection);
    glUniformMatrix4fv(p.Uniform("u_invViewProj"), 1, GL_FALSE, &inv[0][0]);
    glUniform3f(p.Uniform("u_camPos"), view.position.x, view.position.y, view.position.z);
    // A material that lacks one of these properties gets the given colour, so a sparse sky
    // material still draws.
    auto colorOr = [&](const char* name, Color fallback) { return m.HasProperty(name) ? m.GetColor(name) : fallback; };
    Color top = colorOr("_SkyTint", Color(0.42f, 0.64f, 0.93f));
    Color horizon = colorOr("_HorizonColor", Color(0.84f, 0.91f, 0.97f));
    Color ground = colorOr("_GroundColor", Color(0.47f, 0.44f, 0.40f));
    Color tint = colorOr("_Tint", Color::white);
    float exposure = m.HasProperty("_Exposure") ? m.GetFloat("_Exposure") : 1.0f;
    glUniform3f(p.Uniform("u_top"), top.r, top.g, top.b);
    glUniform3f(p.Uniform("u_horizon"), horizon.r, horizon.g, horizon.b);
    glUniform3f(p.Uniform("u_ground"), ground.r, ground.g, ground.b);
    // Exposure is folded into the tint, so the shader needs no uniform of its own for it.
    glUniform4f(p.Uniform("u_tint"), tint.r * exposure, tint.g * exposure, tint.b * exposure, 1);
    const Texture* tex = m.mainTexture().get();
    glUniform1i(p.Uniform("u_mode"), tex ? 1 : 0);
    glUniform1f(p.Uniform("u_rotation"), m.GetFloat("_Rotation"));
    BindTexture(p, tex);
    glBindVertexArray(emptyVao);
    // Three vertices without any buffer: the vertex shader has to place them without attributes.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
  }

  // Uniforms of one draw with a material; returns the program used.
  GlProgram& SetMaterial(const Material& m, const Texture* textureOverride, const Color& tint) {
    // Selects the program first, since all uniforms below go to the one in use. Depth is not
    // touched here and is left to the caller, while culling is set from the shader, so a caller
    // that wants it off must say so afterwards.
    const Shader& s = *m.shader();
    bool isLit = s.program() == ShaderProgram::Lit;
    GlProgram& p = isLit ? *lit : *unlit;
    UseProgram(p);
    SetViewUniforms(p, isLit);
    SetBlend(s.blend());
    SetCull(s.cullBack());
    const std::string& prop = s.textureProperty();
    // The order is the override, the material's own texture, then the global one of that name. The
    // global step is skipped for _MainTex, and if all are null BindTexture() uses white.
    const Texture* tex = textureOverride ? textureOverride : m.GetTexture(prop).get();
    if (!tex && prop != "_MainTex") tex = Shader::GetGlobalTexture(prop).get();
    BindTexture(p, tex);
    Vector2 scale = m.GetTextureScale(prop), offset = m.GetTextureOffset(prop);
    glUniform4f(p.Uniform("u_texST"), scale.x, scale.y, offset.x, offset.y);
    Color c = m.drawColor();
    c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    if (!s.alphaGlobal().empty()) {
      // The material's own value wins over the global. The factor scales alpha alone, after the
      // tint.
      float f = m.HasProperty(s.alphaGlobal()) ? m.GetFloat(s.alphaGlobal()) : Shader::GetGlobalFloat(s.alphaGlobal());
      c.a *= f;
    }
    glUniform4f(p.Uniform("u_color"), c.r, c.g, c.b, c.a);
    // Minus one lies below any alpha and marks a shader without a cutout. With a cutout, the
    // material's _Cutoff takes the place of the shader's default.
    glUniform1f(p.Uniform("u_cutoff"), s.alphaCutoff() > 0 ? (m.HasProperty("_Cutoff") ? m.GetFloat("_Cutoff") : s.alphaCutoff()) : -1.0f);
    if (isLit) glUniform1f(p.Uniform("u_emission"), s.selfIllumin() ? 0.6f : 0.0f);
    return p;
  }
};

// Each early return leaves ok false, and the drawing methods then do nothing. The static GL state
// set here is not tracked in Impl, so it has to stay as it is for the renderer's lifetime.
GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.gles = !epoxy_is_desktop_gl();
  int version = epoxy_gl_version();
  // Epoxy reports major * 10 + minor, so 33 is OpenGL 3.3 and 30 is ES 3.0.
  if ((d.gles && version < 30) || (!d.gles && version < 33)) {
    Log::Error(Cat("GL: the context offers ", d.gles ? "OpenGL ES " : "OpenGL ", version / 10, ".", version % 10,
                   "; the renderer needs OpenGL 3.3 or OpenGL ES 3.0"));
    return;
  }
  d.lit = std::make_unique<GlProgram>(GlShaderSources::kMeshVertex, GlShaderSources::kLitFragment, d.gles, "lit");
  d.unlit = std::make_unique<GlProgram>(GlShaderSources::kMeshVertex, GlShaderSources::kUnlitFragment, d.gles, "unlit");
  d.sky = std::make_unique<GlProgram>(GlShaderSources::kSkyVertex, GlShaderSources::kSkyFragment, d.gles, "sky");
  if (!d.lit->ok() || !d.unlit->ok() || !d.sky->ok()) return;
  glGenVertexArrays(1, &d.emptyVao);
  Impl::Create(d.stream);
  // Front faces run clockwise on screen in the left-handed world (see Mesh.h).
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  // Less-or-equal lets a later draw of the same surface pass at equal depth.
  glDepthFunc(GL_LEQUAL);
  d.ok = true;
  // Switched on only now, when there is a renderer that will collect the released ids in
  // BeginFrame().
  GpuResource::SetTracking(true);
  g_active = this;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* ver = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  Log::Info(Cat("GL: ", ver ? ver : "?", " on ", renderer ? renderer : "?"));
}

// The context must still be current here, and until the members are gone as well: the GlProgram
// objects delete their GL programs after this body has run.
GlRenderer::~GlRenderer() {
  Impl& d = *impl_;
  // A renderer that never became active leaves the tracking alone.
  if (g_active == this) {
    g_active = nullptr;
    GpuResource::SetTracking(false);
  }
  // The stream buffers and the empty vertex array are created only after the last check that can
  // fail.
  if (!d.ok) return;
  for (auto& [id, m] : d.meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [id, t] : d.textures) glDeleteTextures(1, &t.id);
  for (auto& [id, t] : d.targets) Impl::DeleteTarget(t);
  glDeleteVertexArrays(1, &d.stream.vao);
  glDeleteBuffers(1, &d.stream.vbo);
  glDeleteBuffers(1, &d.stream.ebo);
  glDeleteVertexArrays(1, &d.emptyVao);
}

GlRenderer* GlRenderer::Active() { return g_active; }
bool GlRenderer::ok() const { return impl_->ok; }
bool GlRenderer::gles() const { return impl_->gles; }
int GlRenderer::drawCalls() const { return impl_->drawCalls; }

void GlRenderer::BeginFrame(int screenWidth, int screenHeight) {
  Impl& d = *impl_;
  if (!d.ok) return;
  d.FreeReleased();
  d.drawCalls = 0;
  d.screenWidth = screenWidth;
  d.screenHeight = screenHeight;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  // Scissor and depth mask both limit glClear, so a leftover from the previous frame would keep
  // parts of the screen or the depth uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  d.depthWrite = 1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::BindView(const RenderView& view) {
  Impl& d = *impl_;
  if (!d.ok) return;
  d.BindTarget(view.target, view.pixelRect);
  d.viewProjection = view.viewProjection;
  // Makes each program take the new matrix at its next draw.
  ++d.viewStamp;
}

void GlRenderer::BeginView(const RenderView& view, CameraClearFlags clear, const Color& bg, const Material* sky,
                           const SceneLighting& lighting) {
  Impl& d = *impl_;
  if (!d.ok) return;
  // Stored along with the raised stamp, so the lit program picks up lighting and matrix together.
  d.lighting = lighting;
  BindView(view);
  const Rect& r = view.pixelRect;
  // The viewport does not limit glClear. Without the scissor, a camera with a partial rect would
  // wipe the whole target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
            static_cast<GLsizei>(r.height));
  glDepthMask(GL_TRUE);
  d.depthWrite = 1;
  // Skybox without a material that uses a sky shader still clears to the background colour. With
  // Nothing, neither branch below runs and the earlier picture stays.
  bool drawSky = clear == CameraClearFlags::Skybox && sky && sky->shader()->program() == ShaderProgram::Sky;
  if (clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor) {
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (clear == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  if (drawSky) d.DrawSky(*sky, view);
}

void GlRenderer::Draw(const DrawItem& item, const RenderView& view) {
  Impl& d = *impl_;
  if (!d.ok || !item.mesh || !item.material) return;
  (void)view;
  GlMesh& g = d.Upload(*item.mesh);
  // A submesh index outside the mesh draws nothing. The check follows Upload(), which fills the
  // list it reads.
  if (item.submesh < 0 || item.submesh >= static_cast<int>(g.submeshes.size())) return;
  auto [offset, count] = g.submeshes[static_cast<size_t>(item.submesh)];
  if (count == 0) return;
  const Shader& s = *item.material->shader();
  GlProgram& p = d.SetMaterial(*item.material, item.texture, item.tint);
  d.SetDepth(true, s.zWrite());
  glUniformMatrix4fv(p.Uniform("u_model"), 1, GL_FALSE, &item.model[0][0]);
  if (s.program() == ShaderProgram::Lit) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a model scaled by (2,
    // 1, 1) scales normals by (0.5, 1, 1). The model must be invertible for this.
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.Uniform("u_normalMatrix"), 1, GL_FALSE, &normal[0][0]);
  }
  glBindVertexArray(g.vao);
  // With an index buffer bound, the last argument is a byte offset into it, not an address.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
  ++d.drawCalls;
}

// Fills a view's rect, or the whole screen when the view is null, with one quad. The screen size
// is the one given to BeginFrame().
void GlRenderer::DrawScreenQuad(const Material& material, const std::array<Vector2, 4>& uv, const RenderView* view) {
  Impl& d = *impl_;
  if (!d.ok) return;
  if (view) {
    d.BindTarget(view->target, view->pixelRect);
  } else {
    d.BindTarget(nullptr, Rect{0, 0, static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)});
  }
  Matrix4 saved = d.viewProjection;
  d.viewProjection = Matrix4(1.0f);  // positions are clip space already
  // Raised so that SetMaterial() sends the identity even if this program has already been used for
  // the view; raised again at the end so that later draws get the saved matrix back.
  ++d.viewStamp;
  GlProgram& p = d.SetMaterial(material, nullptr, Color::white);
  d.SetDepth(false, false);
  // After SetMaterial(), which sets culling from the shader.
  d.SetCull(false);
  Matrix4 identity(1.0f);
  glUniformMatrix4fv(p.Uniform("u_model"), 1, GL_FALSE, &identity[0][0]);
  glm::mat3 n(1.0f);
  glUniformMatrix3fv(p.Uniform("u_normalMatrix"), 1, GL_FALSE, &n[0][0]);
  // Bottom left, top left, top right, bottom right; the caller's uv array must follow the same
  // order.
  const Vector2 corner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  std::vector<Vertex> verts(4);
  for (int i = 0; i < 4; ++i) {
    verts[i] = Vertex{{corner[i].x, corner[i].y, 0}, {0, 0, -1}, {uv[i].x, uv[i].y}, {255, 255, 255, 255}};
  }
  std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
  Impl::Fill(d.stream, verts, idx);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  ++d.drawCalls;
  d.viewProjection = saved;
  ++d.viewStamp;
}

// Draws a batch given in screen pixels with the unlit program, bypassing SetMaterial(). Therefore
// it has to set each of that program's uniforms itself, or values from the last material would
// remain.
void GlRenderer::DrawScreen(const ScreenBatch& batch, int screenWidth, int screenHeight) {
  Impl& d = *impl_;
  if (!d.ok || batch.indices.empty() || screenWidth <= 0 || screenHeight <= 0) return;
  d.BindTarget(nullptr, Rect{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
  GlProgram& p = *d.unlit;
  d.UseProgram(p);
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // Swapping bottom and top flips the y axis: with a top-left origin, y = 0 maps to the upper edge
  // and y = h to the lower.
  Matrix4 proj = batch.topLeftOrigin ? glm::ortho(0.0f, w, h, 0.0f, -1.0f, 1.0f) : glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
  glUniformMatrix4fv(p.Uniform("u_viewProj"), 1, GL_FALSE, &proj[0][0]);
  // The renderer's stamp starts at 1 and only rises, so 0 forces the view matrix to be sent again.
  p.viewStamp = 0;  // the next draw of a camera sets its own
  Matrix4 identity(1.0f);
  glUniformMatrix4fv(p.Uniform("u_model"), 1, GL_FALSE, &identity[0][0]);
  glUniform4f(p.Uniform("u_texST"), 1, 1, 0, 0);
  glUniform4f(p.Uniform("u_color"), 1, 1, 1, 1);
  glUniform1f(p.Uniform("u_cutoff"), -1.0f);
  d.BindTexture(p, batch.texture);
  d.SetBlend(batch.additive ? BlendMode::Additive : BlendMode::Alpha);
  d.SetDepth(false, false);
  d.SetCull(false);
  // A clip without width or height means no clipping, not an empty area.
  bool clip = batch.clip.width > 0 && batch.clip.height > 0;
  if (clip) {
    // glScissor counts from the bottom. On a screen 750 high, a clip at y = 100 with height 50
    // starts at 750 - 150 = 600.
    float y = batch.topLeftOrigin ? h - (batch.clip.y + batch.clip.height) : batch.clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(y), static_cast<GLsizei>(batch.clip.width),
              static_cast<GLsizei>(batch.clip.height));
  }
  std::vector<Vertex>& verts = d.screenVerts;
  // Resizing keeps the capacity from earlier batches, and so does the clear of the indices below.
  verts.resize(batch.vertices.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const ScreenVertex& s = batch.vertices[i];
    verts[i] = Vertex{{s.position.x, s.position.y, 0},
                      {0, 0, -1},
                      {s.uv.x, s.uv.y},
                      {Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)}};
  }
  std::vector<uint32_t>& idx = d.screenIdx;
  // Indices beyond the vertices are dropped, since GL would fetch outside the batch's data. The
  // draw therefore uses the filtered count, not the batch's.
  idx.clear();
  for (uint32_t i : batch.indices)
    if (i < verts.size()) idx.push_back(i);
  Impl::Fill(d.stream, verts, idx);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
  ++d.drawCalls;
  if (clip) glDisable(GL_SCISSOR_TEST);
}

// The buffer must hold width * height * 4 bytes. Rows arrive bottom first, as GL stores them, and
// null as the source reads the screen's framebuffer.
bool GlRenderer::ReadPixels(RenderTexture* source, int x, int y, int width, int height, uint8_t* rgba) {
  Impl& d = *impl_;
  if (!d.ok || width <= 0 || height <= 0) return false;
  // Empties GL's queue of older errors, so that the check at the end speaks for this read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, source ? d.Target(*source).fbo : 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Restored before the result is checked, so a failed read also leaves the caller's framebuffer
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
