// The picture's shape, filled with the tint.
void main() { frag_colour = v_colour * texture(u_texture, v_uv).a; }
