// The preview scenes' geometry: the object (sphere, cube, upright square or
// the whole view as a backdrop), the floor under it and the camera.
#pragma once

#include "Mapping.h"
#include "Request.h"

namespace vantorel::engine {

// Toward the key light, from anywhere on the stage: upper left, in front.
inline const Vec3 kTowardLight = normalize(Vec3{-0.55, -0.6, 0.75});

struct Ray {
    Vec3 origin, direction;  // direction of unit length
};

// Where a ray meets the object: all that deciding between the object and
// the floor needs, cheap to fill for every ray.
struct ObjectHit {
    double distance = 0;
    Vec3 localNormal;  // the object's outward normal in its own coordinates
};

// Everything shading needs to know about a hit.
struct SurfaceHit {
    double distance = 0;
    Vec3 point;        // in the scene
    Vec3 normal;       // in the scene, facing the incoming ray
    Vec3 local;        // the point in the object's own coordinates
    Vec3 localNormal;  // the object's outward normal in its own coordinates
    bool outside = true;  // whether the ray came from outside the object
};

class PreviewObject {
public:
    // aspect is the picture's width / height; the backdrop spans the view.
    PreviewObject(SceneKind kind, double aspect);

    SceneKind kind() const { return kind_; }
    // Whether the ray meets the object; hit is filled only when it does.
    bool intersect(const Ray &ray, ObjectHit &hit) const;
    // The full record of a hit that intersect found for the same ray.
    SurfaceHit surface(const Ray &ray, const ObjectHit &hit) const;
    // Whether the ray meets the object at all: the floor's shadow test,
    // asked for half the samples of a picture, so it must be cheap.
    bool blocks(const Ray &ray) const;
    // What the mapping sees of the object, in its own coordinates.
    ObjectFrame frame() const;
    // The object's entity normal: the surface normal for the upright
    // square and the backdrop, the vertical axis for sphere and cube.
    Vec3 entityNormal() const;
    // Height of the floor the object stands on.
    double floorHeight() const { return -halfExtent_.z; }
    // The object's own coordinates of a point on the backdrop, from a view
    // position x, y in [-1, 1] (y up).
    Vec3 backdropPoint(double x, double y) const { return {x * halfExtent_.x, 0, y * halfExtent_.z}; }

private:
    bool intersectLocal(const Ray &local, ObjectHit &hit) const;
    // The ray in the object's own coordinates.
    Ray toLocal(const Ray &ray) const;

    SceneKind kind_;
    Vec3 halfExtent_;
    // Whether the ray passes the sphere around the object; most rays of a
    // picture miss the object and stop here.
    bool nearsBounds(const Ray &ray) const;

    TurnZ turn_;               // the object's placement about the vertical axis
    bool turned_ = false;      // whether turn_ is more than the identity
    double boundsRadius_ = 0;
};

// The mapping's axis for a normal type on this object, in its coordinates.
Vec3 mappingAxis(NormalType type, Vec3 userNormal, const PreviewObject &object);

class Camera {
public:
    explicit Camera(double aspect);
    // The ray through a view position x, y in [-1, 1], y up. Inline: the
    // renderer makes a chunk's rays in one loop, and only then do their
    // square roots and divisions overlap instead of waiting out a call each.
    Ray rayThrough(double x, double y) const
    {
        return {eye_, normalize(forward_ + right_ * (x * halfWidth_) + up_ * (y * halfHeight_))};
    }

private:
    Vec3 eye_, forward_, right_, up_;
    double halfWidth_, halfHeight_;
};

} // namespace vantorel::engine
