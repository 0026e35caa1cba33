/*
 * Draws immediate-mode controls into the current Dear ImGui window and reads presses through
 * ImGui's invisible buttons. A control asks for the GuiSystem of the running pass, maps its
 * rectangle to screen pixels with Transform and draws there, tinted by the pass's colour. Text
 * controls and the slider take their style from the pass's skin when none is given. Colour, matrix
 * and skin live in the GuiSystem, which resets them for each behaviour, so a change reaches only
 * what is called later in the same OnGUI.
 */
#include "engine/gui/GUI.h"

#include <imgui.h>

#include <algorithm>

#include "engine/gui/GuiSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 16;

// Clamping comes first so that a channel above 1 cannot spill into its neighbour's bits. Adding
// 0.5 rounds: a channel of 0.5 gives 127.5 + 0.5 = 128.
ImU32 Col(Color c) {
  auto b = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

Color Mul(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

// The rectangle a style draws in: its fixed sizes (scaled) replace the given ones, centred.
Rect Fixed(Rect t, const GUIStyle& st, float scale) {
  if (st.fixedWidth > 0) {
    float w = st.fixedWidth * scale;
    t.x += (t.width - w) / 2;
    t.width = w;
  }
  // A track 12 high in a rectangle 40 high, at scale 1, moves down by (40 - 12) / 2 = 14 pixels.
  if (st.fixedHeight > 0) {
    float h = st.fixedHeight * scale;
    t.y += (t.height - h) / 2;
    t.height = h;
  }
  return t;
}

void DrawBackground(GuiSystem& s, Rect t, const GUIStyle& st) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // A picture takes precedence over the fill and is tinted by the GUI colour alone, without
  // st.fill.
  if (st.background) {
    const Rect& uv = st.backgroundUv;
    dl->AddImage(s.TextureId(st.background), ImVec2(t.x, t.y), ImVec2(t.xMax(), t.yMax()), ImVec2(uv.x, uv.y),
                 ImVec2(uv.xMax(), uv.yMax()), Col(s.color));
  } else if (st.fill.a > 0) {
    dl->AddRectFilled(ImVec2(t.x, t.y), ImVec2(t.xMax(), t.yMax()), Col(Mul(st.fill, s.color)), st.rounding * s.Scale());
  }
}

void DrawText(GuiSystem& s, Rect t, const std::string& text, const GUIStyle& st) {
  if (text.empty()) return;
  ImFont* font = ImGui::GetFont();
  float size = (st.fontSize > 0 ? st.fontSize : kDefaultFontSize) * s.Scale();
  // Zero tells ImGui not to wrap. Measuring and drawing must get the same width, or the alignment
  // below would be off.
  float wrap = st.wordWrap ? t.width : 0;
  ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, wrap, text.c_str());
  // Reads the anchor as row * 3 + column: value 4 gives column 1 and row 1, centred both ways.
  int a = static_cast<int>(st.alignment);
  int col = a % 3, row = a / 3;
  float x = col == 0 ? t.x : col == 1 ? t.x + (t.width - ts.x) / 2 : t.xMax() - ts.x;
  float y = row == 0 ? t.y : row == 1 ? t.y + (t.height - ts.y) / 2 : t.yMax() - ts.y;
  ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(x, y), Col(Mul(st.textColor, s.color)), text.c_str(), nullptr,
                                      wrap);
}

// A press area; true in the frame a press that began on it ends over it.
bool Press(GuiSystem& s, Rect t, bool* active = nullptr) {
  // Taken before the size check, so a control that shrinks to nothing still uses up its number.
  // ImGui recognises a held control by its id from frame to frame, and the controls after this one
  // must keep theirs.
  int id = s.NextControlId();
  if (t.width <= 0 || t.height <= 0) return false;
  ImGui::SetCursorScreenPos(ImVec2(t.x, t.y));
  ImGui::PushID(id);
  bool pressed = ImGui::InvisibleButton("##c", ImVec2(t.width, t.height));
  if (active) *active = ImGui::IsItemActive();
  ImGui::PopID();
  return pressed;
}

}  // namespace

Color GUI::color() {
  GuiSystem* s = GuiSystem::Current();
  return s ? s->color : Color::white;
}

void GUI::SetColor(Color c) {
  if (GuiSystem* s = GuiSystem::Current()) s->color = c;
}

Matrix4 GUI::matrix() {
  GuiSystem* s = GuiSystem::Current();
  return s ? s->matrix : Matrix4(1.0f);
}

void GUI::SetMatrix(const Matrix4& m) {
  if (GuiSystem* s = GuiSystem::Current()) s->matrix = m;
}

// Inside a pass this is the live skin. Outside one it is a static copy refilled from the default
// on each call, so changes made to it do not last.
GUISkin& GUI::skin() {
  static GUISkin outside;
  GuiSystem* s = GuiSystem::Current();
  if (s) return s->skin;
  outside = GUISkin::Default();
  return outside;
}

Vector2 GUI::ScreenSize() { return UiSystem::ScreenPixels(); }

const UiTexture& GUI::WhiteTexture() {
  // Made once, so repeated draws in a pass find the same texture and share one id.
  static const UiTexture white = UiImage::Make(4, 4, Color::white);
  return white;
}

