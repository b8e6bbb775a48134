#version 300 es
precision highp float;

uniform sampler2D image;

in vec4 color;
in vec4 detail;  // xy: texture coordinates, z: pixels per unit of distance, w: the distance at the outline
out vec4 result;

void main() {
    result = color * clamp((texture(image, detail.xy).r - detail.w) * detail.z + 0.5, 0.0, 1.0);
}
