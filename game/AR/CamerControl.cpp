/*
 * Runs the camera view as a chain of timed routines around two shared handles: activeCam, the
 * camera in use, and t, the photo. InitCamera fills the camera handles after a delay and a
 * permission answer, so the other methods treat an empty activeCam as not ready. From then on
 * Update copies each new picture into the quad's texture. Photo hides the buttons and starts
 * getTexture2d, which fills t and hands over to WaitSaveImage for the preview. SaveImage and Share
 * work from t until CloseObjMain or Deleat drops it and the camera plays again.
 */
#include "AR/CamerControl.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "AR/PetTouchControl.h"
#include "Ads/MobileAdsManager.h"
#include "GameController/RoomSceneTable.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ImageData.h"
#include "engine/device/Share.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/widgets/UITexture.h"

using engine::Log;

namespace {

constexpr const char* kFirstLoad = "Is_First_LoadAr";

// A camera picture (rows from the top) into the quad's texture (rows from the bottom).
void CopyPicture(const engine::ImageData& image, engine::Texture2D& texture) {
  // The row offsets below come from the picture's size, so the texture must match it before its
  // buffer is written.
  if (texture.width() != image.width || texture.height() != image.height)
    texture.Reinitialize(image.width, image.height);
  std::vector<uint8_t>& out = texture.rawData();
  for (int y = 0; y < image.height; ++y) {
    // For a 640 by 480 picture, y = 0 writes from byte 479 * 640 * 4 = 1226240, the start of the
    // texture's last row.
    uint8_t* row = &out[static_cast<size_t>(image.height - 1 - y) * image.width * 4];
    const uint8_t* src = image.At(0, y);
    for (int x = 0; x < image.width; ++x, src += image.channels, row += 4) {
      row[0] = src[0];
      row[1] = src[1];
      row[2] = src[2];
      // A picture without an alpha channel becomes fully opaque.
      row[3] = image.channels == 4 ? src[3] : 255;
    }
  }
  texture.Apply();
}

// A photo (rows from the bottom) as a picture to share (colour without alpha, rows from the top).
engine::ImageData ToImage(const engine::Texture2D& texture) {
  engine::ImageData image(texture.width(), texture.height(), 3);
  const std::vector<uint8_t>& in = texture.rawData();
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* src = &in[static_cast<size_t>(image.height - 1 - y) * image.width * 4];
    uint8_t* dst = image.At(0, y);
    // Each pixel reads four bytes and writes three, which leaves the alpha behind.
    for (int x = 0; x < image.width; ++x, src += 4, dst += 3) std::memcpy(dst, src, 3);
  }
  return image;
}

}  // namespace

void CamerControl::Awake() {
  StartRoutine("InitCamera", InitCamera());
  ChangeTextureSize();
  instance.Set(this);
  // The flag is stored on the first visit, so later visits leave the panel closed. Info is a
  // toggle and info_is_visible starts false, so this call shows the panel.
  if (engine::Prefs::GetInt(kFirstLoad, 0) == 0) {
    engine::Prefs::SetInt(kFirstLoad, 1);
    Info();
  }
}

engine::Routine CamerControl::InitCamera() {
  co_await engine::WaitForSeconds{1};
  auto request = engine::Application::RequestUserAuthorization(engine::Application::UserAuthorization::WebCam);
  co_await *request;
  if (!request->granted()) {
    Log::Warning("[CamerControl] the camera is not authorised; the view shows no picture");
    co_return;
  }
  devices = engine::WebCamTexture::devices();
  std::string frontName, rearName;
  // Each match overwrites the name, so with several cameras on one side the last one listed is
  // used.
  for (const engine::WebCamDevice& device : devices) (device.isFrontFacing ? frontName : rearName) = device.name;
  frontWebcamTexture = std::make_shared<engine::WebCamTexture>(frontName);
  rearWebcamTexture = std::make_shared<engine::WebCamTexture>(rearName);
  frontWebcamTexture->Stop();
  rearWebcamTexture->Stop();
  activeCam = rearWebcamTexture;
  PlayCamera();
}

void CamerControl::PlayCamera() {
  if (!activeCam) return;
  activeCam->Play();
  ChangeTextureSize();
}

void CamerControl::PauseCamera() {
  if (activeCam) activeCam->Pause();
}

// False until InitCamera has filled devices, and in the editor even with a front camera listed,
// which keeps ExchangeCamera from switching there.
bool CamerControl::HasFrontCamera() const {
  if (engine::Application::isEditor()) return false;
  for (const engine::WebCamDevice& device : devices)
    if (device.isFrontFacing) return true;
  return false;
}

// The two cameras need opposite turns about y and z, so this has to run again whenever activeCam
// changes. The scale is the same for both.
void CamerControl::ChangeTextureSize() {
  if (!camera_texture || !activeCam) return;
  engine::Transform* quad = camera_texture->transform();
  if (activeCam == frontWebcamTexture) {
    quad->SetLocalEulerAngles({0, 90, -90});
  } else if (activeCam == rearWebcamTexture) {
    quad->SetLocalEulerAngles({0, -90, 90});
  }
  quad->SetLocalScale({1, 1, 0.8f});
}

void CamerControl::Update() {
  if (camera_texture && activeCam) ShowPicture();
}

