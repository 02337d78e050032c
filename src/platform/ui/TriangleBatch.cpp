/*
 * Queues triangles in memory and sends them to GL in one call for as long as texture and clip stay
 * the same. Begin sets the GL state and the screen size, AddFan queues, a new texture or any
 * SetClip flushes what is waiting, and End flushes the rest and switches blending and clipping
 * off. The constructor already makes GL objects, so a context must be current by then.
 */
#include "platform/ui/TriangleBatch.h"

#include <array>
#include <cstddef>
#include <glm/common.hpp>
#include <optional>
#include <utility>

#include "platform/render/Gl.h"

namespace orbitra {
namespace {

// Pixels become clip space, -1 to 1: on a screen 200 wide, x = 50 gives 50 / 200 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
  uniform vec2 screenSize;
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 uv;
  layout(location = 2) in vec4 color;
  layout(location = 3) in float grey;
  out vec2 vUv;
  out vec4 vColor;
  out float vGrey;
  void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = uv;
    vColor = color;
    vGrey = grey;
  })";

// The grey is a weighted sum of the channels with a slight blue tint, mixed in by the vertex's
// share.
constexpr const char* kTexturedShader = R"(
  uniform sampler2D picture;
  in vec2 vUv;
  in vec4 vColor;
  in float vGrey;
  out vec4 result;
  void main() {
    vec4 color = texture(picture, vUv) * vColor;
    vec3 grey = dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.97, 1.0, 1.08);
    result = vec4(mix(color.rgb, grey, vGrey), color.a);
  })";

constexpr const char* kPlainShader = R"(
  in vec4 vColor;
  out vec4 result;
  void main() { result = vColor; })";

void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(TriangleBatch::Vertex),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

struct TriangleBatch::Parts {
  /// Made when it is first drawn with: the first frame, the splash, has no plain colour, and compiling costs time.
  const gl::Program& Plain(Vec2 screenSize) {
    if (!plain) {
      plain.emplace(kVertexShader, kPlainShader);
      // A program made in the middle of a frame has missed the size that Begin hands out.
      SetScreenSize(*plain, screenSize);
    }
    return *plain;
  }

  static void SetScreenSize(const gl::Program& program, Vec2 screenSize) {
    // glUniform2f writes to the program in use, so this must come first.
    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
  }

  gl::Program textured{kVertexShader, kTexturedShader};
  std::optional<gl::Program> plain;
  gl::VertexArray layout;
  gl::Buffer buffer;
};

TriangleBatch::TriangleBatch() : parts_(std::make_unique<Parts>()) {
  glBindVertexArray(parts_->layout);
  // Each attribute remembers the buffer bound when it is described, so the binding comes before
  // the calls below.
  glBindBuffer(GL_ARRAY_BUFFER, parts_->buffer);
  Describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
  Describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Describe(3, 1, GL_FLOAT, offsetof(Vertex, grey));
  glBindVertexArray(0);
}

TriangleBatch::~TriangleBatch() = default;

void TriangleBatch::Begin(Vec2 screenSize) {
  drawCalls_ = 0;
  screenSize_ = screenSize;
  Parts::SetScreenSize(parts_->textured, screenSize);
  if (parts_->plain) Parts::SetScreenSize(*parts_->plain, screenSize);
  glBindVertexArray(parts_->layout);
  // The vertex array does not restore this binding, and glBufferData writes to whatever is bound
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, parts_->buffer);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Colours must already be multiplied by their alpha, as the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  SetClip({{}, screenSize});
}

void TriangleBatch::Prepare() {
  if (std::exchange(isPrepared_, true)) return;
  // A texture of the kind the pictures have, sides that are not powers of two included.
  constexpr int kSide = 3;
  const std::array<Rgba, kSide * kSide> clear{};
  const gl::Texture texture = gl::MakeTexture(kSide, kSide, clear.data());
  // All three corners are the same point, so no pixel is touched.
  const std::array<Vertex, 3> nothing{};
  parts_->textured.Use();
  glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, nothing.size());
}

void TriangleBatch::AddFan(unsigned texture, std::span<const Vertex> corners) {
  // The waiting triangles are drawn with texture_, so they must go out before it changes.
  if (texture != texture_) Flush();
  texture_ = texture;
  // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three give none.
  for (std::size_t index = 2; index < corners.size(); ++index) {
    vertices_.insert(vertices_.end(), {corners[0], corners[index - 1], corners[index]});
  }
}

void TriangleBatch::SetClip(Box pixels) {
  // Triangles queued so far belong to the old clip.
  Flush();
  const glm::ivec2 corner = glm::round(pixels.min);
  // The edges are rounded, not the size, so boxes that share an edge at 10.4 both meet at 10. An
  // inside-out box becomes empty, as glScissor rejects negative sizes.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void TriangleBatch::Flush() {
  if (vertices_.empty()) return;
  (texture_ == kNoTexture ? parts_->Plain(screenSize_) : parts_->textured).Use();
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, vertices_.size());
  vertices_.clear();
  ++drawCalls_;
}

int TriangleBatch::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return drawCalls_;
}

}  // namespace orbitra
