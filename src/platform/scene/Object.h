#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace orbitra {

class Component;

/// A node of a scene: a name, a transform, components and children, all of which it owns.
///
/// It is *active* by its own switch and *shown* when it and all its ancestors are active. Showing and hiding run the
/// components' hooks at once: parent first, then the children in order.
class Object final : public Trackable {
 public:
  using Builder = std::function<void(Object&)>;

  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string FullPath() const;
  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool IsActive() const { return isActive_; }
  bool IsShown() const { return isShown_; }
  void SetActive(bool active);
  /// Hides the object and silences its components at once. They are freed at the end of the frame; until then it keeps
  /// its place among its parent's children.
  void Destroy();

  // ---- The tree

  /// None only for the root of a scene.
  Object* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;

  Object& AddChild(std::string name, Vec3 localPosition = {});
  /// Adds a child whose hooks wait until `build` has put it together and linked its components.
  Object& BuildChild(std::string name, const Builder& build);

  enum class Keep { LocalPose, WorldPose };
  void SetParent(Object& parent, Keep keep = Keep::WorldPose);
  /// Moves the object to the top of the start scene, unless it is in that scene already.
  void KeepAcrossScenes();
  int SiblingIndex() const;
  /// An index beyond the last puts it last.
  void SetSiblingIndex(int index);

  /// The descendant at a path of names such as "BottomBar/BtnPlay", hidden or not; the empty path is this object.
  Object* Find(std::string_view path) const;
  /// Like `Find`, for what a scene or layout must supply: throws, naming the path, when it is not there.
  Object& At(std::string_view path) const;
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Require<T>();
  }

  // ---- Components

  /// On an object that is shown, the creation and enable hooks run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) ThrowMissing(typeid(T));
    return *found;
  }

  /// On this object or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }

  /// On this object and all its descendants, hidden or not, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsOfSubtree()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

  std::vector<Component*> Components() const;

  // ---- The transform. Without "Local" a value is in world space; Euler angles read back in 0..360.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalY(float y) { SetLocalPosition({position_.x, y, position_.z}); }
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Exact unless a rotated child lies under an unevenly scaled parent.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// About the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const;
  /// Where to draw the object: what moved in the last fixed step is placed between that step's start and its end.
  Mat4 DrawMatrix() const;

 private:
  friend class Engine;

  Object(std::string name, Object* parent);

  void Adopt(Component* component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> ComponentsOfSubtree() const;
  void CollectComponents(std::vector<Component*>& all) const;
  void Construct(const Builder& build);
  std::unique_ptr<Object> LeaveParent();
  void RefreshShown();
  void UpdateShownFlags(std::vector<Component*>& affected);
  void EndLives();
  void NoteMove();
  void InvalidateWorldMatrix();
  bool IsInterpolated() const;

  std::string name_;
  std::string tag_;
  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool isActive_ = true;
  bool isShown_ = false;
  bool isUnderConstruction_ = false;

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 worldMatrix_;
  mutable bool isWorldMatrixStale_ = true;

  /// The fixed step that last moved the object, and its pose before that step.
  long movedInStep_ = -1;
  Vec3 positionBeforeStep_;
  Quat rotationBeforeStep_;
};

}  // namespace orbitra
