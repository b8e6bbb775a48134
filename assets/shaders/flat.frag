#version 300 es
precision highp float;

in vec4 color;
in vec4 detail;  // w: fade
out vec4 result;

void main() {
    // Just under half a step of noise breaks up the bands of a gradient and leaves exact colours as they are.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = color * clamp(detail.w, 0.0, 1.0) + vec4(vec3(noise * (0.96 / 255.0)), 0.0);
}
