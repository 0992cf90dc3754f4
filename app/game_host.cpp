/*
 * Builds one game and carries it from frame to frame. The constructor opens the window and
 * backend, hands the services to the runtime and loads the starting scene. After that the caller
 * alternates between feeding input and Frame, which shows the previous picture, ticks the runtime
 * and draws the new picture without showing it. Clock jumps, focus changes and purchases pass the
 * recorder before they take effect. Without a window the same path runs on a null backend and
 * draws nothing.
 */
#include "game_host.h"

#include <future>

#include "Data/SoundLibrary.h"
#include "Data/SpriteLibrary.h"
#include "Util/BuildInfo.h"
#include "Data/StoreCatalogue.h"
#include "Managers/GameManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/HubScene.h"
#include "Scenes/IslandScene.h"
#include "UI/UIs/LoadingStartFrame.h"
#include "engine/audio/audio_system.h"
#include "engine/core/disk_cache.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/url_opener.h"
#include "engine/render/image.h"
#include "engine/render/png.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "engine/render/start_frame.h"
#include "engine/store/local_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_system.h"
#include "replay_recorder.h"
#include "state_dump.h"

namespace brenvo_app {

namespace {
// Drawing the sprites takes a moment; every host of a process shares one copy
// (kept on disk between runs when the first host that draws has a cache).
// A host that never draws takes a copy with the sprites' places and no pixels.
const engine::ui::SpriteAtlas& GeneratedSprites(bool painted, const engine::DiskCache* cache) {
  auto make = [cache](bool paint) {
    engine::ui::SpriteAtlas a(1024, 1024);
    a.SetPainting(paint);
    if (!Brenvo::Data::SpriteLibrary::Draw(a, cache)) engine::Log::Warning("some sprites did not fit the atlas");
    return a;
  };
  if (painted) {
    // Initialised by the first call only, so the cache of a later caller is not used. Concurrent
    // first calls wait for one another, as C++ guarantees for static locals.
    static const engine::ui::SpriteAtlas atlas = make(true);
    return atlas;
  }
  static const engine::ui::SpriteAtlas places = make(false);
  return places;
}
}  // namespace

// clock_ reads options_ and not the parameter, which has been moved from by then; this relies on
// options_ being declared before clock_.
GameHost::GameHost(HostOptions options)
    : options_(std::move(options)),
      clock_(options_.clockStart ? engine::WallClock(*options_.clockStart) : engine::WallClock::FromSystem()) {
  if (!options_.dataDir.empty()) engine::EnsureDirectory(options_.dataDir);
  if (!options_.cacheDir.empty()) cache_ = std::make_shared<engine::DiskCache>(options_.cacheDir);
  // A host that draws reads (or paints) its sprites on a thread of its own
  // while the window opens and the renderer starts; nothing else touches them
  // or the font until they are taken below.
  std::future<std::unique_ptr<engine::ui::SpriteAtlas>> painted;
  // The lambda holds its own reference to the cache, so the cache outlives the thread's work.
  // Should the constructor throw, the future's destructor waits for the thread.
  if (!options_.headless)
    painted = std::async(std::launch::async, [cache = cache_] {
      // A copy for this host, because the shared atlas is const and Upload is called on the host's
      // own.
      return std::make_unique<engine::ui::SpriteAtlas>(GeneratedSprites(true, cache.get()));
    });
  if (!options_.headless) {
    window_ = std::make_unique<engine::SdlWindow>();
    engine::WindowConfig wc;
    wc.width = options_.windowWidth;
    wc.height = options_.windowHeight;
    wc.title = "Brenvo";
    if (window_->Create(wc)) {
      // The window fills at once; compiling shaders and loading the rest
      // comes after.
      window_->SetLogicalSize(options_.width, options_.height);
      engine::DrawStartFrame(Brenvo::UI::UIs::LoadingStartFrame(options_.width, options_.height), window_->letterbox(),
                             window_->drawableWidth(), window_->drawableHeight());
      window_->SwapBuffers();
      marks_.Mark("first");
      pump_ = std::make_unique<engine::SdlEventPump>();
      backend_ = engine::CreateGlBackend(cache_.get());
    } else {
      engine::Log::Warning("no window could be opened; running without one");
      // From here on a null window_ stands for "no window" throughout the host, so a failed
      // opening gets the same audio, haptics and drawing choices as a headless run.
      window_.reset();
    }
  }
  // Covers a headless host, a window that did not open and a GL backend that did not start. Later
  // code uses backend_ without checking it for null.
  if (!backend_ || !backend_->ok()) backend_ = engine::CreateNullBackend();

  // Before the runtime reads the data folder: a replay starts from its files as they are now.
  if (options_.recordReplays && !options_.dataDir.empty()) {
    ReplayFile header;
    header.version = Brenvo::Util::BuildInfo::kVersion;
    header.assetsHash = options_.assetsHash;
    header.seed = options_.seed;
    header.scene = options_.scene;
    header.width = options_.width;
    header.height = options_.height;
    // Read from the clock and not from the options, so a run started on system time also records a
    // definite start.
    header.clockStart = clock_.start();
    header.debugKeys = options_.debugKeys;
    recorder_ = std::make_unique<ReplayRecorder>(options_.dataDir, std::move(header));
    // Input reports to the recorder by itself from here on; the other events are reported by the
    // host's methods.
    input_.SetObserver(recorder_.get());
  }

  engine::RuntimeConfig config;
  config.dataDir = options_.dataDir;
  config.seed = options_.seed;
  runtime_ = std::make_unique<engine::Runtime>(config);
  engine::Runtime& rt = *runtime_;
  engine::Screen::Of(rt).SetSize(options_.width, options_.height);
  if (window_) window_->SetLogicalSize(options_.width, options_.height);

  renderWorld_ = std::make_unique<engine::RenderWorld>();
  physics_ = engine::CreatePhysicsWorld();
  tweens_ = std::make_unique<engine::TweenSystem>();
  audio_ = engine::CreateAudioSystem(options_.headless || !window_);
  haptics_ = engine::CreateHaptics(options_.headless || !window_);
  store_ = std::make_unique<engine::LocalStore>(Brenvo::Data::StoreCatalogue::Products());
  urls_ = std::make_unique<engine::UrlOpener>(options_.headless || !window_);
  // The runtime gets plain pointers and the host keeps ownership, so each service must outlive the
  // runtime. All are registered before the scene is loaded at the end, whose builder may look them
  // up.
  rt.SetService<engine::Input>(&input_);
  rt.SetService<engine::WallClock>(&clock_);
  rt.SetService<engine::RenderWorld>(renderWorld_.get());
  rt.SetService<engine::TextureStore>(backend_.get());
  rt.SetService<engine::PhysicsWorld>(physics_.get());
  rt.SetService<engine::TweenSystem>(tweens_.get());
  rt.SetService<engine::AudioSystem>(audio_.get());
  rt.SetService<engine::Haptics>(haptics_.get());
  rt.SetService<engine::LocalStore>(store_.get());
  rt.SetService<engine::UrlOpener>(urls_.get());
  ui_ = std::make_unique<engine::ui::UiSystem>(rt);
  ui_->SetInput(&input_);
  if (window_) ui_->SetTextureStore(backend_.get());
  ui_->SetDrawingEnabled(window_ != nullptr);
  rt.SetService<engine::ui::UiSystem>(ui_.get());
  if (cache_) Brenvo::Data::SoundLibrary::UseDiskCache(cache_);
  // get() waits for the painting thread and rethrows anything it threw. A headless host started no
  // thread, so its future is not valid.
  if (painted.valid()) sprites_ = painted.get();
  // Without a window after all, the places alone do.
  if (!window_ || !sprites_) sprites_ = std::make_unique<engine::ui::SpriteAtlas>(GeneratedSprites(false, cache_.get()));
  sprites_->Upload(*backend_);
  rt.SetService<engine::ui::SpriteAtlas>(sprites_.get());
  rt.AddSystem(physics_.get());
  rt.AddSystem(tweens_.get());
  rt.AddSystem(ui_.get());
  rt.AddSystem(audio_.get());

  // The flag is set after Build, inside the builder, so it goes to the manager that exists once
  // the scene is built.
  rt.RegisterScene(Brenvo::Scenes::GameScene::kBuildIndex, "Game", [this](engine::Runtime& r) {
    Brenvo::Scenes::GameScene::Build(r);
    if (auto* gm = Brenvo::Managers::GameManager::Instance) gm->debugKeys = options_.debugKeys;
  });
  rt.RegisterScene(Brenvo::Scenes::HubScene::kBuildIndex, "Hub",
                   [](engine::Runtime& r) { Brenvo::Scenes::HubScene::Build(r); });
  if (options_.islandScene)
    rt.RegisterScene(Brenvo::Scenes::IslandScene::kBuildIndex, "Island",
                     [](engine::Runtime& r) { Brenvo::Scenes::IslandScene::Build(r); });
  // A scene left out above, such as the island with islandScene false, ends here; options() then
  // reports the hub.
  if (!rt.HasScene(options_.scene)) {
    engine::Log::Warning("scene {} is not available yet; starting the hub", options_.scene);
    options_.scene = Brenvo::Scenes::HubScene::kBuildIndex;
  }
  rt.LoadSceneNow(options_.scene);
}

// Recording ends first because Finish reads the runtime. The input must let go of the recorder
// too: recorder_ is declared after input_ and so is destroyed before it.
GameHost::~GameHost() {
  EndRecording();
  input_.SetObserver(nullptr);
  // Tear down the world before the services it points at.
  runtime_.reset();
}

void GameHost::Frame(float dt) {
  // The previous frame is shown only now, so a screenshot between frames can
  // still read it from the back buffer.
  if (window_ && drewFrame_) Show();
  // The recorder gets the delta before the tick and the resulting state after it, so the two calls
  // must stay on either side of Tick.
  if (recorder_) recorder_->OnFrame(dt);
  runtime_->Tick(dt);
  if (recorder_) recorder_->AfterFrame(*runtime_, clock_);
  if (window_) Draw();
}

void GameHost::BeginInput() {
  if (recorder_) recorder_->OnBeginInput();
  input_.BeginFrame();
}

// Here and in the methods below the recorder is told before the change is made, so whatever the
// change sets off reaches it later.
void GameHost::JumpClock(double seconds) {
  if (recorder_) recorder_->OnClockJump(seconds);
  clock_.Jump(seconds);
}

void GameHost::SetFocus(bool focused) {
  if (recorder_) recorder_->OnFocus(focused);
  if (!focused) runtime_->FlushSaves();
  runtime_->focusChanged().Raise(focused);
}

void GameHost::Purchase(const std::string& productId) {
  if (recorder_) recorder_->OnPurchase(productId);
  store_->CompletePurchase(productId);
}

void GameHost::Quit() {
  if (recorder_) recorder_->OnQuit();
  runtime_->Quit();
}

std::string GameHost::Dump() {
  if (recorder_) recorder_->OnDump();
  return DumpState(*runtime_);
}

// The runners call this and the destructor calls it again, so Finish has to accept a second call.
// The runtime must still exist.
void GameHost::EndRecording() {
  if (recorder_) recorder_->Finish(*runtime_);
}

// Needs a window; both callers check for one. The picture stays in the back buffer until Show
// swaps it.
void GameHost::Draw() {
  backend_->BeginFrame(*runtime_, window_->drawableWidth(), window_->drawableHeight());
  backend_->Render(*renderWorld_, &ui_->drawList());
  drewFrame_ = true;
}

// Clearing the flag keeps the next Frame from swapping a second time. The windowed loop calls this
// after each Frame, so there the swap at the start of Frame does not happen; a scripted run relies
// on that swap instead.
void GameHost::Present() {
  if (window_ && drewFrame_) Show();
  drewFrame_ = false;
}

// Called for each swap, but the mark is written for the first one only.
void GameHost::Show() {
  window_->SwapBuffers();
  marks_.Mark("scene");
}

int GameHost::refreshRate() const { return window_ ? window_->refreshRate() : 60; }

bool GameHost::PumpEvents(bool& focused) { return PumpEventsInto(input_, focused); }

// Without a window the host counts as focused and never asked to close, so callers need no
// headless case.
bool GameHost::PumpEventsInto(engine::Input& input, bool& focused) {
  focused = true;
  if (!window_ || !pump_) return true;
  const engine::WindowEvents ev = pump_->Poll(*window_, input);
  focused = pump_->focused();
  return !ev.quitRequested;
}

bool GameHost::PushWindowEvent(const std::string& event, glm::vec2 point, bool logical, std::string& why) {
  if (!window_) {
    why = "window events need a window (not --headless)";
    return false;
  }
  // Push is given window points, so a logical position is converted first.
  if (!engine::SdlEventPump::Push(*window_, event, logical ? window_->LogicalToWindow(point) : point)) {
    why = "SDL did not take the event";
    return false;
  }
  return true;
}

bool GameHost::Screenshot(const std::string& path, std::string& why) {
  if (!window_) {
    why = "screenshots need a window (not --headless)";
    return false;
  }
  // After Present the back buffer can no longer be relied on, so the current state is drawn again
  // without a tick. That sets drewFrame_, and the next Frame will show this picture.
  if (!drewFrame_) Draw();
  engine::Image image;
  if (!backend_->ReadPixels(image)) {
    why = "the frame could not be read back";
    return false;
  }
  if (!engine::WritePng(path, image)) {
    why = "the PNG could not be written";
    return false;
  }
  return true;
}

}  // namespace brenvo_app
