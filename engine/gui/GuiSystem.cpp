/*
 * Runs one Dear ImGui frame for each GUI pass: it feeds in screen size, time and pointer, opens a
 * single full-screen window, calls OnGUI on the behaviours in order and turns ImGui's output into
 * the engine's draw list. While the behaviours run, g_current points to this system, which is how
 * the GUI functions reach it. TextureId hands out ids during the pass and TextureFor resolves them
 * during conversion, so textures_ must stay untouched in between. Each system has its own ImGui
 * context, but all share one font atlas.
 */
#include "engine/gui/GuiSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/GUIBehaviour.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "engine/ui/draw/UiDrawer.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The font atlas texture's id; pictures passed to the GUI get ids 1, 2, ... per pass.
void* const kFontTexture = reinterpret_cast<void*>(static_cast<intptr_t>(-1));

struct SharedFonts {
  ImFontAtlas atlas;
  std::vector<unsigned char> data;
  UiTexture texture;
};

SharedFonts& Fonts() {
  // Built once for the process and shared by every world's context; never freed, as contexts
  // may outlive any static destructor order.
  static SharedFonts* fonts = [] {
    auto* f = new SharedFonts;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    f->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ImFontConfig cfg;
    // The vector owns the font bytes; otherwise the atlas would try to free them itself.
    cfg.FontDataOwnedByAtlas = false;
    if (f->data.empty() || !f->atlas.AddFontFromMemoryTTF(f->data.data(), static_cast<int>(f->data.size()), 32.0f, &cfg)) {
      Log::Warning("[gui] DejaVu Sans not found; the GUI uses ImGui's built-in font");
      f->atlas.AddFontDefault();
    }
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    f->atlas.GetTexDataAsRGBA32(&px, &w, &h);
    auto image = UiImage::Make(w, h);
    f->texture = image;
    auto& dst = image->MutablePixels();
    std::copy(px, px + static_cast<size_t>(w) * h * 4, dst.begin());
    // ImGui marks its text and plain shapes with this id, and TextureFor leads it back to the
    // atlas picture.
    f->atlas.TexID = kFontTexture;
    return f;
  }();
  return *fonts;
}

GuiSystem* g_current = nullptr;

}  // namespace

GuiSystem::GuiSystem() {
  ImGuiContext* prev = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext(&Fonts().atlas);
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::GetStyle().WindowBorderSize = 0;
  ImGui::GetStyle().WindowPadding = ImVec2(0, 0);
  // Gives the caller its context back; when there was none, the new one stays current.
  ImGui::SetCurrentContext(prev ? prev : context_);
  skin = GUISkin::Default();
  // ImGui finds the window under the pointer from the previous frame's windows: an empty first
  // pass makes the GUI's window, so the very first press lands.
  RunPass(false);
}

GuiSystem::~GuiSystem() {
  if (g_current == this) g_current = nullptr;
  ImGuiContext* prev = ImGui::GetCurrentContext();
  ImGui::DestroyContext(context_);
  if (prev && prev != context_) ImGui::SetCurrentContext(prev);
}

GuiSystem* GuiSystem::Current() { return g_current; }

void* GuiSystem::TextureId(const UiTexture& texture) {
  // A texture already used in this pass keeps its id. The id is the index plus one, so the first
  // picture gets 1.
  for (size_t i = 0; i < textures_.size(); ++i)
    if (textures_[i] == texture) return reinterpret_cast<void*>(static_cast<intptr_t>(i + 1));
  textures_.push_back(texture);
  return reinterpret_cast<void*>(static_cast<intptr_t>(textures_.size()));
}

const UiTexture* GuiSystem::TextureFor(void* id) const {
  if (id == kFontTexture) return &Fonts().texture;
  auto i = reinterpret_cast<intptr_t>(id);
  if (i >= 1 && static_cast<size_t>(i) <= textures_.size()) return &textures_[i - 1];
  return nullptr;
}

// Font sizes, rounding and fixed sizes follow the vertical scale alone; a matrix with unequal
// scales stretches rectangles but not these.
float GuiSystem::Scale() const { return matrix[1][1]; }

