#pragma once
// One authored number per placed object, for templates that need a tuning
// value from the level (a length, a speed). Lives next to an OPrefabInfo.
#include "Data/Level.h"
#include "engine/core/component.h"

namespace Brenvo::Data::Object {

class OCustomData : public engine::Component {
 public:
  CustomData GetData() const { return CustomData(runtimeFloat_); }
  void SetData(const CustomData& data) { runtimeFloat_ = data.customFloat; }
  float runtimeFloat() const { return runtimeFloat_; }

 private:
  float runtimeFloat_ = 1.5f;
};

}  // namespace Brenvo::Data::Object
