#pragma once
// While a live object tree is copied, every Ref copied is recorded here; afterwards the ones
// that point at an object of the original tree are moved to its copy.

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;
class RefBase;

class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Active();
  void Map(Object* original, Object* copy) { map_[original] = copy; }
  void Record(RefBase* ref) { refs_.insert(ref); }
  void Forget(RefBase* ref) { refs_.erase(ref); }
  // Points the recorded references at the copies.
  void FixUp();

 private:
  std::unordered_map<Object*, Object*> map_;
  std::unordered_set<RefBase*> refs_;
  CloneContext* previous_;
};

}  // namespace engine
