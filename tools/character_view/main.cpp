// The island character in a row of poses on sand, under the game's sun.
// Runs under xvfb-run or SDL_VIDEODRIVER=offscreen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scenes/IslandCharacter.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/png.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"

namespace {

using namespace engine;
using Brenvo::Scenes::IslandCharacter;

// One figure's pose. Without a tool, the tool scale and the layer weight stay as the character was
// built.
struct Pose {
  const char* state;
  int layer;
  float seconds;     // into the state's clip
  float speed;       // MovementSpeed
  GameObject* tool;  // shown, or nullptr
};

}  // namespace

// Returns 2 when the output path is missing, 1 when the window, the renderer, the read-back or the
// PNG fails, and 0 once the image is written.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: character_view OUT.png [WxH, default 1920x800]\n");
    return 2;
  }
  int w = 1920, h = 800;
  // Whatever does not parse keeps its default: "640" alone gives 640x800.
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &w, &h);

  SdlWindow window;
  if (!window.Create(WindowConfig{"character view", w, h, false, false})) return 1;
  // Created after the window because GL calls need its context, and declared after it so that it
  // is destroyed first.
  std::unique_ptr<RenderBackend> backend = CreateGlBackend();
  if (!backend->ok()) return 1;

  Runtime rt;
  Screen::Of(rt).SetSize(w, h);
  RenderWorld world;
  rt.SetService<RenderWorld>(&world);
  rt.SetService<TextureStore>(backend.get());
  auto sky = std::make_shared<Material>(ShaderKind::Sky);
  sky->SetColor("_Top", {0.36f, 0.66f, 0.95f, 1});
  sky->SetColor("_Bottom", {0.85f, 0.93f, 1.0f, 1});
  world.SetSkyMaterial(sky);
  world.SetAmbientColor({0.42f, 0.44f, 0.52f});

  GameObject* camObj = rt.CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  // A narrow view from 17 units away flattens perspective, so the figures at the ends of the row
  // look much like the middle one.
  camObj->AddComponent<Camera>()->SetFieldOfView(20);
  camObj->transform().SetPosition({0, 4.5f, 17.0f});
  // Must follow SetPosition, since the direction is worked out from where the camera stands.
  camObj->transform().LookAt({0, 1.1f, 0});
  GameObject* sun = rt.CreateObject("Sun");
  sun->transform().SetEulerAngles({50, 150, 0});
  sun->AddComponent<Light>()->SetIntensity(1.05f);

  GameObject* sand = rt.CreateObject("Sand");
  auto* sandMr = sand->AddComponent<MeshRenderer>(CreatePlaneMesh({40, 40}), std::make_shared<Material>());
  sandMr->material().SetColor({0.96f, 0.86f, 0.6f, 1});

  // In a row: idle facing the camera (+z towards it), then seen from the
  // side the run, the axe's wind-up and impact and the pickaxe's impact.
  IslandCharacter c[5];
  for (int i = 0; i < 5; ++i) {
    c[i] = Brenvo::Scenes::BuildIslandCharacter(rt, nullptr);
    // Centres the row on x = 0: i = 0 stands at -5.2, i = 2 at 0 and i = 4 at 5.2.
    c[i].root->transform().SetPosition({(static_cast<float>(i) - 2.0f) * 2.6f, 0, 0});
    c[i].root->transform().SetEulerAngles({0, i >= 1 ? 90.0f : 20.0f, 0});
  }
  // Filled in after the characters are built, because the rows copy their tool pointers.
  const Pose poses[5] = {
      {"Locomotion", 0, 0.6f, 0.0f, nullptr},
      {"Locomotion", 0, 0.0f, 1.0f, nullptr},
      {"AxeMovement", IslandCharacter::kAxeLayer, 0.3f, 0.0f, c[2].axe},
      {"AxeMovement", IslandCharacter::kAxeLayer, 0.5f, 0.0f, c[3].axe},
      {"Pickaxe", IslandCharacter::kPickaxeLayer, 0.55f, 0.0f, c[4].pickaxe},
  };
  for (int i = 0; i < 5; ++i) {
    Animator& a = *c[i].animator;
    const Pose& p = poses[i];
    a.SetFloat("MovementSpeed", p.speed);
    if (p.tool) {
      const float s = IslandCharacter::kToolShownScale;
      p.tool->transform().SetLocalScale({s, s, s});
      a.SetLayerWeight(p.layer, 0.6f);
    }
    // Play is given a fraction of the clip, so seconds are divided by the clip's length: 2 s for
    // idle, 0.5 s for the run, 0.8 s on layer 1 and 0.85 s on other layers. The axe's wind-up is
    // 0.3 / 0.8 = 0.375. If a clip's length changes, this line must follow, or the pose shows
    // another moment.
    const float length = p.layer == 0 ? (p.speed > 0.5f ? 0.5f : 2.0f) : (p.layer == 1 ? 0.8f : 0.85f);
    a.Play(p.state, p.layer, p.seconds / length);
    a.SetSpeed(0);  // hold the pose while the frames render
  }

  SdlEventPump pump;
  Input input;
  Image shot;
  // With the animators stopped, the three frames show the same poses; only the last is read back.
  for (int f = 0; f < 3; ++f) {
    input.BeginFrame();
    if (pump.Poll(window, input).quitRequested) break;
    rt.Tick(1.0f / 60.0f);
    backend->BeginFrame(rt, window.drawableWidth(), window.drawableHeight());
    backend->Render(world, nullptr);
    // Read before the swap, as the back buffer's contents are undefined after it.
    if (f == 2 && !backend->ReadPixels(shot)) return 1;
    window.SwapBuffers();
  }
  if (!WritePng(argv[1], shot)) return 1;
  Log::Info("character_view: wrote {} ({}x{})", argv[1], shot.width, shot.height);
  return 0;
}
