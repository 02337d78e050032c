/*
 * Turns model files into trees of nodes, and dresses objects with them. A builder reads a file and
 * the files it uses, merges the shapes of unnamed parts by shading and gives each copy of a named
 * part a node of its own. Finished trees stay in a shared map, and the objects dressed from them
 * share their meshes. Whether a model is still in use is read from the reference counts of those
 * meshes, so nothing else may keep spare references to them.
 */
#include "platform/render/Model.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPart.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

/// What becomes one object.
struct Node {
  ModelPart part;
  // Sorted by `Shading`, which puts the solid ones first for `Dress` and `ModelMesh`.
  std::map<Shading, std::shared_ptr<Mesh>> meshes;
  /// Built beside `meshes`, until they take them as their coarse copies.
  std::map<Shading, std::shared_ptr<Mesh>> coarseMeshes;
  std::vector<Node> children;
};

std::string FileOf(const std::string& name) { return "models/" + name + ".json"; }

/// What a part takes over from the parts around it.
struct Placement {
  Mat4 transform{1};
  Color tint;
  Shading shading = Shading::Glossy;
};

class ModelBuilder {
 public:
  Node Build(const std::string& name) {
    Node root;
    AddFile(name, root, {});
    // The meshes must be whole by now, since the triangle counts of both versions are compared.
    KeepLighterCopies(root);
    Complete(root);
    return root;
  }

 private:
  template <class T>
  T Checked(Result<T> result) const {
    // The innermost open file is blamed, so a fault in a used model names that model's file and
    // not the one asked for.
    if (!result) throw AssetError(FileOf(openFiles_.back()), result.Error());
    return std::move(*result);
  }

  static void Complete(Node& node) {
    for (const auto& [shading, mesh] : node.meshes) mesh->Complete();
    for (Node& child : node.children) Complete(child);
  }

  void AddFile(const std::string& name, Node& node, const Placement& placement) {
    // The list holds the chain of files being read, not all those read so far: a model may use
    // another twice, but a chain such as a, b, a would never end.
    if (std::ranges::count(openFiles_, name) > 0) throw AssetError(FileOf(name), "the model uses itself");
    openFiles_.push_back(name);
    AddPart(Assets::Load<ModelPart>(FileOf(name)), node, placement);
    openFiles_.pop_back();
  }

  void AddPart(const ModelPart& part, Node& node, Placement placement) {
    if (!part.material.empty()) placement.shading = Checked(ParseShading(part.material));
    // A `Failure` makes `Checked` throw, with the file's name added; the int is there only to give
    // it a type.
    if (part.motion && part.motion->seconds <= 0) Checked<int>(Failure{"a motion must take some seconds"});
    // An unnamed part has no object of its own, so its reach goes to the node that takes in its
    // shapes.
    if (part.name.empty() && part.reach) node.part.reach = part.reach;
    const Mat4 outer = placement.transform;
    const Mat4 pose = Compose(part.at, FromEuler(part.turn), part.scale);

    for (int copy = 0; copy < part.around; ++copy) {
      for (const float side : {1.0f, -1.0f}) {
        if (side < 0 && !part.mirror) continue;
        // Read from right to left: the part is posed, mirrored across x if need be, then turned
        // about the up axis, all within the outer placement. With `around` 3 and `mirror`, copies
        // stand at 0, 120 and 240 degrees, each with its mirror image, six in all.
        placement.transform = outer * Compose({}, AngleAxis(360.0f * copy / part.around, kUp), {side, 1, 1}) * pose;
        if (part.name.empty()) {
          AddContents(part, node, placement);
        } else {
          AddChild(part, node, placement);
        }
      }
    }
  }

