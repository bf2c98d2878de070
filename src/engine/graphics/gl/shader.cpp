/*
 * Builds GLSL programs by wrapping a sprite shader's optional vertex and fragment sources between
 * fixed openings and closings, with defaults where a source is absent. Compiling waits until a
 * program is first asked for, and the result is kept in one of two slots, with or without the
 * alpha test. The text scans run earlier, from the constructor, and read just the fragment source,
 * which is already set by then.
 */
#include "engine/graphics/gl/shader.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <cctype>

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

// GLSL ES gives floats in a fragment shader no default precision, so one is set here. The closing
// line restarts numbering, so compiler messages count lines from the start of the file's own text.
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

// Without the #undef this main would be renamed as well and define own_main twice. The leading
// line break keeps the directive on a line of its own even if the source lacks a final one.
constexpr const char* plain_closing = R"(
#undef main
void main() { own_main(); }
)";

// The comparison includes equality, so a threshold of 0 still drops fully clear pixels.
constexpr const char* alpha_test_closing = R"(
#undef main
void main() {
  own_main();
  if (frag_colour.a <= u_threshold) discard;
}
)";

constexpr const char* default_vertex = "void main() {}";
// v_colour is already multiplied by its alpha: an opaque white texel under red at alpha 0.5 gives
// (0.5, 0, 0, 0.5).
constexpr const char* default_fragment = "void main() { frag_colour = texture(u_texture, v_uv) * v_colour; }";

template <class Ask, class ReadLog>
void require_status(GLuint name, GLenum status, Ask ask, ReadLog read_log) {
  GLint sound = 0;
  ask(name, status, &sound);
  if (sound) return;
  // A longer log is cut to fit, its terminating zero included.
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

/// Every texture is read by `texture(SAMPLER, v_uv)`, and by none of the other ways of reading one.
bool Shader::reads_only_at_its_uv() const {
  if (!fragment_) return true;
  const std::string& source = *fragment_;
  for (std::size_t at = source.find("tex"); at != std::string::npos; at = source.find("tex", at + 1)) {
    const bool inside_a_name =
        at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) != 0 || source[at - 1] == '_');
    // Skips the "tex" within u_texture, which is a name and no call.
    if (inside_a_name) continue;
    std::size_t end = at;
    while (end < source.size() && (std::isalnum(static_cast<unsigned char>(source[end])) != 0 || source[end] == '_')) {
      ++end;
    }
    const std::string_view word = std::string_view(source).substr(at, end - at);
    if (word.starts_with("texel") || (word.starts_with("texture") && word != "texture")) return false;
    if (word != "texture") continue;
    const std::size_t close = source.find(')', end);
    if (close == std::string::npos) return false;
    std::string_view call = std::string_view(source).substr(end, close - end);
    while (!call.empty() && std::isspace(static_cast<unsigned char>(call.back())) != 0) call.remove_suffix(1);
    if (!call.ends_with("v_uv") || call.find(',') == std::string_view::npos) return false;
    std::string_view place = call.substr(call.rfind(',') + 1);
    while (!place.empty() && std::isspace(static_cast<unsigned char>(place.front())) != 0) place.remove_prefix(1);
    // "1.0 - v_uv" passes the ending test above but fails here, as the whole last argument must be
    // v_uv.
    if (place != "v_uv") return false;
  }
  return true;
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
  // Attribute numbers take effect at linking, so they must be bound before it.
  glBindAttribLocation(name, position_attribute, "a_position");
  glBindAttribLocation(name, uv_attribute, "a_uv");
  glBindAttribLocation(name, colour_attribute, "a_colour");
  glLinkProgram(name);
  require_status(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  // The slot is filled after linking has succeeded, so a failure leaves it empty and the next call
  // tries again. A uniform the program doesn't use gets location -1.
  program = {std::move(object), glGetUniformLocation(name, "u_view"), glGetUniformLocation(name, "u_threshold")};
  return program;
}

}  // namespace wf::gl
