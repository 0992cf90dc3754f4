/*
 * Stores the three parts as given; the rotation is not normalised here.
 */
#include "Data/Object/TransformData.h"

namespace Brenvo::Data::Object {

TransformData::TransformData(const glm::vec3& position_, const glm::quat& rotation_, const glm::vec3& scale_)
    : position(position_), rotation(rotation_), scale(scale_) {}

}  // namespace Brenvo::Data::Object
