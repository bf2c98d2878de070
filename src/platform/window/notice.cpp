/*
 * Draws a picture of words on a plate with one triangle and no vertex data. The constructor
 * uploads the coverage as a one-channel texture and links the shaders; `draw` places a viewport
 * around the plate and lets the fragment shader work out plate and ink for each pixel. Both hold a
 * `BorrowedState` while they run, which saves the GL settings first and restores them on leaving.
 */
#include "platform/window/notice.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace wf {
namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) make a triangle that covers the whole viewport, so the
// viewport alone bounds the plate. GLSL wants `#version` on the first line, hence no line break
// before it.
constexpr const char* vertex_shader = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

// `beyond` is how far a pixel lies outside the words, so its length rounds the plate's corners.
// The plate fades over its last pixel: with a padding of 17, a distance of 16.5 gives 0.88 * 0.5 =
// 0.44. The y is flipped because the picture's rows run downward and GL's upward. The colour comes
// out already multiplied by its alpha.
constexpr const char* fragment_shader = R"(#version 300 es
precision highp float;
uniform sampler2D words;
uniform vec2 centre;
uniform float padding;
uniform float alpha;
out vec4 colour;
void main() {
  vec2 size = vec2(textureSize(words, 0));
  vec2 from_centre = gl_FragCoord.xy - centre;
  vec2 beyond = max(abs(from_centre) - size / 2.0, 0.0);
  float plate = 0.88 * clamp(padding - length(beyond), 0.0, 1.0);
  ivec2 texel = ivec2(size / 2.0 + vec2(from_centre.x, -from_centre.y));
  float ink = beyond == vec2(0.0) ? texelFetch(words, min(texel, ivec2(size) - 1), 0).r : 0.0;
  colour = alpha * mix(plate * vec4(0.14, 0.18, 0.29, 1.0), vec4(1.0), ink);
})";

constexpr int paddings_in_window_height = 44;

GLint current(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

void set_enabled(GLenum what, bool enabled) { (enabled ? glEnable : glDisable)(what); }

/// Puts back, when it goes, every GL setting that a notice touches.
class BorrowedState {
 public:
  // The members below are read before this body runs, so `unit_` holds the game's unit before unit
  // 0 is chosen. The texture saved is that of unit 0, the one a notice binds to.
  BorrowedState() {
    glActiveTexture(GL_TEXTURE0);
    texture_ = current(GL_TEXTURE_BINDING_2D);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    glGetBooleanv(GL_COLOR_WRITEMASK, mask_.data());
  }
  BorrowedState(const BorrowedState&) = delete;
  BorrowedState& operator=(const BorrowedState&) = delete;
  ~BorrowedState() {
    // Must come before the unit is switched back, or the texture would land on the game's unit
    // instead of unit 0.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(unit_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glUseProgram(program_);
    glBindVertexArray(vertices_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
    glBlendFuncSeparate(factors_[0], factors_[1], factors_[2], factors_[3]);
    set_enabled(GL_BLEND, blend_);
    set_enabled(GL_SCISSOR_TEST, scissor_);
  }

 private:
  GLint unit_ = current(GL_ACTIVE_TEXTURE);
  GLint texture_ = 0;
  GLint framebuffer_ = current(GL_DRAW_FRAMEBUFFER_BINDING);
  GLint program_ = current(GL_CURRENT_PROGRAM);
  GLint vertices_ = current(GL_VERTEX_ARRAY_BINDING);
  GLint alignment_ = current(GL_UNPACK_ALIGNMENT);
  std::array<GLint, 4> viewport_{};
  std::array<GLboolean, 4> mask_{};
  // All four are kept, since the game may blend alpha apart from colour and `glBlendFunc`
  // overwrites both pairs.
  std::array<GLint, 4> factors_{current(GL_BLEND_SRC_RGB), current(GL_BLEND_DST_RGB), current(GL_BLEND_SRC_ALPHA),
                                current(GL_BLEND_DST_ALPHA)};
  bool blend_ = glIsEnabled(GL_BLEND) == GL_TRUE;
  bool scissor_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
};

void attach(GLuint program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is only marked here; GL keeps it until the program it is attached to goes.
  glDeleteShader(shader);
}

}  // namespace

Notice::Notice(const TextPicture& words) : size_(words.size), program_(glCreateProgram()) {
  const BorrowedState borrowed;
  attach(program_, GL_VERTEX_SHADER, vertex_shader);
  attach(program_, GL_FRAGMENT_SHADER, fragment_shader);
  glLinkProgram(program_);
  glGenVertexArrays(1, &no_vertices_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The rows are packed without gaps. At GL's default of 4, a picture 5 wide would be read as 8
  // bytes a row, slanting the words and running past the buffer.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_.width, size_.height, 0, GL_RED, GL_UNSIGNED_BYTE, words.coverage.data());
  // The default filter expects mipmaps, and without them the texture would be incomplete and
  // unreadable.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

Notice::~Notice() {
  glDeleteTextures(1, &texture_);
  glDeleteVertexArrays(1, &no_vertices_);
  glDeleteProgram(program_);
}

void Notice::draw(PixelSize window, double height, double alpha, bool alone) const {
  const BorrowedState borrowed;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The game's scissor would cut both the clearing and the plate.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  constexpr std::array<GLfloat, 4> black{0, 0, 0, 1};
  if (alone) glClearBufferfv(GL_COLOR, 0, black.data());

  // The added 1 keeps some padding in the lowest window; a height of 720 gives 16 + 1 = 17.
  const int padding = window.height / paddings_in_window_height + 1;
  const int left = (window.width - size_.width) / 2;
  // In a window of 1280 by 720, words of 300 by 40 at height 0.14 have `left` 490 and `bottom` 100
  // - 20 = 80. The viewport then starts at (473, 63) and measures 334 by 74.
  const int bottom = static_cast<int>(window.height * height) - size_.height / 2;
  glViewport(left - padding, bottom - padding, size_.width + 2 * padding, size_.height + 2 * padding);
  glEnable(GL_BLEND);
  // Fits the shader's output, which is already multiplied by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  // Halving as a fraction keeps an odd size centred on half a pixel, so that each texel falls on
  // exactly one pixel.
  glUniform2f(glGetUniformLocation(program_, "centre"), static_cast<float>(left + size_.width / 2.0),
              static_cast<float>(bottom + size_.height / 2.0));
  glUniform1f(glGetUniformLocation(program_, "padding"), static_cast<float>(padding));
  glUniform1f(glGetUniformLocation(program_, "alpha"), static_cast<float>(alpha));
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(no_vertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace wf
