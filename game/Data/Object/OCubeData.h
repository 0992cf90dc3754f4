#pragma once
// Level data for a cube placed by a level: its number, handed to the cube
// (which takes the number's colour with it) through OnNumberSet.
#include "Data/Level.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brenvo::Gameplay::Cube {
class CubeController;
}

namespace Brenvo::Data::Object {

class OCubeData : public engine::Component {
 public:
  Gameplay::Cube::CubeController* cube = nullptr;  // set when the template is built
  int number = 2;
  // Raised with the number by SetData when the data belongs to a cube.
  engine::Event<int> OnNumberSet;

  CubeData GetData() const;
  void SetData(const CubeData& data);
};

}  // namespace Brenvo::Data::Object
