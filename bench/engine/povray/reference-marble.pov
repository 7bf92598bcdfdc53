// The engine's reference preview (bench_engine ReferenceMarble) as POV-Ray
// draws it: the same camera, key light, floor, sky and marble sphere, with
// the engine's shading terms written as POV-Ray finishes. The engine's
// coordinates are right-handed with z up; POV-Ray's are left-handed, so
// the camera's right vector is negated.
#version 3.7;

global_settings { assumed_gamma 1.0 max_trace_level 3 ambient_light 1 }

camera {
    perspective
    location <0, -10.5, 3.6>
    sky <0, 0, 1>
    up <0, 0, 1>
    right <-1, 0, 0>
    angle 29                      // twice the engine's half view of 14.5 degrees
    look_at <0, 0, -0.15>
}

// The key light: upper left, in front; strength 0.72 x the request's 1.5.
#declare TowardLight = vnormalize(<-0.55, -0.6, 0.75>);
light_source { TowardLight * 1000 color rgb 1.08 parallel point_at <0, 0, 0> }

// The backdrop: a soft gradient from the horizon up.
sky_sphere {
    pigment {
        gradient z
        color_map {
            [0.00 rgb <0.95, 0.95, 0.96>]
            [0.45 rgb <0.95, 0.95, 0.96>]
            [0.72 rgb <0.74, 0.78, 0.85>]
            [1.00 rgb <0.74, 0.78, 0.85>]
        }
        translate -0.5 * z
        scale 2
    }
}

// The floor under the sphere: unit squares, lit 0.38 + 0.7 x key light.
plane {
    z, -1.8
    pigment { checker rgb <0.93, 0.93, 0.91> rgb <0.76, 0.77, 0.79> }
    finish { ambient 0.38 diffuse 0.7 }
}

// The reference marble: a five-step gray map, turbulence 1, six octaves,
// lambda 2.2, omega 0.6, a material library's default finish and
// reflection 0.1.
sphere {
    <0, 0, 0>, 1.8
    pigment {
        marble
        turbulence 1 octaves 6 lambda 2.2 omega 0.6
        color_map {
            [0.00 rgb 0]
            [0.25 rgb 0.251]
            [0.50 rgb 0.502]
            [0.75 rgb 0.749]
            [1.00 rgb 1]
        }
    }
    finish { ambient 0.25 diffuse 0.7 phong 0.25 phong_size 75 reflection 0.1 }
}
