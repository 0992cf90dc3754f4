/*
 * Fills a list of pool templates, each an id, a name, a start-up copy count and a function that
 * builds one copy under a given parent. All itself makes just the list and the materials; the
 * functions are stored and called later, so they carry by value what they need. The four resources
 * get their looks from Piece and their behaviour from Resource, while the notice wires up its own
 * canvas, texts and timing.
 */
#include "Scenes/IslandTemplates.h"

#include <memory>

#include "Data/Object/OPrefabInfo.h"
#include "Managers/PoolManager.h"
#include "TaskSystem/Demo/CanvasLookAt.h"
#include "TaskSystem/Demo/GoldResource.h"
#include "TaskSystem/Demo/MessageConstructor.h"
#include "TaskSystem/Demo/ResourceBase.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::Scenes {
namespace {

using engine::GameObject;
using engine::Runtime;
using Shared = std::shared_ptr<engine::Material>;

// Makes a new material on each call, so parts share one only when the same pointer is passed on.
Shared Mat(glm::vec4 c, float smooth = 0.25f) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(c);
  m->SetSmoothness(smooth);
  return m;
}

// Adds a child with a mesh and a material, posed relative to the parent. The result is for further
// set-up, such as the pumpkin body's scale.
GameObject* Piece(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, Shared mat,
                  glm::vec3 pos = {0, 0, 0}, glm::vec3 euler = {0, 0, 0}) {
  GameObject* go = parent.runtime().CreateObject(name, &parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalEulerAngles(euler);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::move(mesh));
  r->SetSharedMaterial(std::move(mat));
  return go;
}

// Puts the template id, the behaviour and the tuning on a copy's root. Returning R rather than a
// base type lets the gold template set its own range without a cast. The pool is kept as a bare
// pointer, so it must outlive the copies.
template <class R>
R* Resource(GameObject& go, int id, const std::string& currency, const Data::IslandResourceTuning& t,
            Managers::PoolManager& pool) {
  go.AddComponent<Data::Object::OPrefabInfo>()->prefabID = id;
  auto* r = go.AddComponent<R>();
  r->resourceType = currency;
  r->lootWait = t.lootWait;
  r->flightFraction = t.flightFraction;
  r->creditDistance = t.creditDistance;
  r->duration = t.shrinkDuration;
  r->pool = &pool;
  return r;
}

// Resources sit on the ground between throws and fly in together, so a
// pile of copies serves a few swings before the pool grows.
constexpr int kResourceCopies = 16;
constexpr int kNoticeCopies = 8;

}  // namespace

