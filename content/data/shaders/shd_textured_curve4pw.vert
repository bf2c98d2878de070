// The hose of shd_textured_curve4p, with gulps of liquid that swell along it towards the tool as f_shift grows.
uniform vec2 v_p1, v_p2, v_p3, v_p4;
uniform float f_width, f_alpha, f_shift;

const float gulps = 5.0;
const float swelling = 0.55;

float thickness(float t) {
  float gulp = pow(0.5 + 0.5 * sin(6.2831853 * (gulps * t + f_shift)), 2.0);
  // It builds up as the pump starts, and dies away where the hose enters the tool.
  return f_width * (1.0 + swelling * gulp * smoothstep(0.0, 0.4, f_shift) * smoothstep(0.0, 0.1, t));
}

void main() {
  float t = a_position.x;
  vec2 middle = mix(v_p2, v_p3, t);
  vec2 behind = mix(mix(v_p1, v_p2, t), middle, t);
  vec2 ahead = mix(middle, mix(v_p3, v_p4, t), t);
  vec2 along = (ahead - behind) / max(distance(ahead, behind), 1e-6);
  v_room = mix(behind, ahead, t) + vec2(along.y, -along.x) * (a_position.y - 0.5) * thickness(t);
  v_colour *= f_alpha;
}
