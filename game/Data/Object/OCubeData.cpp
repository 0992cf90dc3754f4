/*
 * Carries a placed cube's number in and out; without a cube, SetData raises nothing.
 */
#include "Data/Object/OCubeData.h"

namespace Brenvo::Data::Object {

CubeData OCubeData::GetData() const {
  CubeData d;
  d.number = number;
  return d;
}

void OCubeData::SetData(const CubeData& data) {
  number = data.number;
  if (cube) OnNumberSet.Raise(number);
}

}  // namespace Brenvo::Data::Object