// The functions outlive this call, so they capture copies of the currencies and the tuning, not
// the `island` reference. A later change to `island` therefore doesn't reach templates already
// made. The pool is captured as a pointer and has to stay alive as long as they do.
Data::GamePrefabsData IslandTemplates::All(const Data::IslandData& island, Managers::PoolManager& pool) {
  Data::GamePrefabsData out;
  Managers::PoolManager* home = &pool;
  const Data::IslandResourceTuning tuning = island.resources;

  struct Looks {
    Shared bark = Mat({0.58f, 0.38f, 0.2f, 1});
    Shared wood = Mat({0.93f, 0.78f, 0.52f, 1});
    Shared stone = Mat({0.6f, 0.62f, 0.66f, 1}, 0.35f);
    Shared gold = Mat({1.0f, 0.8f, 0.18f, 1}, 0.8f);
    Shared pumpkin = Mat({0.98f, 0.55f, 0.12f, 1}, 0.4f);
    Shared stem = Mat({0.3f, 0.6f, 0.22f, 1});
  };
  // One set of materials serves all the copies, and the shared pointer in each function keeps it
  // alive after All returns. Meshes are made anew for each copy.
  auto looks = std::make_shared<Looks>();

  const std::string logCurrency = island.credits.log;
  out.PrefabDataList.push_back({kLog, "LogResource", kResourceCopies, [=](Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateObject("LogResource", parent);
    // Turned 90 degrees about z, the cylinder lies along x; its centre is one radius (0.22) up, so
    // it rests on the ground.
    Piece(*go, "log", engine::CreateCylinderMesh(0.22f, 0.9f, 12), looks->bark, {0, 0.22f, 0}, {0, 0, 90});
    // Thinner than the bark but 0.02 longer, so the pale wood shows just at the ends, standing out
    // 0.01 at each.
    Piece(*go, "rings", engine::CreateCylinderMesh(0.18f, 0.92f, 12), looks->wood, {0, 0.22f, 0}, {0, 0, 90});
    Resource<TaskSystem::Demo::ResourceBase>(*go, kLog, logCurrency, tuning, *home);
    return go;
  }});
  const std::string stoneCurrency = island.credits.stone;
  out.PrefabDataList.push_back({kStone, "StoneResource", kResourceCopies, [=](Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateObject("StoneResource", parent);
    Piece(*go, "stone", engine::CreateRoundedBoxMesh({0.55f, 0.4f, 0.5f}, 0.14f), looks->stone, {0, 0.2f, 0}, {10, 25, 5});
    Resource<TaskSystem::Demo::ResourceBase>(*go, kStone, stoneCurrency, tuning, *home);
    return go;
  }});
  const std::string goldCurrency = island.credits.gold;
  out.PrefabDataList.push_back({kGold, "GoldResource", kResourceCopies, [=](Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateObject("GoldResource", parent);
    // The nugget is the first child: the resource tilts it as it comes out.
    Piece(*go, "nugget", engine::CreateRoundedBoxMesh({0.5f, 0.3f, 0.35f}, 0.1f), looks->gold, {0, 0.25f, 0});
    auto* gold = Resource<TaskSystem::Demo::GoldResource>(*go, kGold, goldCurrency, tuning, *home);
    gold->goldMin = tuning.goldMin;
    gold->goldMax = tuning.goldMax;
    return go;
  }});
  const std::string pumpkinCurrency = island.credits.pumpkin;
  out.PrefabDataList.push_back({kPumpkin, "PumpkinResource", kResourceCopies, [=](Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateObject("PumpkinResource", parent);
    GameObject* body = Piece(*go, "pumpkin", engine::CreateSphereMesh(0.3f, 14, 10), looks->pumpkin, {0, 0.26f, 0});
    // Flattened, the sphere is 0.3 * 0.85 = 0.255 from centre to top, so from its centre at 0.26
    // it reaches about 0.515. The stem starts at 0.56 - 0.09 = 0.47 and so sinks in without a gap.
    body->transform().SetLocalScale({1.2f, 0.85f, 1.2f});
    Piece(*go, "stem", engine::CreateCylinderMesh(0.05f, 0.18f, 6), looks->stem, {0, 0.56f, 0});
    Resource<TaskSystem::Demo::ResourceBase>(*go, kPumpkin, pumpkinCurrency, tuning, *home);
    return go;
  }});

  const Data::IslandNoticeTuning notice = island.notices;
  out.PrefabDataList.push_back({kNotice, "Notice", kNoticeCopies, [=](Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateObject("Notice", parent);
    go->AddComponent<Data::Object::OPrefabInfo>()->prefabID = kNotice;
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas->SetSortOrder(5);
    // 160 canvas units tall, shown `height` world units tall over the
    // character: large enough to read on a phone.
    constexpr glm::vec2 kNoticeSize{360, 160};
    // Scales the canvas so that its 160 units span notice.height: a height of 2 gives 2 / 160 =
    // 0.0125, and the 360 units of width become 4.5 in the world.
    go->transform().SetLocalScale(glm::vec3(notice.height / kNoticeSize.y));
    engine::ui::RectTransform::Of(*go).SetSizeDelta(kNoticeSize);
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    // A notice floating over the scene must not catch touches meant for what lies behind it.
    group->SetBlocksRaycasts(false);
    GameObject* icon = UI::UiFactory::Panel(*go, "icon", {0.5f, 0.5f}, {-80, 0}, {130, 130}, {1, 1, 1, 1});
    engine::ui::Text* amount = UI::UiFactory::Label(*go, "amount", "+0", 130, {1, 1, 1, 1}, {0.5f, 0.5f}, {80, 0}, {200, 160});
    amount->SetAlignment(engine::TextAlign::Left);
    // Without wrapping, a long count runs on in one line instead of breaking into a second.
    amount->SetWrap(false);
    amount->SetBold(true);
    amount->SetOutline({0.16f, 0.13f, 0.28f, 1}, 6);
    auto* message = go->AddComponent<TaskSystem::Demo::MessageConstructor>();
    message->canvasGroup = group;
    message->iconImage = icon->GetComponent<engine::ui::Image>();
    message->amountTMP = amount;
    message->baseHeight = notice.baseHeight;
    message->spacing = notice.spacing;
    message->rise = notice.rise;
    message->duration = notice.duration;
    message->fadeDelay = notice.fadeDelay;
    message->fadeDuration = notice.fadeDuration;
    message->pool = home;
    go->AddComponent<TaskSystem::Demo::CanvasLookAt>()->canvas = canvas;
    return go;
  }});
  return out;
}

}  // namespace Brenvo::Scenes
