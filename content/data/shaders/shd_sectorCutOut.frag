// Shows only a slice of the picture, like a clock's hand sweeping round.

uniform vec2 v_center;
uniform float f_start_ang;  // where the slice begins, in quarter turns clockwise from the right: 3 is the top
uniform float f_shift_ang;  // how far it reaches, in degrees

void main() {
  vec2 ray = v_room - v_center;
  float swept = mod(degrees(atan(ray.y, ray.x)) - 90.0 * f_start_ang, 360.0);
  frag_colour = texture(u_texture, v_uv) * v_colour * step(swept, f_shift_ang);
}
