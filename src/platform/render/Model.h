#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// The models in assets/models/, named by their path there without ".json" ("cannons/0"). Each is read and built once,
/// and again only after it was forgotten.
/// One that is missing or malformed throws an `AssetError` that names the file and the fault.
namespace orbitra {

class Object;

/// Dresses `object` as the model. Unnamed parts are merged into one `MeshRenderer` for each material, the solid ones
/// first; named parts become children.
void AddModel(Object& object, const std::string& name);

/// The first of those merged meshes, for whoever brings the material.
MeshPtr ModelMesh(const std::string& name);

/// Called once a scene has settled: lets go of the models that neither it nor the scene before showed, so that the
/// memory follows what is played, while going back and forth between two scenes builds nothing again.
void ForgetOldModels();

}  // namespace orbitra
