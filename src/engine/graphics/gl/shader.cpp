#include "engine/graphics/gl/shader.hpp"

#include <GLES3/gl3.h>

#include <array>

#include "engine/graphics/pictures/load_error.hpp"

namespace wf::gl {
namespace {

// A file's own `main` is renamed, so that the engine can do its part before or after it.
constexpr const char* vertex_opening = R"(#version 300 es
in vec2 a_position;
in vec2 a_uv;
in vec4 a_colour;
uniform vec4 u_view;
out vec2 v_room;
out vec2 v_uv;
out vec4 v_colour;
out vec3 v_tint;
void own_main();
void main() {
  v_room = a_position;
  v_uv = a_uv;
  v_colour = vec4(a_colour.rgb * a_colour.a, a_colour.a);
  v_tint = a_colour.rgb;
  own_main();
  gl_Position = vec4(v_room * u_view.xy + u_view.zw, 0.0, 1.0);
}
#define main own_main
#line 1
)";

constexpr const char* fragment_opening = R"(#version 300 es
precision highp float;
in vec2 v_room;
in vec2 v_uv;
in vec4 v_colour;
in vec3 v_tint;
uniform sampler2D u_texture;
uniform float u_threshold;
out vec4 frag_colour;
#define main own_main
#line 1
)";

constexpr const char* plain_closing = R"(
#undef main
void main() { own_main(); }
)";

constexpr const char* alpha_test_closing = R"(
#undef main
void main() {
  own_main();
  if (frag_colour.a <= u_threshold) discard;
}
)";

constexpr const char* default_vertex = "void main() {}";
constexpr const char* default_fragment = "void main() { frag_colour = texture(u_texture, v_uv) * v_colour; }";

template <class Ask, class ReadLog>
void require_status(GLuint name, GLenum status, Ask ask, ReadLog read_log) {
  GLint sound = 0;
  ask(name, status, &sound);
  if (sound) return;
  std::array<char, 512> log{};
  read_log(name, log.size(), nullptr, log.data());
  throw LoadError(log.data());
}

Object<Kind::shader> compile(GLenum stage, const std::string& source) {
  Object<Kind::shader> shader(glCreateShader(stage));
  const char* text = source.c_str();
  glShaderSource(shader.name(), 1, &text, nullptr);
  glCompileShader(shader.name());
  require_status(shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return shader;
}

}  // namespace

std::string Shader::pragma_argument(std::string_view pragma) const {
  if (!fragment_) return {};
  const std::size_t start = fragment_->find(pragma);
  if (start == std::string::npos) return {};
  const std::size_t from = start + pragma.size();
  const std::size_t end = fragment_->find_first_of(" \t\r\n", from);
  return fragment_->substr(from, end == std::string::npos ? std::string::npos : end - from);
}

const Shader::Program& Shader::program(bool alpha_test) {
  Program& program = alpha_test ? testing_alpha_ : plain_;
  if (program.object) return program;

  const auto vertex = compile(GL_VERTEX_SHADER, vertex_opening + vertex_.value_or(default_vertex));
  const auto fragment = compile(GL_FRAGMENT_SHADER, fragment_opening + fragment_.value_or(default_fragment) +
                                                        (alpha_test ? alpha_test_closing : plain_closing));
  Object<Kind::program> object(glCreateProgram());
  const GLuint name = object.name();
  glAttachShader(name, vertex.name());
  glAttachShader(name, fragment.name());
  glBindAttribLocation(name, position_attribute, "a_position");
  glBindAttribLocation(name, uv_attribute, "a_uv");
  glBindAttribLocation(name, colour_attribute, "a_colour");
  glLinkProgram(name);
  require_status(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  program = {std::move(object), glGetUniformLocation(name, "u_view"), glGetUniformLocation(name, "u_threshold")};
  return program;
}

}  // namespace wf::gl
