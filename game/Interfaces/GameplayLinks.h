#pragma once
// What a piece placed in the level is handed when its copy is built: the
// narrow interfaces of the managers it talks to. Any of them may be null (a
// piece built outside the game scene); the pieces then skip that part.
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace Brenvo::Interfaces {

class IGameSession;
class IBoard;
class ILevelPieces;
class IObjectPool;
class ISoundPlayer;
class ITaskPanel;
class IEffects;
class ICardDeck;
class ITutorialGate;
class IGameFlow;

struct GameplayLinks {
  // The game root that owns every manager below: a routine that outlives the
  // piece checks it before using any of them.
  engine::Handle<engine::GameObject> root;
  IGameSession* session = nullptr;
  IBoard* board = nullptr;
  ILevelPieces* pieces = nullptr;
  IObjectPool* pool = nullptr;
  ISoundPlayer* sounds = nullptr;
  ITaskPanel* taskPanel = nullptr;
  IEffects* effects = nullptr;
  ICardDeck* cards = nullptr;
  ITutorialGate* tutorial = nullptr;
  IGameFlow* flow = nullptr;
};

// A component of a pooled template that wants the links.
class ILinked {
 public:
  virtual ~ILinked() = default;
  virtual void Link(const GameplayLinks& links) = 0;
};

}  // namespace Brenvo::Interfaces
