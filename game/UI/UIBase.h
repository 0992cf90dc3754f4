#pragma once
// Base of every state screen: shown in the state it belongs to, hidden in
// the others. Screens override OnShow/OnHide for their own animation.
#include "Data/GameState.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Brenvo::Interfaces {
class IUI {
 public:
  virtual ~IUI() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void ResetBehaviour() = 0;
};
}  // namespace Brenvo::Interfaces

namespace Brenvo::UI {

class UIBase : public engine::Component, public Interfaces::IUI {
 public:
  Managers::GameState state = Managers::GameState::Menu;
  bool hasState = true;  // false: shown by other means (never by a state switch)

  void Show() override { OnShow(); }
  void Hide() override { OnHide(); }
  virtual void OnHide() { gameObject().SetActive(false); }
  virtual void OnShow() { gameObject().SetActive(true); }
};

}  // namespace Brenvo::UI
