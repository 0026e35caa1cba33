#pragma once
// A text entry field: a tap selects it and editing begins; typed text is added (up to the
// character limit, counted in characters, not bytes), Backspace removes the last character,
// Return submits. Editing ends on Return, on Escape, or when a tap lands anywhere else; each
// end of editing calls the end-of-editing handlers once with the text. The field's label shows
// the text (with a caret while editing), or the default text in grey while it is empty.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine {

class UIInput : public Behaviour, public UIEventReceiver {
 public:
  using Handler = std::function<void(const std::string& text)>;

  UIInput() = default;
  UIInput(const UIInput&) = default;

  const std::string& value() const { return value_; }
  // Sets the text (cut to the limit); change handlers run when it changed.
  void SetValue(const std::string& text);
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n);  // 0: no limit
  UILabel* label() const { return label_.get(); }
  void SetLabel(UILabel* label);
  const std::string& defaultText() const { return defaultText_; }
  void SetDefaultText(const std::string& text);
  bool isSelected() const { return editing_; }

  void AddOnChange(Handler h);
  void AddOnSubmit(Handler h);
  void AddOnEndEdit(Handler h);

  // Ends editing as a tap elsewhere would.
  void RemoveFocus();

  void OnSelect(bool selected) override;
  void Update() override;
  void OnDisable() override;
  void Start() override {
    CheckTappable(gameObject(), "input field");
    UpdateLabel();
  }

 private:
  void Insert(const std::string& text);
  void Submit();
  void EndEdit();
  void UpdateLabel();

  std::string value_;
  int limit_ = 0;
  Ref<UILabel> label_;
  std::string defaultText_;
  Color textColor_ = Color::white;
  bool haveTextColor_ = false;
  bool editing_ = false;
  std::vector<Handler> onChange_, onSubmit_, onEndEdit_;
};

}  // namespace engine
