// Draws a picture as if a veil of `haze` lay over it at `amount`, on the picture's own pixels only.

#pragma keeps_shape

uniform vec3 haze;
uniform float amount;

void main() {
  vec4 colour = texture(u_texture, v_uv) * v_colour;
  frag_colour = vec4(mix(colour.rgb, haze * colour.a, amount), colour.a);
}
