// UI showcase: a level-end panel with stars, a currency bar, task icons,
// buttons, switches and a slider, built from generated sprites and animated
// in with the panel helpers, then saved as a PNG. Runs under xvfb-run or
// SDL_VIDEODRIVER=offscreen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Data/SpriteLibrary.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/png.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::ImageType;
using engine::ui::Panel;
using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::SpriteAtlas;
using engine::ui::Text;
using engine::ui::UiSystem;
using UiImage = engine::ui::Image;

// Unpacks a 0xRRGGBB literal into channels from 0 to 1, with alpha passed separately. For example
// 0x6cc3ff gives 108/255, 195/255 and 255/255, about 0.42, 0.76 and 1.0. Bits above the low 24 are
// masked away, so an alpha byte put into the literal has no effect.
glm::vec4 Rgb(int hex, float a = 1.0f) {
  return {static_cast<float>((hex >> 16) & 255) / 255.0f, static_cast<float>((hex >> 8) & 255) / 255.0f,
          static_cast<float>(hex & 255) / 255.0f, a};
}

// Keeps references to the runtime and the atlas, so both must outlive it. Sprite and Label each
// start from Rect and add one component to the new object; TextButton is then composed from those
// two.
class Builder {
 public:
  Builder(Runtime& rt, const SpriteAtlas& atlas) : rt_(rt), atlas_(atlas) {}

  GameObject& Rect(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    GameObject* go = rt_.CreateObject(name, &parent);
    RectTransform::Of(*go).Place(anchor, offset, size);
    return *go;
  }
  // Aspect is preserved by default, which suits icons. Callers that stretch a bordered sprite over
  // a panel, bar or button turn it off on the returned image.
  UiImage& Sprite(GameObject& parent, const char* name, const char* sprite, glm::vec2 anchor, glm::vec2 offset,
                glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
    auto* img = Rect(parent, name, anchor, offset, size).AddComponent<UiImage>();
    img->SetSprite(atlas_.Get(sprite));
    img->SetColor(color);
    img->SetPreserveAspect(true);
    // The border test reads the sprite assigned above, so it has to follow SetSprite.
    if (img->sprite().HasBorder()) img->SetType(ImageType::Sliced);
    return *img;
  }
  Text& Label(GameObject& parent, const char* name, const char* text, glm::vec2 anchor, glm::vec2 offset,
              glm::vec2 size, float fontSize, glm::vec4 color, TextAlign align = TextAlign::Center) {
    auto* t = Rect(parent, name, anchor, offset, size).AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetBold(true);
    t->SetAlignment(align);
    return *t;
  }
  // The face image carries the Button and the label is its child, so the text moves and scales
  // with the face. The font follows the height: a button 150 high gets 150 * 0.42 = 63.
  Button& TextButton(GameObject& parent, const char* name, const char* text, glm::vec2 offset, glm::vec2 size,
                     glm::vec4 color) {
    UiImage& face = Sprite(parent, name, "button_rounded", {0.5f, 0.5f}, offset, size, color);
    face.SetPreserveAspect(false);
    Text& t = Label(face.gameObject(), "label", text, {0.5f, 0.5f}, {0, 4}, size, size.y * 0.42f, glm::vec4(1.0f));
    t.SetOutline(glm::vec4(0, 0, 0, 0.35f), 3.0f);
    return *face.gameObject().AddComponent<Button>();
  }

