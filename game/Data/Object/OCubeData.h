#pragma once
// Level data for a cube placed by a level: its number, given to the cube
// together with the number's colour.
#include "Data/Level.h"
#include "engine/core/component.h"

namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Data::Object {

class OCubeData : public engine::Component {
 public:
  Gameplay::Cube::CubeController* cube = nullptr;
  int number = 2;

  void Awake() override;
  CubeData GetData() const;
  void SetData(const CubeData& data);
};

}  // namespace Brenvo::Data::Object
