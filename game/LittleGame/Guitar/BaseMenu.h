#pragma once
// The base of the guitar game's immediate-mode menus: a skin, a text style, and whether the menu
// is shown; a menu built on it draws in OnGUI while isVisible.

#include "engine/gui/GUIBehaviour.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"

class BaseMenu : public engine::GUIBehaviour {
 public:
  static inline const char* kBackground = "BlackTransparent";

  engine::GUISkin CustomSkin;
  engine::GUIStyle TextStyle;
  bool isVisible = false;

  void ShowMenu() {
    isVisible = true;
    OnShowMenu();
  }
  void HideMenu() {
    isVisible = false;
    OnHideMenu();
  }

 protected:
  virtual void OnShowMenu() {}
  virtual void OnHideMenu() {}
  // The texture resource "BlackTransparent" over the whole screen.
  void DrawBackground() const;
};
