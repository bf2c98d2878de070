/*
 * Hands an OpenGL object back with the delete call for its kind, so a context must be current when
 * an Object with a name is destroyed.
 */
#include "engine/graphics/gl/objects.hpp"

#include <GLES3/gl3.h>

namespace wf::gl {

void release(Kind kind, unsigned name) {
  switch (kind) {
    case Kind::texture: return glDeleteTextures(1, &name);
    case Kind::buffer: return glDeleteBuffers(1, &name);
    case Kind::framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::sampler: return glDeleteSamplers(1, &name);
    case Kind::shader: return glDeleteShader(name);
    case Kind::program: return glDeleteProgram(name);
  }
}

}  // namespace wf::gl
