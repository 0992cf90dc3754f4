#pragma once
// Lets level data place a pooled object: reads and applies its local pose.
// Lives next to the object's OPrefabInfo.
#include "Data/Object/TransformData.h"
#include "engine/core/component.h"

namespace Brenvo::Data::Object {

class OTransformData : public engine::Component {
 public:
  TransformData GetData() const;
  void SetData(const TransformData& data);
};

}  // namespace Brenvo::Data::Object
