/*
 * Builds shader programs and textures through the window's OpenGL context. A program compiles and
 * attaches both of its stages, then links them, and a refusal at either step becomes an exception
 * that carries the driver's log.
 */
#include "platform/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace orbitra::gl {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL wants the version on the very first line, so it is put in front here. The copy also ends
  // in a null, which a string_view need not.
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // While the shader is attached this only marks it; it goes when the program does.
  glDeleteShader(shader);
  if (isCompiled == GL_FALSE) throw std::runtime_error(std::string("a shader was refused: ") + log.data());
}

}  // namespace

Texture MakeTexture(int width, int height, const void* pixels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // No smaller mipmap levels are made, and the default minifying filter would need them: without
  // this the texture would count as incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  return texture;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, vertexSource);
  Attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name_);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return;
  InfoLog log{};
  glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("shaders could not be linked: ") + log.data());
}

}  // namespace orbitra::gl
