// Bends a straight ribbon onto a cubic Bezier curve. A vertex's x is its place along the curve, its y picks the edge.
uniform vec2 v_p1, v_p2, v_p3, v_p4;
uniform float f_width, f_alpha;

void main() {
  float t = a_position.x;
  vec2 middle = mix(v_p2, v_p3, t);
  vec2 behind = mix(mix(v_p1, v_p2, t), middle, t);
  vec2 ahead = mix(middle, mix(v_p3, v_p4, t), t);
  vec2 along = (ahead - behind) / max(distance(ahead, behind), 1e-6);
  v_room = mix(behind, ahead, t) + vec2(along.y, -along.x) * (a_position.y - 0.5) * f_width;
  v_colour *= f_alpha;
}
