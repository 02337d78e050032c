#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

/// Owners of OpenGL objects, for the source files that draw. No header includes this. Each needs the window's context
/// from its making to its end.
namespace orbitra::gl {

template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { kGenerate(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Name() { kDelete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// An RGBA texture, filtered and clamped, left bound. `pixels` may be null.
Texture MakeTexture(int width, int height, const void* pixels);

class Program {
 public:
  /// The sources come without their version and precision lines. Throws with the driver's message if they are refused.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(Program&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace orbitra::gl
