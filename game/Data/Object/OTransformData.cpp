/*
 * Copies the owner's local position, rotation and scale out and back in, so a pose taken with
 * GetData can be put back with SetData.
 */
#include "Data/Object/OTransformData.h"

#include "engine/core/game_object.h"

namespace Brenvo::Data::Object {

TransformData OTransformData::GetData() const {
  const engine::Transform& t = transform();
  return TransformData(t.localPosition(), t.localRotation(), t.localScale());
}

void OTransformData::SetData(const TransformData& data) {
  engine::Transform& t = transform();
  t.SetLocalPosition(data.position);
  t.SetLocalRotation(data.rotation);
  t.SetLocalScale(data.scale);
}

}  // namespace Brenvo::Data::Object
