#pragma once
// The camera view: the live picture of the rear or front camera on a quad behind the pet, the
// first-visit information panel, the photo of the screen with its preview, saving and sharing
// it, and the way back to the saved room behind an interstitial.
//
// The cameras start 1 s after the view opens, once the camera authorisation has been answered;
// without it the quad shows nothing and the pet, the photo and the share still work. A photo is
// taken 1 s after the button, at the end of a frame, with the buttons hidden, the camera and
// the pet's animation paused; the preview shows it one frame later. Saving writes the photo
// shown as PNG into the data folder's "Pictures" folder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/device/WebCamDevice.h"
#include "engine/device/WebCamTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class MeshRenderer;
class UITexture;
}  // namespace engine

class CamerControl : public engine::Behaviour {
 public:
  std::shared_ptr<engine::WebCamTexture> frontWebcamTexture, rearWebcamTexture;
  std::vector<engine::WebCamDevice> devices;
  // One of the two; empty until the cameras are set up.
  std::shared_ptr<engine::WebCamTexture> activeCam;
  engine::Ref<engine::MeshRenderer> camera_texture;  // the quad behind the pet
  // This view's camera control; empty once the view has gone.
  static inline Link<CamerControl> instance;
  bool info_is_visible = false;
  engine::Ref<engine::GameObject> panel_info;
  engine::Ref<engine::GameObject> ObjMain;   // the view's buttons
  engine::Ref<engine::GameObject> ObjPhoto;  // the photo preview
  engine::Ref<engine::UITexture> texture_pothto;
  std::string shareLink;
  // The photo just taken; empty when there is none.
  std::shared_ptr<engine::Texture2D> t;
  // "Saved", shown over the preview for 2 s after a save.
  engine::Ref<engine::GameObject> saved_notice;

  // Starts the cameras' set-up, publishes the view and opens the information panel on the
  // first visit.
  void Awake() override;
  // Shows the active camera's newest picture on the quad.
  void Update() override;
  // Logs "Script was destroyed" and stops both cameras.
  void OnDestroy() override;

  // ---- buttons (each plays the button sound first) ----
  void Info();
  void ExchangeCamera();
  void Photo();
  void Share();
  void Deleat();
  void CloseObjMain();
  void SaveImage();
  void Back();

  void PlayCamera();
  void PauseCamera();
  bool HasFrontCamera() const;
  // Turns the quad so that the active camera's picture stands upright.
  void ChangeTextureSize();

  // The file the last save wrote; empty before the first.
  const std::string& LastSavedPath() const { return lastSaved_; }

 private:
  engine::Routine InitCamera();
  engine::Routine getTexture2d();
  engine::Routine WaitSaveImage();
  void ShowPicture();

  std::shared_ptr<engine::Texture2D> picture_;  // what the quad shows of the active camera
  const engine::WebCamTexture* shownCam_ = nullptr;
  uint64_t shownVersion_ = 0;
  std::string lastSaved_;
};
