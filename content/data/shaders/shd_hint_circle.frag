// Dims everything but a round spot.

uniform vec2 cords;
uniform float radius;
uniform float alpha_draw;

void main() {
  float outside = smoothstep(radius - 6.0, radius + 6.0, distance(v_room, cords));
  frag_colour = vec4(0.0, 0.0, 0.0, outside * alpha_draw);
}
