/*
 * Turns selection and the frame's typed characters into edits of one string, and mirrors it in a
 * label. OnSelect opens editing, Update feeds text and keys while it is open, and every way out
 * goes through EndEdit. Text changes pass through SetValue, which applies the limit and notifies.
 */
#include "engine/ui/widgets/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {

void UIInput::SetValue(const std::string& text) {
  std::string v = limit_ > 0 ? Utf8::Left(text, static_cast<size_t>(limit_)) : text;
  bool changed = v != value_;
  value_ = v;
  UpdateLabel();
  if (changed) {
    // Handlers run from a copy, so one may add another without disturbing the loop.
    auto snapshot = onChange_;
    for (auto& h : snapshot) h(value_);
  }
}

void UIInput::SetCharacterLimit(int n) {
  limit_ = std::max(0, n);
  if (limit_ > 0 && Utf8::Length(value_) > static_cast<size_t>(limit_)) SetValue(value_);
}

void UIInput::SetLabel(UILabel* label) {
  label_ = label;
  if (label) {
    // Kept because UpdateLabel overwrites the label's colour with grey for the default text.
    textColor_ = label->color();
    haveTextColor_ = true;
  }
  UpdateLabel();
}

void UIInput::SetDefaultText(const std::string& text) {
  defaultText_ = text;
  UpdateLabel();
}

void UIInput::AddOnChange(Handler h) {
  if (h) onChange_.push_back(std::move(h));
}
void UIInput::AddOnSubmit(Handler h) {
  if (h) onSubmit_.push_back(std::move(h));
}
void UIInput::AddOnEndEdit(Handler h) {
  if (h) onEndEdit_.push_back(std::move(h));
}

void UIInput::OnSelect(bool selected) {
  if (selected) {
    if (!editing_ && isActiveAndEnabled()) {
      editing_ = true;
      UpdateLabel();
    }
  } else {
    EndEdit();
  }
}

void UIInput::RemoveFocus() {
  if (UICamera::selectedObject() == gameObject()) UICamera::SetSelectedObject(nullptr);
  // Does nothing if clearing the selection has already ended the edit through OnSelect.
  EndEdit();
}

void UIInput::OnDisable() { RemoveFocus(); }

void UIInput::Insert(const std::string& text) {
  std::string v = value_;
  for (char32_t c : Utf8::Decode(text)) {
    if (c < 0x20 || c == 0x7F) continue;  // control characters are keys, not text
    if (limit_ > 0 && Utf8::Length(v) >= static_cast<size_t>(limit_)) break;
    v += Utf8::Encode(c);
  }
  // One call for the whole run of text, so change handlers run at most once for it.
  SetValue(v);
}

void UIInput::Update() {
  if (!editing_) return;
  // Text typed this frame, up to a line break, which submits (as Return does).
  const std::string& typed = Input::inputString();
  // For "ab\ncd" the cut is 2: "ab" is inserted, the rest is dropped and the text is submitted.
  size_t cut = typed.find_first_of("\r\n");
  bool submit = cut != std::string::npos;
  Insert(typed.substr(0, cut));
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    std::string v = value_;
    if (Utf8::PopBack(v)) SetValue(v);
  }
  if (submit || Input::GetKeyDown(KeyCode::Return)) {
    Submit();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Escape)) RemoveFocus();
}

void UIInput::Submit() {
  auto snapshot = onSubmit_;
  for (auto& h : snapshot) h(value_);
  RemoveFocus();
}

void UIInput::EndEdit() {
  if (!editing_) return;
  // Cleared before the handlers run, so a handler that calls RemoveFocus does not end the edit
  // twice.
  editing_ = false;
  UpdateLabel();
  auto snapshot = onEndEdit_;
  for (auto& h : snapshot) h(value_);
}

void UIInput::UpdateLabel() {
  UILabel* l = label_.get();
  if (!l) return;
  if (!haveTextColor_) {
    textColor_ = l->color();
    haveTextColor_ = true;
  }
  if (value_.empty() && !editing_ && !defaultText_.empty()) {
    l->SetText(defaultText_);
    Color grey(0.6f, 0.6f, 0.6f, textColor_.a);
    l->SetColor(grey);
    return;
  }
  l->SetColor(textColor_);
  // The caret exists only in the label, never in value_.
  l->SetText(editing_ ? value_ + "|" : value_);
}

}  // namespace engine
