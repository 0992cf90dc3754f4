/*
 * Takes the light's direction from its object's transform, so turning the object turns the light.
 */
#include "engine/render/light.h"

#include "engine/core/game_object.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

}  // namespace engine
