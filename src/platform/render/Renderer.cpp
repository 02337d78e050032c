/*
 * Draws the cameras' views with OpenGL: first those that fill a texture, then the main one.
 * Device::Draw drops GPU objects whose sources are gone and hands each view to DrawView. That
 * uploads the frame's uniforms and one instance per draw item, draws solids, sky and blended items
 * in that order, and resolves the samples into the surface's texture. Items and instances share
 * one index, so their order must hold from upload to draw. Programs, meshes and surfaces are made
 * on first use and kept between frames.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <optional>
#include <span>

#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Roster.h"

namespace orbitra {
namespace {

constexpr int kSamples = 4;
constexpr Color kNoCameraColor = Color::Hex(0x14244B);
constexpr GLuint kWindowFramebuffer = 0;
/// Over the camera's left shoulder. The light turns with the camera, so the side that the player sees is never dark.
constexpr Vec3 kToLight{-0.46f, 0.66f, -0.6f};
/// Every wave in the shaders repeats within this time; wrapping the clock keeps them exact in a long session.
constexpr double kWavePeriodSeconds = 100;

/// Mirrors the shaders' `Frame` block.
struct FrameUniforms {
  // Only matrices and four-float values, so std140 puts no padding between them. A lone float or
  // Vec3 could shift everything after it.
  Mat4 viewProjection;
  Mat4 cameraPose;
  Vec4 halfExtentAndTime;
  Vec4 toLight;
  Color keyLight;
  Color ambientLight;
  Color skyColor;
  Color hazeColor;
  Vec4 hazeStartAndDensity;
};

// Five runs of four floats without gaps; DrawItems steps through them by sizeof(Vec4).
struct Instance {
  Color color;
  Mat4 model;
};

// Locations in the mesh vertex shader. The instance colour takes 3 and the matrix 4 to 7, one for
// each column, hence the 5 and a count of 8.
enum Attribute : GLuint { kPosition, kNormal, kVertexColor, kInstanceColor, kAttributeCount = kInstanceColor + 5 };

FrameUniforms UniformsFor(const Camera& camera) {
  const Atmosphere& air = Atmosphere::Get();
  const Mat4 view = camera.ViewMatrix();
  const Vec2 half = camera.HalfExtent();
  // The half extent is measured at distance 1, so the near distance scales it: 0.5 at a near
  // distance of 0.1 gives an edge of 0.05.
  const Vec2 edge = half * camera.nearDistance;
  const Mat4 projection = glm::frustum(-edge.x, edge.x, -edge.y, edge.y, camera.nearDistance, camera.farDistance);
  const float exposure = std::sqrt(air.skyExposure / Atmosphere::kPlainExposure);
  // The density makes the haze exactly half at hazeHalf: with a start of 10 and a half of 30 it is
  // 1/20, so at 30 the shader's depth is 1 and the haze 1 / (1 + 1). A camera with its own
  // background gets density 0 and so no haze. The light follows the camera's yaw alone; looking up
  // or down does not move it.
  return {
      .viewProjection = projection * view,
      .cameraPose = glm::inverse(view),
      .halfExtentAndTime = {half, std::fmod(Engine::Get().Time(), kWavePeriodSeconds), 0},
      .toLight = {AngleAxis(camera.GetObject().Euler().y, kUp) * glm::normalize(kToLight), 0},
      .keyLight = air.keyLight,
      .ambientLight = air.ambientLight,
      .skyColor = air.skyTint * Color{exposure, exposure, exposure},
      .hazeColor = air.haze,
      .hazeStartAndDensity = {air.hazeStart, camera.background ? 0 : 1 / (air.hazeHalf - air.hazeStart), 0, 0},
  };
}

/// Below the horizon the sky shader gives the haze itself, the colour that the view was cleared to, so only the rows
/// that can see above it need the sky. Returns the lowest of them, in pixels from the bottom: 0, the whole view, for a
/// camera upside down or a see-through haze.
int LowestSkyRow(const FrameUniforms& frame, float height) {
  if (frame.hazeColor.a < 1) return 0;
  // How far up a sight points is linear across the screen, from -1 to 1 both ways: across * x + up * y + ahead.
  const float across = std::abs(frame.cameraPose[0][1] * frame.halfExtentAndTime.x);
  const float up = frame.cameraPose[1][1] * frame.halfExtentAndTime.y;
  const float ahead = frame.cameraPose[2][1];
  if (up <= 0) return 0;
  // The height at which the higher end of a row just reaches the horizon; the absolute value in
  // `across` picks that end whichever way the camera rolls. For a level camera it is 0, so a view
  // 1000 pixels high starts its sky at row 500 - 1 = 499.
  const float lowest = -(across + ahead) / up;
  // A row of margin covers where the rasteriser samples a row.
  return std::clamp(static_cast<int>(std::floor((lowest + 1) / 2 * height)) - 1, 0, static_cast<int>(height));
}

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
  // Leaves the buffer bound, which the callers count on: PointAttribute reads from the bound array
  // buffer, and an index buffer is remembered by the vertex array bound at the time.
  glBindBuffer(target, buffer);
  glBufferData(target, items.size_bytes(), items.data(), usage);
}

void PointAttribute(GLuint attribute, int floats, int stride, std::size_t offset) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

struct GpuMesh {
  // The vertex array must be bound first, so that it records the index buffer and the attributes.
  // Instance attributes are only switched on here and advance once per instance; DrawItems points
  // them at the instance buffer before each draw.
  explicit GpuMesh(const Mesh& mesh) {
    glBindVertexArray(layout);
    Upload<Vertex>(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    PointAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(kVertexColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribDivisor(attribute, attribute >= kInstanceColor ? 1 : 0);
    }
  }

  gl::VertexArray layout;
  gl::Buffer vertices;
  gl::Buffer indices;
};

/// A texture to draw into. With samples, drawing goes to a multisampled buffer that `Resolve` averages into it.
class Surface {
 public:
  Surface(int width, int height, int samples)
      : width_(width), height_(height), samples_(samples), texture_(gl::MakeTexture(width, height, nullptr)) {
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Depth goes to whichever framebuffer the scene is drawn into, so this has to come before
    // Attach. With 0 samples that is the plain one, and the storage calls below then make ordinary
    // buffers.
    BindForScene();
    if (samples > 0) Attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }

  bool Is(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
  }
  GLuint TextureName() const { return texture_; }

  void BindForScene() const { Bind(samples_ > 0 ? multisampled_ : plain_); }
  void BindPlain() const { Bind(plain_); }

  void Resolve() const {
    if (samples_ == 0) return;
    // Only the draw side is switched. The read side is still the multisampled framebuffer from
    // BindForScene, so this must run while the surface is bound for drawing. The two rectangles
    // must match, as ES 3 does not scale while resolving.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindPlain();
  }

 private:
  void Bind(GLuint framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width_, height_);
  }

  void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  int width_;
  int height_;
  int samples_;
  gl::Texture texture_;
  gl::Framebuffer plain_;
  gl::Framebuffer multisampled_;
  gl::Renderbuffer color_;
  gl::Renderbuffer depth_;
};

// Any quality level but 0 turns multisampling off. A new size or quality rebuilds the surface at
// the next draw, which ends the old texture, so a texture name should not be kept from one frame
// to the next.
const Surface& Fit(std::optional<Surface>& surface, Vec2 size) {
  const int samples = Engine::Get().qualityLevel ? 0 : kSamples;
  if (!surface || !surface->Is(size.x, size.y, samples)) surface.emplace(size.x, size.y, samples);
  return *surface;
}

void Clear(Color color) {
  // Premultiplied like the blended shaders' output: red 1 at alpha 0.5 clears to red 0.5.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// GPU objects, kept until what they stand for is gone.
template <class Source, class Resource>
using Mirror = std::map<std::weak_ptr<Source>, Resource, std::owner_less<>>;

}  // namespace

class Renderer::Device {
 public:
  int Draw(bool mayUseWindow) {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
    drawCalls_ = 0;
    // A scissor box left on by other drawing would cut off the clears and the resolving blit.
    glDisable(GL_SCISSOR_TEST);

    for (const Camera* camera : Roster<Camera>::Members()) {
      if (!camera->target) continue;
      const Surface& surface = Fit(textures_[camera->target], camera->PixelSize());
      // Set again every frame, since Fit may just have made a new texture.
      camera->target->glName = surface.TextureName();
      DrawView(*camera, surface);
    }

    // Comes after the textures, so that the framebuffer left bound is the screen's. Without a
    // camera there is nothing but a clear, which needs no samples and so goes straight to the
    // window or the plain framebuffer.
    const Camera* camera = Camera::Main();
    isOnWindow_ = camera == nullptr && mayUseWindow;
    if (isOnWindow_) {
      glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
      glViewport(0, 0, Engine::Get().screenSize.x, Engine::Get().screenSize.y);
      Clear(kNoCameraColor);
    } else if (camera != nullptr) {
      DrawView(*camera, Fit(screen_, Engine::Get().screenSize));
    } else {
      Fit(screen_, Engine::Get().screenSize).BindPlain();
      Clear(kNoCameraColor);
    }
    return drawCalls_;
  }

  bool IsOnWindow() const { return isOnWindow_; }

 private:
  void DrawView(const Camera& camera, const Surface& surface) {
    const FrameUniforms uniforms = UniformsFor(camera);
    Upload<FrameUniforms>(GL_UNIFORM_BUFFER, uniforms_, {&uniforms, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);

    const std::vector<DrawItem> items = CollectDrawItems(camera);
    std::vector<Instance> instances;
    instances.reserve(items.size());
    for (const DrawItem& item : items) instances.push_back({item.color, item.matrix});
    Upload<Instance>(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
    // The count doubles as the index where the blended items begin. That holds only while the list
    // has the solids first and the opaque shadings stand before Foam in the enum.
    const std::size_t solids =
        std::ranges::count_if(items, [](const DrawItem& item) { return item.shading < Shading::Foam; });

    surface.BindForScene();
    Clear(camera.background.value_or(Atmosphere::Get().haze));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly at the cleared depth of 1, so a strict comparison would reject it.
    // Drawn after the solids, it fills only the pixels that they left open.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    DrawItems(items, 0, solids);

    // Sky and blended items are still hidden by solids but write no depth, so one see-through
    // surface does not cut out another.
    glDepthMask(GL_FALSE);
    if (!camera.background) DrawSky(LowestSkyRow(uniforms, camera.PixelSize().y), camera.PixelSize());
    glEnable(GL_BLEND);
    // Expects premultiplied colours. A pixel with alpha 0 keeps all of what lies behind and so
    // adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawItems(items, solids, items.size());

    // glClear obeys this mask too; left off, the next view would keep this one's depth.
    glDepthMask(GL_TRUE);
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(feature);
    // Keeps later index buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
    surface.Resolve();
  }

  // Draws each run of neighbours with the same shading and mesh in one call: meshes A, A, B take
  // two calls, of 2 and 1 instances. Equal items that are not neighbours still draw correctly, at
  // the price of more calls.
  void DrawItems(const std::vector<DrawItem>& items, std::size_t begin, std::size_t end) {
    for (std::size_t first = begin, last = begin; first < end; first = last) {
      const Shading shading = items[first].shading;
      const MeshPtr& mesh = *items[first].mesh;
      while (last < end && items[last].shading == shading && *items[last].mesh == mesh) ++last;

      if (!programs_.contains(shading)) programs_.emplace(shading, Compile(Shaders::Surface(shading)));
      programs_.at(shading).Use();
      // A mesh is uploaded when it is first drawn and not again, so later changes to the same Mesh
      // object do not show.
      glBindVertexArray(meshes_.try_emplace(mesh, *mesh).first->second.layout);
      // Must follow the line above, because uploading a new mesh leaves that mesh's vertex buffer
      // bound.
      glBindBuffer(GL_ARRAY_BUFFER, instances_);
      for (GLuint attribute = kInstanceColor; attribute < kAttributeCount; ++attribute) {
        // ES 3 has no argument for a first instance, so the offsets carry it. A run from item 2
        // reads its colour at byte 160 and the matrix's first column at 176.
        const std::size_t offset = first * sizeof(Instance) + (attribute - kInstanceColor) * sizeof(Vec4);
        PointAttribute(attribute, 4, sizeof(Instance), offset);
      }
      glDrawElementsInstanced(GL_TRIANGLES, mesh->indices.size(), GL_UNSIGNED_INT, nullptr, last - first);
      ++drawCalls_;
    }
  }

  void DrawSky(int lowestRow, Vec2 size) {
    if (lowestRow >= size.y) return;
    if (!sky_) sky_.emplace(Compile(Shaders::Sky()));
    sky_->Use();
    glBindVertexArray(0);
    glEnable(GL_SCISSOR_TEST);
    // For a height of 720 and a lowest row of 359 this leaves the top 361 rows.
    glScissor(0, lowestRow, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y) - lowestRow);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    ++drawCalls_;
  }

  static gl::Program Compile(const Shaders::Source& source) { return {source.vertex, source.fragment}; }

  std::map<Shading, gl::Program> programs_;
  std::optional<gl::Program> sky_;
  gl::Buffer uniforms_;
  gl::Buffer instances_;
  Mirror<const Mesh, GpuMesh> meshes_;
  // Optional, so that looking up a new target makes an empty entry for Fit to fill.
  Mirror<RenderTexture, std::optional<Surface>> textures_;
  std::optional<Surface> screen_;
  int drawCalls_ = 0;
  bool isOnWindow_ = false;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

// Defined here, where Device is complete, as the unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

int Renderer::Draw(bool mayUseWindow) { return device_->Draw(mayUseWindow); }

bool Renderer::IsOnWindow() const { return device_->IsOnWindow(); }

}  // namespace orbitra
