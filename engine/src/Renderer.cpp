#include "Renderer.h"

#include "Scene.h"

#include <sched.h>

#include <array>
#include <atomic>
#include <system_error>
#include <thread>

namespace vantorel::engine {

namespace {

constexpr int kMaxReflections = 2;    // mirror bounces after the first hit
constexpr int kMaxPassThroughs = 4;   // transparent surfaces a ray may cross
constexpr double kKeyLightPerIntensity = 0.72;
constexpr double kFloorCell = 1.0;
constexpr double kFloorFadeStart = 8;  // distances from the object's axis
constexpr double kFloorFadeEnd = 20;
constexpr double kOffset = 1e-6;      // moves secondary rays off their surface

constexpr Color kSkyTop{0.74, 0.78, 0.85};
constexpr Color kSkyHorizon{0.95, 0.95, 0.96};
constexpr Color kFloorLight{0.93, 0.93, 0.91};
constexpr Color kFloorDark{0.76, 0.77, 0.79};

// Each pixel is the mean of a 2 x 2 grid of samples.
constexpr int kSamplesPerPixel = 4;

// A position in the view, x and y in [-1, 1], y up.
struct ViewPoint {
    double x, y;
};

struct Bounces {
    int reflections = 0;
    int passThroughs = 0;
};

double smoothstep(double a, double b, double v)
{
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

uint32_t toArgb(Color c)
{
    const auto channel = [](double v) { return static_cast<uint32_t>(clamp01(v) * 255 + 0.5); };
    return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

class SceneShader {
public:
    explicit SceneShader(const PreviewRequest &request)
        : request_(request),
          object_(request.scene, static_cast<double>(request.size.width) / request.size.height),
          frame_(object_.frame()),
          camera_(static_cast<double>(request.size.width) / request.size.height),
          transform_(resolvedMapping(request, object_), frame_),
          keyLight_(kKeyLightPerIntensity * request.lightIntensity),
          highlightFrom_(highlightStart(request.finish, keyLight_)),
          imageLevel_(request.texture.imageLevelFor([this](double x, double y) { return mappedAt(x, y); },
                                                    1.0 / request.size.width, 1.0 / request.size.height, frame_.span))
    {
    }

    // The mean color seen at a pixel's samples. Their camera rays are made
    // first, all together: each waits on a square root and a division, and
    // made side by side those overlap instead of queueing up.
    Color pixel(const std::array<ViewPoint, kSamplesPerPixel> &samples) const
    {
        Color sum;
        if (object_.kind() == SceneKind::Background) {
            for (const ViewPoint &s : samples)
                sum += textureAt(object_.backdropPoint(s.x, s.y));
            return sum * (1.0 / kSamplesPerPixel);
        }
        const auto ray = [&](int i) { return camera_.rayThrough(samples[i].x, samples[i].y); };
        static_assert(kSamplesPerPixel == 4);
        const std::array<Ray, kSamplesPerPixel> rays{ray(0), ray(1), ray(2), ray(3)};
        for (const Ray &ray : rays)
            sum += trace(ray, {});
        return sum * (1.0 / kSamplesPerPixel);
    }

private:
    // How closely a reflected view must line up with the light before the
    // highlight adds anything a picture can show (a 16th of a step of 255);
    // below it the power is not worth computing.
    static double highlightStart(const Finish &f, double keyLight)
    {
        const double strongest = f.phongCoeff * keyLight;
        constexpr double kInvisible = 1.0 / (16 * 255);
        return strongest > kInvisible ? std::pow(kInvisible / strongest, 1 / f.phongExp) : 1.0;
    }

    // The request's mapping with its axis found on this object; an older
    // image type name brings its own projection.
    static Mapping resolvedMapping(const PreviewRequest &request, const PreviewObject &object)
    {
        Mapping m = request.mapping;
        m.axis = mappingAxis(request.normalType, request.userNormal, object);
        if (request.texture.type->projection)
            m.projection = *request.texture.type->projection;
        return m;
    }

    Color textureAt(Vec3 local) const
    {
        return request_.texture.colorAt(transform_(local), frame_.span, request_.tile, imageLevel_);
    }

    // The mapped point the object shows at a view position, if any: how the
    // image level is found (the samples of a pixel lie 1 / width apart).
    std::optional<Vec3> mappedAt(double x, double y) const
    {
        if (object_.kind() == SceneKind::Background)
            return transform_(object_.backdropPoint(x, y));
        const Ray ray = camera_.rayThrough(x, y);
        ObjectHit hit;
        if (!object_.intersect(ray, hit))
            return std::nullopt;
        return transform_(object_.surface(ray, hit).local);
    }

    Color trace(const Ray &ray, Bounces bounces) const
    {
        ObjectHit hit;
        const bool hitsObject = object_.intersect(ray, hit);
        const double toFloor = floorDistance(ray);
        if (hitsObject && (toFloor <= 0 || hit.distance < toFloor))
            return shadeObject(ray, object_.surface(ray, hit), bounces);
        return floorOrSky(ray, toFloor);
    }

    // Continues a ray that has used up its transparent crossings: the object
    // no longer stops it, so the budget cannot leave black holes.
    Color traceBehindObject(const Ray &ray) const { return floorOrSky(ray, floorDistance(ray)); }

    // How far along the ray the floor lies; not positive when the ray never
    // comes down to it.
    double floorDistance(const Ray &ray) const
    {
        return ray.direction.z < -1e-9 ? (object_.floorHeight() - ray.origin.z) / ray.direction.z : -1;
    }

    Color floorOrSky(const Ray &ray, double toFloor) const
    {
        return toFloor > 0 ? shadeFloor(ray, ray.origin + ray.direction * toFloor) : sky(ray.direction);
    }

    Color shadeObject(const Ray &ray, const SurfaceHit &hit, Bounces bounces) const
    {
        const Finish &f = request_.finish;
        const Color surface = textureAt(hit.local);
        const Vec3 n = hit.normal;
        const double lambert = std::max(0.0, dot(n, kTowardLight));
        const Color lit = surface * (f.ambient + f.diffuse * keyLight_ * lambert);
        const Color tint = f.metallic ? surface : Color::gray(1);

        Color result = lit * (1 - f.transparency);
        if (lambert > 0 && f.phongCoeff > 0) {
            const double along = dot(reflect(-kTowardLight, n), -ray.direction);
            if (along > highlightFrom_)
                result += tint * (f.phongCoeff * keyLight_ * std::pow(along, f.phongExp));
        }
        if (f.reflected > 0 && bounces.reflections < kMaxReflections) {
            const Ray mirror{hit.point + n * kOffset, normalize(reflect(ray.direction, n))};
            result += tint * trace(mirror, {bounces.reflections + 1, bounces.passThroughs}) * f.reflected;
        }
        if (f.transparency > 0) {
            const Ray through{hit.point + ray.direction * kOffset, ray.direction};
            const Color behind = bounces.passThroughs < kMaxPassThroughs
                                     ? trace(through, {bounces.reflections, bounces.passThroughs + 1})
                                     : traceBehindObject(through);
            result += behind * f.transparency;
        }
        return result;
    }

    Color shadeFloor(const Ray &ray, Vec3 p) const
    {
        const bool odd = (static_cast<long long>(fastFloor(p.x / kFloorCell)) +
                          static_cast<long long>(fastFloor(p.y / kFloorCell))) & 1;
        const Color base = odd ? kFloorDark : kFloorLight;
        double light = 1;
        if (object_.blocks({p + Vec3{0, 0, kOffset}, kTowardLight}))
            light = request_.finish.transparency;
        const Color lit = base * (0.38 + 0.7 * keyLight_ * kTowardLight.z * light);
        // The floor fades into the backdrop far away, where its squares
        // would only flicker. Nearer, the fade would mix in no sky at all.
        const double squared = p.x * p.x + p.y * p.y;
        if (squared <= kFloorFadeStart * kFloorFadeStart)
            return lit;
        return mix(lit, sky(ray.direction), smoothstep(kFloorFadeStart, kFloorFadeEnd, std::sqrt(squared)));
    }

    static Color sky(Vec3 direction)
    {
        return mix(kSkyHorizon, kSkyTop, smoothstep(-0.1, 0.45, direction.z));
    }

    const PreviewRequest &request_;
    PreviewObject object_;
    ObjectFrame frame_;
    Camera camera_;
    MappingTransform transform_;
    double keyLight_;
    double highlightFrom_;
    int imageLevel_;
};

void renderRow(const SceneShader &shader, int width, int height, int row, uint32_t *out)
{
    const double toViewX = 2.0 / width, toViewY = 2.0 / height;
    for (int x = 0; x < width; ++x) {
        std::array<ViewPoint, kSamplesPerPixel> samples;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const double sx = x + (i + 0.5) / 2, sy = row + (j + 0.5) / 2;
                samples[j * 2 + i] = {sx * toViewX - 1, 1 - sy * toViewY};
            }
        out[x] = toArgb(shader.pixel(samples));
    }
}

} // namespace

int defaultThreadCount()
{
    // The cores this process may use (taskset, a container's share), not
    // all the machine has.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Picture renderPreview(const PreviewRequest &request, int threads)
{
    Picture picture;
    picture.width = request.size.width;
    picture.height = request.size.height;
    picture.argb.resize(static_cast<size_t>(picture.width) * picture.height);
    const SceneShader shader(request);

    std::atomic<int> nextRow{0};
    const auto work = [&] {
        for (int row = nextRow++; row < picture.height; row = nextRow++)
            renderRow(shader, picture.width, picture.height, row, &picture.argb[static_cast<size_t>(row) * picture.width]);
    };
    const int count = std::clamp(threads, 1, picture.height);
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;  // fewer threads draw the same pixels
        }
    }
    work();
    for (auto &t : helpers)
        t.join();
    return picture;
}

} // namespace vantorel::engine
