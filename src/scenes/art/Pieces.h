#pragma once

#include <string>

#include <vector>

#include "platform/render/Mesh.h"

/// The looks of the play field's pieces that take more than a model's name.
namespace orbitra {

class Object;

inline constexpr int kCannonCount = 12;

/// By tile shape.
std::vector<MeshPtr> TileMeshes();

/// A white part of a ring, centred on +z and standing on its origin.
MeshPtr RingSegmentMesh(float degrees);
/// Puts `edge`, a child of a segment, on the ring at that yaw, as the white post between two colours.
void AddRingEdge(Object& edge, float degrees);

/// The model of the cannon with that id, and its `Animator`.
void AddCannonModel(Object& cannon, int id);
/// The names of the cannon's store thumbnail and of the picture of its name, for `Sprite::Named`.
std::string CannonThumbnailName(int id);
std::string CannonNamePictureName(int id);

}  // namespace orbitra