void GUI::DrawTexture(Rect r, const UiTexture& texture) { DrawTextureWithTexCoords(r, texture, {0, 0, 1, 1}); }

void GUI::DrawTextureWithTexCoords(Rect r, const UiTexture& texture, Rect uv) {
  GuiSystem* s = GuiSystem::Current();
  if (!s || !texture) return;
  Rect t = s->Transform(r);
  ImGui::GetWindowDrawList()->AddImage(s->TextureId(texture), ImVec2(t.x, t.y), ImVec2(t.xMax(), t.yMax()),
                                       ImVec2(uv.x, uv.y), ImVec2(uv.xMax(), uv.yMax()), Col(s->color));
}

void GUI::Box(Rect r, const std::string& text) {
  GuiSystem* s = GuiSystem::Current();
  if (!s) return;
  Rect t = s->Transform(r);
  DrawBackground(*s, t, s->skin.box);
  DrawText(*s, t, text, s->skin.box);
}

void GUI::Label(Rect r, const std::string& text) {
  if (GuiSystem* s = GuiSystem::Current()) Label(r, text, s->skin.label);
}

void GUI::Label(Rect r, const std::string& text, const GUIStyle& style) {
  GuiSystem* s = GuiSystem::Current();
  if (!s) return;
  Rect t = s->Transform(r);
  DrawBackground(*s, t, style);
  DrawText(*s, t, text, style);
}

bool GUI::Button(Rect r, const std::string& text) {
  GuiSystem* s = GuiSystem::Current();
  return s ? Button(r, text, s->skin.button) : false;
}

bool GUI::Button(Rect r, const UiTexture& image) {
  GuiSystem* s = GuiSystem::Current();
  if (!s) return false;
  Rect t = s->Transform(r);
  // The press area does not depend on the picture: with an empty texture the button draws nothing
  // but still reports presses.
  bool pressed = Press(*s, t);
  if (image)
    ImGui::GetWindowDrawList()->AddImage(s->TextureId(image), ImVec2(t.x, t.y), ImVec2(t.xMax(), t.yMax()),
                                         ImVec2(0, 0), ImVec2(1, 1), Col(s->color));
  return pressed;
}

bool GUI::Button(Rect r, const std::string& text, const GUIStyle& style) {
  GuiSystem* s = GuiSystem::Current();
  if (!s) return false;
  Rect t = s->Transform(r);
  bool active = false;
  // Runs before the drawing, so the darker tint shows in the same frame the button is held.
  bool pressed = Press(*s, t, &active);
  // A held button darkens, as every pressed button of the game does.
  Color keep = s->color;
  if (active) s->color = Mul(s->color, Color(0.85f, 0.85f, 0.85f, 1));
  DrawBackground(*s, t, style);
  DrawText(*s, t, text, style);
  // Puts back the caller's colour, or the controls after a held button would be darkened too.
  s->color = keep;
  return pressed;
}

bool GUI::InvisibleButton(Rect r) {
  GuiSystem* s = GuiSystem::Current();
  return s ? Press(*s, s->Transform(r)) : false;
}

float GUI::HorizontalSlider(Rect r, float value, float left, float right) {
  GuiSystem* s = GuiSystem::Current();
  if (!s) return value;
  return HorizontalSlider(r, value, left, right, s->skin.horizontalSlider, s->skin.horizontalSliderThumb);
}

float GUI::HorizontalSlider(Rect r, float value, float left, float right, const GUIStyle& slider,
                            const GUIStyle& thumb) {
  GuiSystem* s = GuiSystem::Current();
  // left may be the larger end, for a slider that grows leftwards, while std::clamp needs its
  // bounds in order. The value is clamped even outside a pass.
  float lo = std::min(left, right), hi = std::max(left, right);
  value = std::clamp(value, lo, hi);
  if (!s) return value;
  float scale = s->Scale();
  Rect t = s->Transform(r);
  float thumbH = thumb.fixedHeight > 0 ? thumb.fixedHeight * scale : t.height;
  // A thumb without a fixed width is as wide as it is high, though not wider than the track.
  float thumbW = thumb.fixedWidth > 0 ? thumb.fixedWidth * scale : thumbH;
  thumbW = std::min(thumbW, t.width);
  bool active = false;
  // The returned press is ignored: a slider follows the pointer for as long as it is held, not
  // just on release.
  Press(*s, t, &active);
  if (active && right != left) {
    float mx = ImGui::GetIO().MousePos.x;
    float span = std::max(t.width - thumbW, 1e-3f);
    // The thumb's centre follows the pointer. On a track 200 wide at x 0 with a thumb 20 wide,
    // span is 180 and a pointer at 100 gives (100 - 10) / 180 = 0.5. The lower bound on span
    // avoids dividing by zero when the thumb fills the track.
    float f = std::clamp((mx - t.x - thumbW / 2) / span, 0.0f, 1.0f);
    value = left + (right - left) * f;
  }
  DrawBackground(*s, Fixed(t, slider, scale), slider);
  // Equal ends would divide by zero, so the thumb then rests at the left.
  float f = right != left ? (value - left) / (right - left) : 0;
  Rect th{t.x + (t.width - thumbW) * f, t.y + (t.height - thumbH) / 2, thumbW, thumbH};
  DrawBackground(*s, th, thumb);
  return value;
}

}  // namespace engine
