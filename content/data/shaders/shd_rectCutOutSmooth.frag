// Shows only what lies inside a rectangle of the room, fading out towards its edges.

#pragma drawn_within v_rect

uniform vec4 v_rect;
uniform float f_border;

void main() {
  vec2 inside = min(v_room - v_rect.xy, v_rect.zw - v_room);
  frag_colour = texture(u_texture, v_uv) * v_colour * smoothstep(0.0, f_border, min(inside.x, inside.y));
}
