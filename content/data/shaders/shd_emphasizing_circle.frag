// A dark veil over the whole screen with a soft round hole, which shows the child the one thing to tap.
// The hole's centre is a share of the screen's width and height; its radius a share of the screen's height.

uniform vec2 iResolution;
uniform vec4 sprite_uvs;
uniform vec2 shift_uv;
uniform float radius;
uniform float alpha_draw;

void main() {
  vec2 screen = (v_uv - sprite_uvs.xy) / (sprite_uvs.zw - sprite_uvs.xy);
  vec2 apart = (screen - shift_uv) * vec2(iResolution.x / iResolution.y, 1.0);
  float veil = smoothstep(radius * 0.85, radius * 1.1, length(apart)) * alpha_draw;
  frag_colour = vec4(0.05, 0.07, 0.16, 1.0) * veil;
}
