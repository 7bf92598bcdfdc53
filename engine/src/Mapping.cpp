#include "Mapping.h"

namespace vantorel::engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The full size of the object's bounding box along a direction.
double extentAlong(Vec3 direction, Vec3 halfExtent)
{
    return 2 * (std::abs(direction.x) * halfExtent.x + std::abs(direction.y) * halfExtent.y +
                std::abs(direction.z) * halfExtent.z);
}

// Planar, cylindrical or spherical coordinates of a point given in the
// texture basis (x, y across, z along the axis).
Vec3 project(Projection projection, Vec3 local, double span)
{
    switch (projection) {
    case Projection::Cylindrical: {
        const double around = std::atan2(local.y, local.x) / (2 * kPi);
        return {around * span, local.z, std::hypot(local.x, local.y)};
    }
    case Projection::Spherical: {
        const double r = length(local);
        const double around = std::atan2(local.y, local.x) / (2 * kPi);
        const double latitude = r > 0 ? std::asin(std::clamp(local.z / r, -1.0, 1.0)) / kPi : 0;
        return {around * span, latitude * span, r};
    }
    case Projection::Planar:
        break;
    }
    return local;
}

} // namespace

Basis basisFor(Vec3 axis)
{
    const Vec3 a = normalize(axis);
    const Vec3 worldUp{0, 0, 1};
    if (std::abs(a.z) < 0.999) {
        const Vec3 v = normalize(worldUp - a * dot(worldUp, a));
        return {cross(v, a), v, a};
    }
    const Vec3 u{1, 0, 0};
    return {u, cross(a, u), a};
}

MappingTransform::MappingTransform(const Mapping &mapping, const ObjectFrame &object)
    : m_(mapping), object_(object), basis_(basisFor(mapping.axis)),
      origin_((mapping.autoCenter || mapping.fit) ? object.center : mapping.center)
{
    // Turning the texture counterclockwise turns the point the other way.
    const double angle = -mapping.rotation * kPi / 180;
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    if (m_.maintainAspect)
        m_.scale = {m_.scale.x, m_.scale.x, m_.scale.x};
    inverseScale_ = Vec3{1, 1, 1} / m_.scale;
}

Vec3 MappingTransform::operator()(Vec3 p) const
{
    const Vec3 q = p - origin_;
    const double x = dot(q, basis_.u), y = dot(q, basis_.v);
    const Vec3 local{cos_ * x - sin_ * y, sin_ * x + cos_ * y, dot(q, basis_.axis)};
    Vec3 st = project(m_.projection, local, object_.span);
    st.x += m_.skew * st.y;
    if (m_.fit)
        return fitToObject(st);
    return st * inverseScale_;
}

// Stretches texture space so that the object fills one copy exactly.
Vec3 MappingTransform::fitToObject(Vec3 st) const
{
    const Projection projection = m_.projection;
    double across = extentAlong(basis_.u, object_.halfExtent);
    double up = projection == Projection::Spherical ? object_.span : extentAlong(basis_.v, object_.halfExtent);
    if (projection == Projection::Cylindrical) {
        across = object_.span;  // one turn is already one copy
        up = extentAlong(basis_.axis, object_.halfExtent);
    }
    if (m_.maintainAspect)
        across = up = std::max(across, up);
    const auto stretch = [&](double v, double size) { return size > 0 ? v * object_.span / size : v; };
    return {projection == Projection::Planar ? stretch(st.x, across) : st.x,
            projection == Projection::Spherical ? st.y : stretch(st.y, up), st.z};
}

} // namespace vantorel::engine
