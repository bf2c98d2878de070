// Shows a picture only as strongly as a mask of the same size has been painted.

uniform sampler2D s_tex;

void main() { frag_colour = texture(u_texture, v_uv) * v_colour * texture(s_tex, v_uv).a; }
