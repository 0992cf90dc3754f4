#pragma once
// Lending and taking back pooled copies by template id.
namespace Brenvo::Data::Object {
class OPrefabInfo;
}

namespace Brenvo::Interfaces {

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  // An active copy of template `id`, or null.
  virtual Data::Object::OPrefabInfo* GetFromPool(int id) = 0;
  virtual void RePoolObject(Data::Object::OPrefabInfo* copy) = 0;
};

}  // namespace Brenvo::Interfaces