  /// A child's transform holds position and rotation only: scale and mirroring are worked into its meshes.
  void AddChild(const ModelPart& part, Node& parent, Placement placement) {
    const Mat4 placed = placement.transform;
    // The axes are made square and of unit length again, because scaling may have skewed them.
    // Right comes from a cross product instead of the matrix's own x axis, so that the result is a
    // pure rotation even for a mirrored copy.
    const Vec3 forward = glm::normalize(Vec3(placed[2]));
    const Vec3 right = glm::normalize(glm::cross(Vec3(placed[1]), forward));
    const Quat rotation = glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));

    Node child{.part = part};
    // Takes the parent's reach as it stands now; an unnamed part that comes later in the file does
    // not change it.
    if (!part.reach) child.part.reach = parent.part.reach;
    child.part.at = placed[3];
    child.part.turn = ToEuler(rotation);
    // What position and rotation could not express is left for the meshes. A part at (1, 0, 0)
    // with scale 2 gives a child at (1, 0, 0) whose vertices are doubled. Parts inside it are then
    // placed relative to the child.
    placement.transform = glm::inverse(Compose(child.part.at, rotation, Vec3(1))) * placed;
    AddContents(part, child, placement);
    parent.children.push_back(std::move(child));
  }

  // A shape has its colour worked in already by `BuildShape`. Only a part without a shape passes
  // its colour on, as a tint over the used file and the inner parts.
  void AddContents(const ModelPart& part, Node& node, Placement placement) {
    if (const Mesh shape = Checked(part.BuildShape()); !shape.indices.empty()) {
      const auto addTo = [&](std::map<Shading, std::shared_ptr<Mesh>>& meshes, const Mesh& added) {
        std::shared_ptr<Mesh>& merged = meshes[placement.shading];
        if (!merged) merged = std::make_shared<Mesh>();
        merged->Append(added, placement.transform, placement.tint);
      };
      // Where the model enlarges a part, its coarse copy may stray by less of the part's own units.
      const glm::mat3 linear(placement.transform);
      // The columns' lengths are the scales along each axis, and the largest decides. For a part
      // enlarged twice the tolerance is 1 / (48 * 2) of its units, which is 1/48 again once it is
      // placed.
      const float enlarged = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
      addTo(node.meshes, shape);
      addTo(node.coarseMeshes, Checked(part.BuildShape(Mesh::CoarseTolerance(enlarged))));
    } else if (part.color) {
      placement.tint = placement.tint * *part.color;
    }
    if (!part.use.empty()) AddFile(part.use, node, placement);
    for (const ModelPart& inner : part.parts) AddPart(inner, node, placement);
  }

  static void KeepLighterCopies(Node& node) {
    for (const auto& [shading, coarse] : node.coarseMeshes) {
      Mesh& mesh = *node.meshes.at(shading);
      // A copy that saves no triangles is not worth its memory; `clear` below lets it go.
      if (coarse->indices.size() >= mesh.indices.size()) continue;
      coarse->Complete();
      mesh.coarse = coarse;
    }
    node.coarseMeshes.clear();
    for (Node& child : node.children) KeepLighterCopies(child);
  }

  std::vector<std::string> openFiles_;
};

struct KeptModel {
  Node root;
  /// The last time `ForgetOldModels` found it shown, or the time it was last asked for.
  long lastSeen = 0;
};

/// Meshes never change, so a model is kept while it is shown and for a while after, even from one run of the app to
/// the next.
std::map<std::string, KeptModel>& Models() {
  static std::map<std::string, KeptModel> models;
  return models;
}

/// How often `ForgetOldModels` has been called.
long& Sightings() {
  static long sightings = 0;
  return sightings;
}

const Node& ModelNamed(const std::string& name) {
  std::map<std::string, KeptModel>& models = Models();
  auto known = models.find(name);
  // The model is kept only after a successful build, so a failed one leaves no entry behind.
  if (known == models.end()) known = models.emplace(name, KeptModel{ModelBuilder().Build(name)}).first;
  known->second.lastSeen = Sightings();
  return known->second.root;
}

/// Whether anything besides the model itself holds one of its meshes.
bool IsShown(const Node& node) {
  // The tree itself holds one reference to each mesh. A second belongs to a renderer, an emitter
  // or someone else who uses it.
  return std::ranges::any_of(node.meshes, [](const auto& entry) { return entry.second.use_count() > 1; }) ||
         std::ranges::any_of(node.children, IsShown);
}

void Dress(Object& object, const Node& node) {
  for (const auto& [shading, mesh] : node.meshes) {
    // Each renderer gets a material of its own, so repainting one leaves other objects dressed as
    // the same model alone.
    object.Add<MeshRenderer>(mesh, MakeMaterial("Model", node.part.paint, shading)).reach = node.part.reach;
  }
  for (const Node& child : node.children) {
    object.BuildChild(child.part.name, [&child](Object& made) {
      made.SetActive(!child.part.hidden);
      made.SetLocalPosition(child.part.at);
      made.SetLocalEuler(child.part.turn);
      if (child.part.motion) made.Add<Sway>(*child.part.motion);
      if (!child.part.effect.empty()) made.Add<ParticleSystem>(child.part.effect);
      Dress(made, child);
    });
  }
}

}  // namespace

void AddModel(Object& object, const std::string& name) { Dress(object, ModelNamed(name)); }

void ForgetOldModels() {
  const long now = ++Sightings();
  for (auto& [name, model] : Models()) {
    if (IsShown(model.root)) model.lastSeen = now;
  }
  // A model last seen at call 5 survives call 6, as 5 is not below 5, and goes at call 7, where 5
  // is below 6.
  std::erase_if(Models(), [now](const auto& entry) { return entry.second.lastSeen < now - 1; });
}

MeshPtr ModelMesh(const std::string& name) {
  const Node& model = ModelNamed(name);
  if (model.meshes.empty()) throw AssetError(FileOf(name), "the model has no unnamed shape");
  // The caller's copy counts as a user, so the model stays for as long as it is held.
  return model.meshes.begin()->second;
}

}  // namespace orbitra
