#version 300 es
// Lights a mesh at its corners, with one sun and a sky. Together they leave a level surface its own colour.

const vec3 kToSun = vec3(-0.40, 0.72, -0.567);
const vec3 kSunLight = vec3(0.44, 0.415, 0.335);
const vec3 kSkyLight = vec3(0.683, 0.701, 0.759);
const vec3 kGroundLight = vec3(0.56, 0.52, 0.62);

uniform mat4 toClip;
uniform mat3 normalTurn;
uniform vec4 tint;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;

out vec4 shade;

vec3 lightOn(vec3 facing) {
    return mix(kGroundLight, kSkyLight, facing.y * 0.5 + 0.5) + kSunLight * max(dot(facing, kToSun), 0.0);
}

void main() {
    vec3 light = normal == vec3(0.0) ? vec3(1.0) : lightOn(normalize(normalTurn * normal));
    vec4 own = color * tint;
    shade = vec4(own.rgb * light * own.a, own.a);
    gl_Position = toClip * vec4(position, 1.0);
}
