#version 300 es
// A picture, tinted by the corners' colours.
precision highp float;

uniform sampler2D picture;

in vec4 shade;
in vec2 texel;
out vec4 result;

void main() {
    result = texture(picture, texel) * shade;
}
