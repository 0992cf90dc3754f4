/*
 * Lets a test build a small UI tree and act on it with a simulated pointer, one fixed time step at
 * a time. Press, Move and Release each open a new input frame, record one pointer event and tick
 * the runtime once, so the systems have run with that event by the time the call returns.
 */
#pragma once
// A headless runtime with input, tweens and the UI system, plus builders for
// small UI trees. Restores the default logical screen afterwards.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace test {

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiFixture() : ui(runtime) {
    runtime.SetService<engine::Input>(&input);
    runtime.AddSystem(&tweens);
    runtime.AddSystem(&ui);
    runtime.SetService<engine::TweenSystem>(&tweens);
    runtime.SetService<engine::ui::UiSystem>(&ui);
  }
  // The systems are members destroyed before the runtime, so they are taken out of it first;
  // otherwise it would be left with pointers to dead objects.
  ~UiFixture() override {
    runtime.RemoveSystem(&ui);
    runtime.RemoveSystem(&tweens);
    engine::Screen::Of(runtime).SetSize(1080, 1920);
  }

  engine::ui::Canvas& MakeCanvas(const char* name = "canvas", int sortOrder = 0) {
    engine::GameObject* go = runtime.CreateObject(name);
    auto* c = go->AddComponent<engine::ui::Canvas>();
    c->SetSortOrder(sortOrder);
    return *c;
  }
  // An element placed with anchors and pivot at `anchor` of its parent.
  engine::GameObject& MakeRect(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size) {
    engine::GameObject* go = runtime.CreateObject(name, &parent);
    engine::ui::RectTransform::Of(*go).Place(anchor, offset, size);
    return *go;
  }
  engine::ui::Image& MakeImage(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size) {
    return *MakeRect(parent, name, anchor, offset, size).AddComponent<engine::ui::Image>();
  }
  engine::ui::Button& MakeButton(engine::GameObject& parent, const char* name, glm::vec2 center, glm::vec2 size) {
    // The anchor is the parent's middle, so center is an offset from there: {0, 0} puts the button
    // in the centre of its parent.
    engine::ui::Image& img = MakeImage(parent, name, {0.5f, 0.5f}, center, size);
    return *img.gameObject().AddComponent<engine::ui::Button>();
  }

  void Frame() { runtime.Tick(kFrame); }
  void Press(glm::vec2 p) {
    input.BeginFrame();
    input.PointerDown(p);
    Frame();
  }
  void Move(glm::vec2 p) {
    input.BeginFrame();
    input.PointerMove(p);
    Frame();
  }
  void Release(glm::vec2 p) {
    input.BeginFrame();
    input.PointerUp(p);
    Frame();
  }
  // Spans two ticks, one with the pointer down and one with it up, so 1/30 of a second passes.
  void Tap(glm::vec2 p) {
    Press(p);
    Release(p);
  }

  // Declared first because ui is constructed from it, and members are destroyed in reverse order,
  // so it also outlives the input and both systems.
  engine::Runtime runtime;
  engine::Input input;
  engine::TweenSystem tweens;
  engine::ui::UiSystem ui;
};

}  // namespace test