void CamerControl::ShowPicture() {
  const uint64_t version = activeCam->pictureVersion();
  const engine::ImageData& image = activeCam->picture();
  if (!image.Valid()) return;
  // Skips the copy when the quad already holds this picture. The camera is compared as well as the
  // version, because the two cameras could have equal version numbers. shownCam_ serves only as an
  // identity and is not dereferenced.
  if (activeCam.get() == shownCam_ && version == shownVersion_ && picture_) return;
  if (!picture_) {
    picture_ = std::make_shared<engine::Texture2D>(image.width, image.height);
    picture_->name = "CameraPicture";
  }
  CopyPicture(image, *picture_);
  shownCam_ = activeCam.get();
  shownVersion_ = version;
  camera_texture->material()->SetMainTexture(picture_);
  // The renderer is switched on only once a real picture is in place.
  camera_texture->SetEnabled(true);
}

void CamerControl::OnDestroy() {
  Log::Info("Script was destroyed");
  if (frontWebcamTexture) frontWebcamTexture->Stop();
  if (rearWebcamTexture) rearWebcamTexture->Stop();
  frontWebcamTexture.reset();
  rearWebcamTexture.reset();
  activeCam.reset();
  instance.Clear(this);
}

void CamerControl::Info() {
  AudioManager::Click();
  info_is_visible = !info_is_visible;
  if (panel_info) panel_info->SetActive(info_is_visible);
}

void CamerControl::ExchangeCamera() {
  AudioManager::Click();
  if (info_is_visible || !activeCam || !HasFrontCamera()) return;
  // The old camera stops before the other one starts, so the switch does not run both at once.
  activeCam->Stop();
  activeCam = activeCam == rearWebcamTexture ? frontWebcamTexture : rearWebcamTexture;
  activeCam->Play();
  ChangeTextureSize();
}

void CamerControl::Photo() {
  AudioManager::Click();
  if (info_is_visible) return;
  if (ObjMain) ObjMain->SetActive(false);
  // The routine waits a second before it captures, so the camera and the animation are already
  // paused when the photo is taken.
  StartRoutine("getTexture2d", getTexture2d());
  PauseCamera();
  // PauseAnimation is a toggle: on a pet that is already paused it would start the animation
  // again, hence the check.
  if (PetTouchControl* touch = PetTouchControl::instance.get())
    if (touch->is_animation) touch->PauseAnimation();
}

engine::Routine CamerControl::getTexture2d() {
  co_await engine::WaitForSeconds{1};
  // The capture needs a finished frame. The preview is shown only by the next routine, so it does
  // not appear in its own photo.
  co_await engine::WaitForEndOfFrame{};
  t = engine::ScreenCapture::CaptureScreenshotAsTexture();
  StartRoutine("WaitSaveImage", WaitSaveImage());
}

engine::Routine CamerControl::WaitSaveImage() {
  co_await engine::NextFrame{};
  if (ObjPhoto) ObjPhoto->SetActive(true);
  if (texture_pothto) texture_pothto->SetMainTexture(t);
}

void CamerControl::SaveImage() {
  AudioManager::Click();
  if (!t) {
    Log::Warning("[CamerControl] there is no photo to save");
    return;
  }
  const std::filesystem::path folder = engine::DeviceSystem::Get().DataDir() / "Pictures";
  std::error_code ec;
  // This form reports a file system error through ec instead of throwing; a folder that could not
  // be made then shows up as a failed SavePNG.
  std::filesystem::create_directories(folder, ec);
  const engine::LocalDateTime now = engine::WallClock::Now();
  char stem[48];
  std::snprintf(stem, sizeof stem, "Photo_%04d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  std::filesystem::path path = folder / (std::string(stem) + ".png");
  // The name is exact to the second, so another save within that second tries _2, then _3, and
  // leaves the earlier file alone.
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / engine::Cat(stem, "_", n, ".png");
  if (!t->SavePNG(path)) {
    Log::Error(engine::Cat("[CamerControl] the photo could not be saved to ", path.string()));
    return;
  }
  lastSaved_ = path.string();
  Log::Info(engine::Cat("[CamerControl] photo saved to ", lastSaved_));
  if (saved_notice) {
    saved_notice->SetActive(true);
    // Another save restarts the two seconds. Without the cancel, a save 1.5 s after the first
    // would lose its notice after 0.5 s.
    CancelInvoke("HideSaved");
    Invoke("HideSaved", 2, [this] {
      if (saved_notice) saved_notice->SetActive(false);
    });
  }
}

void CamerControl::Share() {
  AudioManager::Click();
  if (!t) return;
  Log::Warning("share screen shot ...");
  // The picture is converted from the photo in memory, so sharing needs no earlier save.
  engine::Share::ShareImage(
      ToImage(*t), "Share to Friends",
      "I found a Cool vocary Game,the link is " + shareLink + " ,I Wish play with you.Come join me!", "Share via...");
}

void CamerControl::CloseObjMain() {
  AudioManager::Click();
  if (ObjMain) ObjMain->SetActive(true);
  if (ObjPhoto) ObjPhoto->SetActive(false);
  // The preview lets go of the photo too, so it does not keep a discarded one.
  if (texture_pothto) texture_pothto->SetMainTexture(nullptr);
  t.reset();
  PlayCamera();
  if (PetTouchControl* touch = PetTouchControl::instance.get()) touch->PauseAnimation();
}

void CamerControl::Deleat() {
  AudioManager::Click();
  t.reset();
  CloseObjMain();
}

void CamerControl::Back() {
  AudioManager::Click();
  const std::string scene = RoomSceneTable::GetSavedRoomScene(GameSaveManager::Instance()->getCurrentSceneId());
  // With an ads manager present, the scene name is handed to it and this method loads nothing
  // itself.
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
    ads->ShowInterstitialAds(scene);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
}
