#version 300 es
// Lets the opaque part of a picture through to the stencil buffer.
precision highp float;

uniform sampler2D picture;

in vec2 texel;
out vec4 result;

void main() {
    if (texture(picture, texel).a < 0.5) discard;
    result = vec4(1.0);
}
