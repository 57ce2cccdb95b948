#version 300 es
// Quads arrive in clip space, where they were already tested against the view.

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec4 shade;
out vec2 texel;

void main() {
    shade = vec4(color.rgb * color.a, color.a);
    texel = uv;
    gl_Position = position;
}