 private:
  Runtime& rt_;
  const SpriteAtlas& atlas_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_demo OUT.png [frames]\n");
    return 2;
  }
  const std::string outPath = argv[1];
  // atoi yields 0 for text that is not a number, and max lifts that and negative counts to 1, so
  // the loop has a last frame to capture.
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;

  SdlWindow window;
  if (!window.Create(WindowConfig{"ui demo", 540, 960, false, false})) return 1;
  // The GL backend needs the context that comes with the window, so the window is created first.
  std::unique_ptr<RenderBackend> backend = CreateGlBackend();
  if (!backend->ok()) return 1;

  Runtime rt;
  RenderWorld world;
  Input input;
  TweenSystem tweens;
  UiSystem ui(rt);
  // Services are registered by address and live on this stack frame, so they stay valid for the
  // whole frame loop.
  rt.SetService<RenderWorld>(&world);
  rt.SetService<TextureStore>(backend.get());
  rt.SetService<Input>(&input);
  rt.SetService<TweenSystem>(&tweens);
  rt.SetService<UiSystem>(&ui);
  rt.AddSystem(&tweens);
  rt.AddSystem(&ui);
  ui.SetTextureStore(backend.get());

  auto sky = std::make_shared<Material>(ShaderKind::Sky);
  sky->SetColor("_Top", Rgb(0x6cc3ff));
  sky->SetColor("_Bottom", Rgb(0xffe2b8));
  world.SetSkyMaterial(sky);
  GameObject* camObj = rt.CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>();

  SpriteAtlas atlas;
  // A full atlas is only logged and the demo carries on. Drawing comes before Upload because the
  // backend receives the pixels as they are at that moment.
  if (!Brenvo::Data::SpriteLibrary::Draw(atlas)) Log::Warning("ui_demo: the sprite atlas is full");
  atlas.Upload(*backend);
  Builder b(rt, atlas);

  GameObject* canvasObj = rt.CreateObject("Canvas");
  canvasObj->AddComponent<Canvas>();
  GameObject& root = *canvasObj;

  // Top bar: currencies and the level.
  UiImage& bar = b.Sprite(root, "topMainPanel", "panel_rounded", {0.5f, 1.0f}, {0, -40}, {1000, 150}, Rgb(0x2b3a67, 0.85f));
  // The bar is 1000 by 150, so it must fill its rect rather than keep the sprite's proportions.
  bar.SetPreserveAspect(false);
  b.Sprite(bar.gameObject(), "coinIcon", "coin", {0, 0.5f}, {40, 0}, {96, 96});
  b.Label(bar.gameObject(), "goldText", "1,250", {0, 0.5f}, {150, 0}, {220, 100}, 56, Rgb(0xffe27a), TextAlign::Left);
  b.Sprite(bar.gameObject(), "gemIcon", "gem", {0, 0.5f}, {390, 0}, {96, 96});
  b.Label(bar.gameObject(), "gemText", "36", {0, 0.5f}, {500, 0}, {160, 100}, 56, Rgb(0xa8ecff), TextAlign::Left);
  b.Label(bar.gameObject(), "playerLvl", "Level 12", {1, 0.5f}, {-40, 0}, {300, 100}, 56, glm::vec4(1), TextAlign::Right);

  // Task row: the fruits to deliver.
  GameObject& tasks = b.Rect(root, "taskImagePrefab", {0.5f, 1.0f}, {0, -230}, {900, 170});
  const char* icons[] = {"fruit_apple_16", "fruit_aubergine_32", "fruit_corn_8", "fruit_apple_64"};
  // Centres fall at x = -300, -100, 100 and 300, so icons 160 wide leave gaps of 40.
  for (int i = 0; i < 4; ++i) b.Sprite(tasks, "taskImage", icons[i], {0.5f, 0.5f}, {-300.0f + 200.0f * i, 0}, {160, 160});

  // The level-end panel, shown by scale.
  UiImage& panel = b.Sprite(root, "LevelEnding", "panel_rounded", {0.5f, 0.5f}, {0, 40}, {860, 900}, Rgb(0xfff6e6));
  panel.SetPreserveAspect(false);
  // Everything parented to this object takes part in the panel's scale animation.
  GameObject& p = panel.gameObject();
  UiImage& ribbon = b.Sprite(p, "ribbon", "button_rounded", {0.5f, 1.0f}, {0, 50}, {700, 150}, Rgb(0xff8a3d));
  ribbon.SetPreserveAspect(false);
  b.Label(ribbon.gameObject(), "title", "Level Complete!", {0.5f, 0.5f}, {0, 6}, {680, 140}, 66, glm::vec4(1))
      .SetOutline(Rgb(0x7a3200, 0.6f), 3.0f);
  const float fills[3] = {1.0f, 1.0f, 0.6f};
  for (int i = 0; i < 3; ++i) {
    // The middle star sits 30 higher and is 40 larger than its neighbours: centres run x = -230,
    // 0, 230 with y = -210, -180, -210.
    const glm::vec2 at(-230.0f + 230.0f * i, i == 1 ? -180.0f : -210.0f);
    const float size = i == 1 ? 230.0f : 190.0f;
    // The empty star shares its position and size with the filled one and is created first, so it
    // shows through where the fill stops, as on the third star at 0.6.
    b.Sprite(p, "stoneStar", "star_empty", {0.5f, 1.0f}, at, {size, size});
    UiImage& star = b.Sprite(p, "star", "star_filled", {0.5f, 1.0f}, at, {size, size});
    // Replaces whatever type Sprite chose, since the fill amount applies to the Filled type.
    star.SetType(ImageType::Filled);
    star.SetFillAmount(fills[i]);
  }
  b.Label(p, "moves", "Moves left: 0", {0.5f, 0.5f}, {0, -20}, {700, 90}, 58, Rgb(0x3d3552));
  Text& note = b.Label(p, "note", "Every merge brings the pyramid closer to a smile. Tap the button to go on!",
                       {0.5f, 0.5f}, {0, -140}, {700, 150}, 40, Rgb(0x6b6280));
  note.SetWrap(true);
  // Label turns bold on for all text, so body copy has to switch it off again.
  note.SetBold(false);
  b.TextButton(p, "nextLevelBtn", "Next Level", {0, -320}, {520, 150}, Rgb(0x4cc35a));
  b.Sprite(p, "closeButton", "close", {1, 1}, {-30, -30}, {72, 72}, Rgb(0x8a7fa3));

  // Settings switches.
  const char* switches[] = {"vibration_on", "music_off", "sound_on"};
  for (int i = 0; i < 3; ++i) {
    UiImage& face = b.Sprite(root, "toggle", "button_rounded", {0.5f, 0}, {-220.0f + 220.0f * i, 250}, {160, 160},
                           Rgb(0x4a90e2));
    face.SetPreserveAspect(false);
    face.gameObject().AddComponent<Button>();
    // The on or off look comes from the icon sprite alone; the face is the same for all three.
    b.Sprite(face.gameObject(), "icon", switches[i], {0.5f, 0.5f}, {0, 4}, {110, 110});
  }

  // A slider with a fill.
  UiImage& track = b.Sprite(root, "zoomSlider", "button_rounded", {0.5f, 0}, {0, 110}, {700, 50}, Rgb(0x2b3a67, 0.6f));
  track.SetPreserveAspect(false);
  // The track is only 50 high, so the slice borders are halved to keep the rounded corners in
  // proportion. The fill uses the same scale so that its corners match.
  track.SetSliceScale(0.5f);
  auto* slider = track.gameObject().AddComponent<Slider>();
  // Position and size are zero here because Stretch and the slider determine the rect afterwards.
  UiImage& fill = b.Sprite(track.gameObject(), "fill", "button_rounded", {0, 0}, {0, 0}, {0, 0}, Rgb(0xffc13d));
  fill.SetPreserveAspect(false);
  fill.SetSliceScale(0.5f);
  fill.rectTransform().Stretch();
  slider->SetFillRect(&fill.rectTransform());
  slider->SetValue(0.65f);

  // Both calls only start animations; the ticks in the loop advance them. The punch lasts 0.5 s,
  // or 30 frames, so a smaller frame count captures it midway.
  Panel::ShowByScale(p, Panel::kShowSeconds);
  Tween::PunchScale(tasks.transform(), glm::vec3(0.15f), 0.5f, 6, 1);

  SdlEventPump pump;
  engine::Image shot;
  for (int f = 0; f < frames; ++f) {
    // Starts the new input frame before Poll feeds events into it; the other way round, fresh
    // events could be cleared.
    input.BeginFrame();
    if (pump.Poll(window, input).quitRequested) break;
    // A fixed step makes the picture depend on the frame count and not on machine speed: the
    // default 40 frames advance about 0.67 s.
    rt.Tick(1.0f / 60.0f);
    backend->BeginFrame(rt, window.drawableWidth(), window.drawableHeight());
    backend->Render(world, &ui.drawList());
    // Pixels are read before the swap, because the back buffer's contents are undefined after it.
    if (f == frames - 1 && !backend->ReadPixels(shot)) return 1;
    window.SwapBuffers();
  }
  if (!WritePng(outPath, shot)) return 1;
  const RenderStats s = backend->stats();
  Log::Info("ui_demo: wrote {} ({}x{}, {} draw calls, {} triangles)", outPath, shot.width, shot.height, s.drawCalls,
            s.triangles);
  return 0;
}
