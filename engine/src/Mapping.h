// How a texture is laid onto an object: the projection (planar, cylindrical,
// spherical) about an axis, the center, the scale factors, rotation, skew and
// fit. Works in the object's own coordinates, so that the texture turns with
// the object.
#pragma once

#include "Vec3.h"

namespace vantorel::engine {

enum class Projection { Planar = 1, Cylindrical = 2, Spherical = 3 };

// What the mapping needs to know about the object it is laid on.
struct ObjectFrame {
    Vec3 center;      // the object's center (the automatic center)
    Vec3 halfExtent;  // half the size of its bounding box along x, y and z
    double span = 1;  // the size one copy of an image covers without fit
};

struct Mapping {
    Projection projection = Projection::Planar;
    Vec3 axis{0, 0, 1};     // unit plane normal or major axis
    Vec3 center;            // used unless autoCenter or fit
    Vec3 scale{1, 1, 1};    // nonzero, finite
    double rotation = 0;    // degrees about the axis, counterclockwise
    double skew = 0;        // shear of the first texture axis along the second
    bool fit = false;       // the texture spans the object
    bool maintainAspect = false;
    bool autoCenter = false;
};

// The texture plane's axes for a projection axis: u to the right and v up
// as seen looking down the axis. The world's up (z) stays up in the texture
// whenever the axis is not vertical itself.
struct Basis {
    Vec3 u, v, axis;
};
Basis basisFor(Vec3 axis);

// Maps points of the object to texture space: s and t across the texture,
// d along the axis, in the units of the object, relative to the center.
// One image copy covers s and t from -span/2 to span/2. Built once per
// picture, applied to every sample.
class MappingTransform {
public:
    MappingTransform(const Mapping &mapping, const ObjectFrame &object);
    Vec3 operator()(Vec3 p) const;

private:
    Vec3 fitToObject(Vec3 st) const;

    Mapping m_;
    ObjectFrame object_;
    Basis basis_;
    Vec3 origin_;
    Vec3 inverseScale_;
    double cos_, sin_;
};

inline Vec3 mapPoint(const Mapping &mapping, const ObjectFrame &object, Vec3 p)
{
    return MappingTransform(mapping, object)(p);
}

// The image coordinates of a mapped point: u and v in [0, 1) inside the copy
// centered on the mapping center, v growing upward.
struct ImageCoord {
    double u, v;
};
inline ImageCoord imageCoord(Vec3 mapped, double span)
{
    return {mapped.x / span + 0.5, mapped.y / span + 0.5};
}

} // namespace vantorel::engine
