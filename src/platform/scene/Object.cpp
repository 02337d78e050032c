/*
 * Maintains the tree of scene objects: ownership, which objects are shown, and where each stands
 * in the world. Switching, destroying, building and reparenting go through `RefreshShown`, which
 * settles the flags of a subtree before it synchronizes the affected components. World matrices
 * are computed on demand and cached, so a change of pose or parent must mark the subtree stale. A
 * move within a fixed step also saves the pose before it, from which `DrawMatrix` blends.
 */
#include "platform/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace orbitra {

Object::Object(std::string name, Object* parent) : name_(std::move(name)), parent_(parent) {}

Object::~Object() = default;

std::string Object::FullPath() const {
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->FullPath() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
  isActive_ = active;
  RefreshShown();
}

void Object::Destroy() {
  if (!IsAlive()) return;
  // Hiding comes first: a disable hook may still move a guest from another scene out of this subtree.
  SetActive(false);
  EndLives();
  // A disable hook may have switched the object on again; now that its life is over, this pass
  // hides it whatever the switch says.
  RefreshShown();
  Engine::Get().DestroyAtEndOfFrame(*this);
}

// Tasks tied to these lives stop running, while a `Ref` still resolves until its target is freed.
void Object::EndLives() {
  EndLife();
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndLives();
}

void Object::RefreshShown() {
  // Every flag is right before the first hook runs, so a hook may show, hide, add or move whatever it likes.
  std::vector<Component*> affected;
  UpdateShownFlags(affected);
  for (Component* component : affected) component->Synchronize();
}

void Object::UpdateShownFlags(std::vector<Component*>& affected) {
  const bool shown = isActive_ && !isUnderConstruction_ && IsAlive() && (parent_ == nullptr || parent_->isShown_);
  // Descendants depend on what lies above them through this flag alone, so an unchanged flag ends
  // the walk: switching on a child of a hidden parent collects nothing.
  if (shown == isShown_) return;
  isShown_ = shown;
  movedInStep_ = -1;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateShownFlags(affected);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
  Object& child = *children_.emplace_back(new Object(std::move(name), this));
  child.position_ = localPosition;
  child.isShown_ = isShown_;
  return child;
}

Object& Object::BuildChild(std::string name, const Builder& build) {
  Object& child = AddChild(std::move(name));
  child.Construct(build);
  return child;
}

void Object::Construct(const Builder& build) {
  isUnderConstruction_ = true;
  // `AddChild` may have marked the object shown. Clearing the flag holds back the hooks during
  // `build` and lets the final refresh see a change; left true, that refresh would return early
  // and synchronize nothing.
  isShown_ = false;
  build(*this);
  isUnderConstruction_ = false;
  RefreshShown();
}

// Needs a parent. `parent_` still names the old one afterwards, and the caller must store the
// result, or the object is freed with its subtree.
std::unique_ptr<Object> Object::LeaveParent() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Object::SetParent(Object& parent, Keep keep) {
  if (&parent == parent_) return;
  // Read before relinking, since world values are derived from the parent chain.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();

  parent.children_.push_back(LeaveParent());
  parent_ = &parent;
  InvalidateWorldMatrix();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(scale / parent.Scale());
  }
  // The setters above may have saved a pose local to the old parent, which must not be blended
  // with one local to the new.
  movedInStep_ = -1;
  RefreshShown();
}

void Object::KeepAcrossScenes() {
  const Object* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  Object& start = Engine::Get().StartScene();
  if (root != &start) SetParent(start);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = LeaveParent();
  // The index counts places after the removal: in a, b, c, d, moving a to 2 gives b, c, a, d, and
  // 9 is clamped to 3, the end.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

Object* Object::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& child : children_) {
    // Destroyed children stay listed until the end of the frame; a living object skips them, so a
    // living namesake is found. If the rest of the path fails below one match, the next namesake
    // is tried.
    if (child->name_ != path.substr(0, slash) || child->IsAlive() != IsAlive()) continue;
    if (Object* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Object& Object::At(std::string_view path) const {
  Object* found = Find(path);
  if (found == nullptr) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", FullPath(), path));
  return *found;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("\"{}\" has no {}", FullPath(), TypeName(type)));
}

void Object::Adopt(Component* component) {
  components_.emplace_back(component);
  component->object_ = this;
  component->Synchronize();
}

std::vector<Component*> Object::Components() const {
  std::vector<Component*> all;
  all.reserve(components_.size());
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

std::vector<Component*> Object::ComponentsOfSubtree() const {
  std::vector<Component*> all;
  CollectComponents(all);
  return all;
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

void Object::SetLocalPosition(Vec3 position) {
  // Must precede the assignment, because it saves the old pose.
  NoteMove();
  position_ = position;
}

void Object::SetLocalRotation(Quat rotation) {
  NoteMove();
  rotation_ = glm::normalize(rotation);
}

void Object::SetLocalScale(Vec3 scale) {
  InvalidateWorldMatrix();
  scale_ = scale;
}

Quat Object::Rotation() const { return parent_ != nullptr ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::Scale() const { return parent_ != nullptr ? parent_->Scale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // An object scaled to nothing has no inverse; every point of it is its origin.
  if (glm::determinant(WorldMatrix()) == 0) return {};
  return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1);
}

const Mat4& Object::WorldMatrix() const {
  if (isWorldMatrixStale_) {
    worldMatrix_ = Compose(position_, rotation_, scale_);
    // Asking the parent refreshes its cache too, so a fresh object has no stale ancestor;
    // `InvalidateWorldMatrix` relies on that to stop early.
    if (parent_ != nullptr) worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    isWorldMatrixStale_ = false;
  }
  return worldMatrix_;
}

Mat4 Object::DrawMatrix() const {
  if (!IsInterpolated()) return WorldMatrix();
  const Engine& engine = Engine::Get();
  // An object that did not move itself takes its current pose (1) and only follows its ancestors'
  // blend. One moved from 2 to 6 is drawn at 3 when the fraction is 0.25.
  const float t = movedInStep_ == engine.StepNumber() ? engine.StepFraction() : 1;
  const Mat4 local = Compose(Lerp(positionBeforeStep_, position_, t), Slerp(rotationBeforeStep_, rotation_, t), scale_);
  return parent_ != nullptr ? parent_->DrawMatrix() * local : local;
}

bool Object::IsInterpolated() const {
  const long step = Engine::Get().StepNumber();
  for (const Object* object = this; object != nullptr; object = object->parent_) {
    if (object->movedInStep_ == step) return true;
  }
  return false;
}

void Object::NoteMove() {
  InvalidateWorldMatrix();
  const Engine& engine = Engine::Get();
  // A move outside a fixed step, or while hidden, is a jump: forgetting the step keeps the
  // object's own pose from being blended.
  if (!engine.IsInFixedStep() || !isShown_) {
    movedInStep_ = -1;
  } else if (movedInStep_ != engine.StepNumber()) {
    // Only the first move of a step saves the pose, so the blend starts where the step did,
    // however many moves follow.
    movedInStep_ = engine.StepNumber();
    positionBeforeStep_ = position_;
    rotationBeforeStep_ = rotation_;
  }
}

void Object::InvalidateWorldMatrix() {
  // A stale object's descendants are stale too, so the walk can end here.
  if (isWorldMatrixStale_) return;
  isWorldMatrixStale_ = true;
  for (const auto& child : children_) child->InvalidateWorldMatrix();
}

}  // namespace orbitra
