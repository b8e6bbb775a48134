#version 300 es
precision highp float;

uniform sampler2D image;

in vec4 color;
in vec4 detail;  // xy: texture coordinates, z: shine, w: fade
out vec4 result;

// Prefers the larger mipmap, which keeps icons sharp.
const float LEVEL_BIAS = -0.45;

void main() {
    vec4 base = texture(image, detail.xy, LEVEL_BIAS) * color;
    result = vec4(base.rgb + detail.z * base.a, base.a) * clamp(detail.w, 0.0, 1.0);
}