// Maps two opposite corners and sorts them, so a negative scale still gives a positive size: x
// from 10 to 30 at scale -1 becomes x -30 with width 20.
Rect GuiSystem::Transform(Rect r) const {
  Vector4 a = matrix * Vector4(r.x, r.y, 0, 1);
  Vector4 b = matrix * Vector4(r.xMax(), r.yMax(), 0, 1);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void GuiSystem::Render() { RunPass(true); }

void GuiSystem::RunPass(bool callBehaviours) {
  ImGuiContext* prev = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  Vector2 screen = UiSystem::ScreenPixels();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // ImGui requires a time step above zero, which a first or stalled frame may not have.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  Vector2 m = Input::mousePosition();
  // The input's y counts up from the bottom and ImGui's down from the top: on a screen 1080 high,
  // 100 becomes 980.
  io.MousePos = ImVec2(m.x, screen.y - m.y);
  io.MouseDown[0] = Input::GetMouseButton(0);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##gui", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  textures_.clear();

  // Gathered before any is called and held by Ref, since one OnGUI may destroy or disable another
  // behaviour; the loop below checks each again.
  std::vector<Ref<GUIBehaviour>> behaviours;
  if (callBehaviours && World::Current())
    for (GUIBehaviour* b : Object::FindObjectsOfType<GUIBehaviour>())
      if (b->isActiveAndEnabled()) behaviours.push_back(Ref<GUIBehaviour>(b));
  // Stable, so behaviours of equal order keep the sequence in which they were found.
  std::stable_sort(behaviours.begin(), behaviours.end(), [](const Ref<GUIBehaviour>& a, const Ref<GUIBehaviour>& b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  g_current = this;
  for (auto& ref : behaviours) {
    GUIBehaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    // Every behaviour's pass starts from the defaults.
    color = Color::white;
    matrix = Matrix4(1.0f);
    skin = GUISkin::Default();
    controlId_ = 0;
    // Control numbers restart at 0 for each behaviour; the instance id on ImGui's stack keeps
    // equal numbers of two behaviours apart.
    ImGui::PushID(static_cast<int>(b->GetInstanceID()));
    b->OnGUI();
    ImGui::PopID();
  }
  g_current = nullptr;
  ImGui::End();
  ImGui::Render();
  // The constructor's pass only sets up the window: it is neither counted nor drawn.
  if (!callBehaviours) {
    ImGui::SetCurrentContext(prev ? prev : context_);
    return;
  }
  ++passes_;
  bool drawing = Graphics::Available();
  // Without graphics the conversion is done only if the draw list is to be kept.
  if (keepDrawList_ || drawing) ConvertDrawData();
  if (drawing) World::Get().GetSystem<UiDrawer>().Draw(drawList_);
  ImGui::SetCurrentContext(prev ? prev : context_);
}

void GuiSystem::ConvertDrawData() {
  drawList_.Reset(UiDrawList::Space::GuiPixels, {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y});
  ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  std::vector<UiVertex> verts;
  std::vector<uint32_t> idx;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      const UiTexture* tex = TextureFor(cmd.TextureId);
      verts.clear();
      idx.clear();
      for (unsigned int i = 0; i < cmd.ElemCount; ++i) {
        // Indices count from the command's own vertex offset. Each one is expanded into a vertex
        // of its own, so a rectangle of 4 vertices and 6 indices becomes 6 vertices numbered 0 to
        // 5.
        const ImDrawVert& v = list->VtxBuffer[cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + i]];
        // Red sits in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
        Color c((v.col & 0xFF) / 255.0f, ((v.col >> 8) & 0xFF) / 255.0f, ((v.col >> 16) & 0xFF) / 255.0f,
                ((v.col >> 24) & 0xFF) / 255.0f);
        verts.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, c});
        idx.push_back(i);
      }
      // ImGui gives the clip as two corners; the subtraction turns the second into a width and
      // height.
      drawList_.SetClip({cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z - cmd.ClipRect.x, cmd.ClipRect.w - cmd.ClipRect.y});
      drawList_.AddTriangles(tex ? *tex : UiTexture(), verts, idx);
    }
  }
  drawList_.ClearClip();
}

}  // namespace engine
