// Smears each row sideways, for the slide from one room to the next.
uniform float blur_lvl;    // how far, in texels to either side
uniform float pixel_size;  // the width of a texel

const int taps = 4;  // to either side

void main() {
  vec4 sum = vec4(0.0);
  float weights = 0.0;
  for (int tap = -taps; tap <= taps; ++tap) {
    float reach = float(tap) / float(taps);
    float weight = 1.0 - 0.7 * abs(reach);
    sum += weight * texture(u_texture, v_uv + vec2(reach * blur_lvl * pixel_size, 0.0));
    weights += weight;
  }
  frag_colour = sum / weights * v_colour;
}
