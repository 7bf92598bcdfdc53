#include "Scene.h"

namespace vantorel::engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSphereRadius = 1.8;
constexpr double kCubeHalf = 1.35;
constexpr double kSquareHalf = 1.75;
constexpr double kEpsilon = 1e-7;

// Whether the ray meets the sphere of that radius about the origin ahead of
// its start, or starts inside it: the shadow test and the bounds test,
// which need no distance.
bool meetsSphere(const Ray &ray, double radius)
{
    const double b = dot(ray.origin, ray.direction);
    const double c = dot(ray.origin, ray.origin) - radius * radius;
    return b * b - c >= 0 && (b < 0 || c < 0);
}

// The hit functions find only the distance and the normal; the full record
// is built for the one hit that gets shaded.
bool hitSphere(const Ray &ray, double radius, ObjectHit &hit)
{
    const double b = dot(ray.origin, ray.direction);
    const double c = dot(ray.origin, ray.origin) - radius * radius;
    const double disc = b * b - c;
    if (disc < 0)
        return false;
    const double root = std::sqrt(disc);
    double t = -b - root;
    if (t <= kEpsilon)
        t = -b + root;
    if (t <= kEpsilon)
        return false;
    const Vec3 p = ray.origin + ray.direction * t;
    hit = {t, p / radius};
    return true;
}

bool hitBox(const Ray &ray, Vec3 half, ObjectHit &hit)
{
    double tNear = -1e300, tFar = 1e300;
    int nearAxis = 0, farAxis = 0;
    const double o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const double d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const double h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12) {
            if (std::abs(o[i]) > h[i])
                return false;
            continue;
        }
        double t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > tNear) { tNear = t0; nearAxis = i; }
        if (t1 < tFar) { tFar = t1; farAxis = i; }
    }
    if (tNear > tFar)
        return false;
    const bool fromOutside = tNear > kEpsilon;
    const double t = fromOutside ? tNear : tFar;
    if (t <= kEpsilon)
        return false;
    const int axis = fromOutside ? nearAxis : farAxis;
    const Vec3 p = ray.origin + ray.direction * t;
    const double c[3] = {p.x, p.y, p.z};
    double n[3] = {0, 0, 0};
    n[axis] = c[axis] > 0 ? 1 : -1;
    hit = {t, Vec3{n[0], n[1], n[2]}};
    return true;
}

// The upright square faces the camera: its plane is y = 0, its outward
// normal -y.
bool hitSquare(const Ray &ray, double half, ObjectHit &hit)
{
    if (std::abs(ray.direction.y) < 1e-12)
        return false;
    const double t = -ray.origin.y / ray.direction.y;
    if (t <= kEpsilon)
        return false;
    const Vec3 p = ray.origin + ray.direction * t;
    if (std::abs(p.x) > half || std::abs(p.z) > half)
        return false;
    hit = {t, Vec3{0, -1, 0}};
    return true;
}

} // namespace

PreviewObject::PreviewObject(SceneKind kind, double aspect) : kind_(kind)
{
    switch (kind) {
    case SceneKind::Sphere:
        halfExtent_ = {kSphereRadius, kSphereRadius, kSphereRadius};
        break;
    case SceneKind::Cube:
        halfExtent_ = {kCubeHalf, kCubeHalf, kCubeHalf};
        turn_ = TurnZ::byRadians(32 * kPi / 180);
        break;
    case SceneKind::Plane:
        halfExtent_ = {kSquareHalf, 0, kSquareHalf};
        turn_ = TurnZ::byRadians(22 * kPi / 180);
        break;
    case SceneKind::Background:
        // As high as one image copy, as wide as the picture.
        halfExtent_ = {kSphereRadius * aspect, 0, kSphereRadius};
        break;
    }
    boundsRadius_ = length(halfExtent_) * 1.0001;
    turned_ = turn_.s != 0;
}

bool PreviewObject::intersectLocal(const Ray &ray, ObjectHit &hit) const
{
    switch (kind_) {
    case SceneKind::Sphere:
        return hitSphere(ray, halfExtent_.x, hit);
    case SceneKind::Cube:
        return hitBox(ray, halfExtent_, hit);
    case SceneKind::Plane:
        return hitSquare(ray, halfExtent_.x, hit);
    case SceneKind::Background:
        break;
    }
    return false;
}

bool PreviewObject::nearsBounds(const Ray &ray) const { return meetsSphere(ray, boundsRadius_); }

bool PreviewObject::blocks(const Ray &ray) const
{
    // The sphere is its own bounds: the exact test costs no more than them.
    if (kind_ == SceneKind::Sphere)
        return meetsSphere(ray, halfExtent_.x);
    ObjectHit unused;
    return intersect(ray, unused);
}

bool PreviewObject::intersect(const Ray &ray, ObjectHit &hit) const
{
    if (kind_ != SceneKind::Sphere && !nearsBounds(ray))
        return false;
    // An object that is not turned meets the ray in its own coordinates as
    // they are; skipping the turn takes it off every ray's critical path.
    return intersectLocal(turned_ ? toLocal(ray) : ray, hit);
}

Ray PreviewObject::toLocal(const Ray &ray) const
{
    const TurnZ back = turn_.inverse();
    return {back(ray.origin), back(ray.direction)};
}

SurfaceHit PreviewObject::surface(const Ray &ray, const ObjectHit &hit) const
{
    const Vec3 point = ray.origin + ray.direction * hit.distance;
    Vec3 local = point, normal = hit.localNormal;
    if (turned_) {
        const Ray localRay = toLocal(ray);
        local = localRay.origin + localRay.direction * hit.distance;
        normal = turn_(hit.localNormal);
    }
    const bool outside = dot(normal, ray.direction) <= 0;
    if (!outside)
        normal = -normal;
    return {hit.distance, point, normal, local, hit.localNormal, outside};
}

ObjectFrame PreviewObject::frame() const
{
    // One image copy covers the object's height (the backdrop's too).
    return {{}, halfExtent_, 2 * halfExtent_.z};
}

Vec3 PreviewObject::entityNormal() const
{
    return kind_ == SceneKind::Plane || kind_ == SceneKind::Background ? Vec3{0, -1, 0} : Vec3{0, 0, 1};
}

Vec3 mappingAxis(NormalType type, Vec3 userNormal, const PreviewObject &object)
{
    switch (type) {
    case NormalType::XAxis:
        return {1, 0, 0};
    case NormalType::YAxis:
        return {0, 1, 0};
    case NormalType::ZAxis:
        return {0, 0, 1};
    case NormalType::User:
        return userNormal;
    case NormalType::Entity:
        break;
    }
    return object.entityNormal();
}

Camera::Camera(double aspect)
{
    // Slightly above the object, looking a little down on it, so the floor
    // under it shows its reflection and shadow.
    const Vec3 target{0, 0, -0.15};
    eye_ = {0, -10.5, 3.6};
    forward_ = normalize(target - eye_);
    right_ = normalize(cross(forward_, Vec3{0, 0, 1}));
    up_ = cross(right_, forward_);
    const double halfView = std::tan(14.5 * kPi / 180);
    // The shorter side of the picture always shows the whole object.
    halfWidth_ = aspect >= 1 ? halfView * aspect : halfView;
    halfHeight_ = aspect >= 1 ? halfView : halfView / aspect;
}

} // namespace vantorel::engine
