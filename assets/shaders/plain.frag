#version 300 es
// The corners' colours alone. Like all colours from here on, they are multiplied by their alpha.
precision highp float;

in vec4 shade;
out vec4 result;

void main() {
    result = shade;
}
