#version 300 es
// Vertices arrive projected and lit, so that unlike objects can share a draw call.
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexDetail;

out vec4 color;
out vec4 detail;

void main() {
    gl_Position = position;
    color = vertexColor;
    detail = vertexDetail;
}
