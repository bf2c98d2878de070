// Hides what is drawn inside a rectangle: the part of a robber that is still down in its hatch, or already inside
// the helicopter. The rectangle is in room pixels divided by 1000.

uniform vec4 v_rect;

void main() {
  vec2 place = v_room / 1000.0;
  float inside = step(v_rect.x, place.x) * step(place.x, v_rect.z) * step(v_rect.y, place.y) * step(place.y, v_rect.w);
  frag_colour = texture(u_texture, v_uv) * v_colour * (1.0 - inside);
}
