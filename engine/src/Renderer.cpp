#include "Renderer.h"

#include "Scene.h"

#include <sched.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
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

    // The colors seen at a run of view points, shaded in chunks (see
    // kChunk); the longer the run, the better.
    void shade(const ViewPoint *points, int count, Color *out) const
    {
        // One per thread, made once: filling its arrays anew for every run
        // would cost more than shading the few points of a small run.
        thread_local Chunk chunk;
        for (int first = 0; first < count; first += kChunk)
            shadeChunk(points + first, std::min(kChunk, count - first), out + first, chunk);
    }

private:
    // How many view points are shaded together: their camera rays are
    // made first, all together (each waits on a square root and a division,
    // and made side by side those overlap instead of queueing up), then the
    // texture's colors where they meet the object (its noise taken for
    // several points at once), then the rest of the light.
    static constexpr int kChunk = 32;
    // What shading a chunk keeps between its steps.
    struct Chunk {
        std::array<Ray, kChunk> rays;
        std::array<SurfaceHit, kChunk> hits;
        std::array<int, kChunk> onObject;
        std::array<Vec3, kChunk> mapped;
        std::array<Color, kChunk> surfaces;
    };

    void shadeChunk(const ViewPoint *points, int count, Color *out, Chunk &chunk) const
    {
        auto &[rays, hits, onObject, mapped, surfaces] = chunk;
        if (object_.kind() == SceneKind::Background) {
            for (int i = 0; i < count; ++i)
                mapped[i] = transform_(object_.backdropPoint(points[i].x, points[i].y));
            request_.texture.colorsAt(mapped.data(), count, out, frame_.span, request_.tile, imageLevel_);
            return;
        }
        for (int i = 0; i < count; ++i)
            rays[i] = camera_.rayThrough(points[i].x, points[i].y);
        int hitCount = 0;
        for (int i = 0; i < count; ++i) {
            double toFloor;
            ObjectHit hit;
            if (meetsObjectFirst(rays[i], hit, toFloor)) {
                hits[hitCount] = object_.surface(rays[i], hit);
                mapped[hitCount] = transform_(hits[hitCount].local);
                onObject[hitCount++] = i;
            } else {
                out[i] = floorOrSky(rays[i], toFloor);
            }
        }
        request_.texture.colorsAt(mapped.data(), hitCount, surfaces.data(), frame_.span, request_.tile, imageLevel_);
        for (int k = 0; k < hitCount; ++k)
            out[onObject[k]] = shadeObject(rays[onObject[k]], hits[k], {}, surfaces[k]);
    }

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

    // Whether the ray meets the object before the floor; hit is filled
    // when it does, toFloor always.
    bool meetsObjectFirst(const Ray &ray, ObjectHit &hit, double &toFloor) const
    {
        const bool hitsObject = object_.intersect(ray, hit);
        toFloor = floorDistance(ray);
        return hitsObject && (toFloor <= 0 || hit.distance < toFloor);
    }

    Color trace(const Ray &ray, Bounces bounces) const
    {
        ObjectHit hit;
        double toFloor;
        if (meetsObjectFirst(ray, hit, toFloor)) {
            const SurfaceHit surface = object_.surface(ray, hit);
            return shadeObject(ray, surface, bounces, textureAt(surface.local));
        }
        return floorOrSky(ray, toFloor);
    }

    // Continues a ray past the object: one that cannot meet it, or one that
    // has used up its transparent crossings (the object no longer stops it,
    // so the budget cannot leave black holes).
    Color traceFloorOrSky(const Ray &ray) const { return floorOrSky(ray, floorDistance(ray)); }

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

    // The light at a hit on the object whose texture shows surface there.
    Color shadeObject(const Ray &ray, const SurfaceHit &hit, Bounces bounces, Color surface) const
    {
        const Finish &f = request_.finish;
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
            // Mirroring a unit direction off a unit normal keeps its length:
            // it needs no normalising, which was a square root and a division
            // on every sample of the object.
            const Ray mirror{hit.point + n * kOffset, reflect(ray.direction, n)};
            // Every object is convex or flat: a ray mirrored off its outside
            // never meets it again, and needs no test against it.
            const Color mirrored = hit.outside ? traceFloorOrSky(mirror)
                                               : trace(mirror, {bounces.reflections + 1, bounces.passThroughs});
            result += tint * mirrored * f.reflected;
        }
        if (f.transparency > 0) {
            const Ray through{hit.point + ray.direction * kOffset, ray.direction};
            const Color behind = bounces.passThroughs < kMaxPassThroughs
                                     ? trace(through, {bounces.reflections, bounces.passThroughs + 1})
                                     : traceFloorOrSky(through);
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

// Maps pixel positions to view points: x and y in pixels from the top
// left corner of the picture.
struct ViewGrid {
    double toViewX, toViewY;
    ViewGrid(int width, int height) : toViewX(2.0 / width), toViewY(2.0 / height) {}
    ViewPoint at(double x, double y) const { return {x * toViewX - 1, 1 - y * toViewY}; }
};

// The full 2 x 2 grid of a pixel.
std::array<ViewPoint, kSamplesPerPixel> pixelSamples(const ViewGrid &grid, int x, int y)
{
    std::array<ViewPoint, kSamplesPerPixel> samples;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            samples[j * 2 + i] = grid.at(x + (i + 0.5) / 2, y + (j + 0.5) / 2);
    return samples;
}

uint32_t meanOf(const std::array<Color, kSamplesPerPixel> &colors)
{
    Color sum;
    for (const Color &c : colors)
        sum += c;
    return toArgb(sum * (1.0 / kSamplesPerPixel));
}

// Every sample of a row's pixels, shaded as one run.
void renderRowFully(const SceneShader &shader, const ViewGrid &grid, int width, int row, uint32_t *out)
{
    std::vector<ViewPoint> points;
    points.reserve(static_cast<size_t>(width) * kSamplesPerPixel);
    for (int x = 0; x < width; ++x) {
        const auto samples = pixelSamples(grid, x, row);
        points.insert(points.end(), samples.begin(), samples.end());
    }
    std::vector<Color> colors(points.size());
    shader.shade(points.data(), static_cast<int>(points.size()), colors.data());
    for (int x = 0; x < width; ++x) {
        std::array<Color, kSamplesPerPixel> pixel;
        std::copy_n(&colors[static_cast<size_t>(x) * kSamplesPerPixel], kSamplesPerPixel, pixel.begin());
        out[x] = meanOf(pixel);
    }
}

// Adaptive sampling shades the first sample of every pixel's grid (its
// upper left one) first; these lie one pixel apart. Where the four first
// samples around a pixel's grid differ, the pixel takes its other three
// samples and is exactly what full sampling draws. Elsewhere its other
// samples are interpolated from those four, which over colors that run
// smoothly gives the same mean at a quarter of the work.

// A first sample's color, kept until the pixels around it are drawn.
// Floats are plenty for that and halve the memory of the grid.
struct StoredColor {
    float r, g, b;
    StoredColor() = default;
    explicit StoredColor(Color c) : r(static_cast<float>(c.r)), g(static_cast<float>(c.g)), b(static_cast<float>(c.b)) {}
    Color color() const { return {r, g, b}; }
};

// The first samples of every pixel and of one more column and row beyond
// the picture, which the last pixels interpolate toward.
class FirstSamples {
public:
    FirstSamples(int width, int height)
        : columns_(width + 1), rows_(height + 1), colors_(static_cast<size_t>(columns_) * rows_)
    {
    }
    int rows() const { return rows_; }

    void shadeRow(const SceneShader &shader, const ViewGrid &grid, int row)
    {
        std::vector<ViewPoint> points(static_cast<size_t>(columns_));
        for (int x = 0; x < columns_; ++x)
            points[x] = pixelSamples(grid, x, row)[0];
        std::vector<Color> colors(points.size());
        shader.shade(points.data(), columns_, colors.data());
        StoredColor *out = &colors_[static_cast<size_t>(row) * columns_];
        for (int x = 0; x < columns_; ++x)
            out[x] = StoredColor(colors[x]);
    }
    const StoredColor &at(int x, int y) const { return colors_[static_cast<size_t>(y) * columns_ + x]; }

private:
    int columns_, rows_;
    std::vector<StoredColor> colors_;
};

// How far apart the four first samples around a pixel's grid may lie (in
// steps of 255, in any channel) before the pixel takes its full grid, and
// how far a fully drawn pixel's samples may go beyond those four before its
// neighbours take theirs too. Both are chosen with the tool
// vantorel_engine_sampling_check, which compares adaptive sampling with
// full sampling on every type and shape of the contact sheet.
constexpr float kSpread = 3.0f / 255;
constexpr float kSurprise = 2.0f / 255;

// The smallest and largest value of each channel of the four first samples
// around a pixel's grid. Worked out channel by channel in straight lines:
// this runs for every pixel, and loops over arrays kept it in memory.
struct Range {
    float lo[3], hi[3];
    Range(const StoredColor &a, const StoredColor &b, const StoredColor &c, const StoredColor &d)
        : lo{std::min(std::min(a.r, b.r), std::min(c.r, d.r)), std::min(std::min(a.g, b.g), std::min(c.g, d.g)),
             std::min(std::min(a.b, b.b), std::min(c.b, d.b))},
          hi{std::max(std::max(a.r, b.r), std::max(c.r, d.r)), std::max(std::max(a.g, b.g), std::max(c.g, d.g)),
             std::max(std::max(a.b, b.b), std::max(c.b, d.b))}
    {
    }
    bool holds(Color c, float margin) const
    {
        return within(c.r, 0, margin) && within(c.g, 1, margin) && within(c.b, 2, margin);
    }
    float width() const { return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}); }

private:
    bool within(double v, int k, float margin) const { return v <= hi[k] + margin && v >= lo[k] - margin; }
};

// Draws the pixels whose first samples differ with their full grid, and
// spreads to the neighbours of any pixel whose samples show what the first
// samples did not: a vein or a joint thinner than a pixel that runs between
// them. The pixels drawn so are the differing ones and, again and again,
// the neighbours of any that showed a vein; the steps below find them in an
// order that keeps the threads apart, and any order gives the same pixels.
class AdaptivePixels {
public:
    using Pixels = std::vector<std::pair<int, int>>;

    AdaptivePixels(const SceneShader &shader, const ViewGrid &grid, const FirstSamples &first, Picture &picture)
        : shader_(shader), grid_(grid), first_(first), picture_(picture),
          claimed_(static_cast<size_t>(picture.width) * picture.height),
          showedVein_(static_cast<size_t>(picture.width) * picture.height)
    {
    }

    // First step, every row: the row's pixels whose first samples differ
    // take their other samples, all in one run so that those are shaded
    // side by side. The others are interpolated from the first samples
    // around them, weighted by nearness; the few that the second step
    // draws fully after all are drawn over. Each thread writes only its own
    // row, so no pixel is claimed against another thread yet.
    void refineRow(int y)
    {
        Pixels differing;
        for (int x = 0; x < picture_.width; ++x) {
            if (around(x, y).width() > kSpread) {
                claimed_[index(x, y)].store(1, std::memory_order_relaxed);
                differing.emplace_back(x, y);
                continue;
            }
            const Color a = first_.at(x, y).color(), b = first_.at(x + 1, y).color();
            const Color c = first_.at(x, y + 1).color(), d = first_.at(x + 1, y + 1).color();
            picture_.argb[index(x, y)] = toArgb((a * 9 + (b + c) * 3 + d) * (1.0 / 16));
        }
        std::vector<uint8_t> showed;
        drawFully(differing, showed);
        for (size_t k = 0; k < differing.size(); ++k)
            showedVein_[index(differing[k].first, y)] = showed[k];
    }

    // Second step, every row: the neighbours of the row's pixels that
    // showed a vein take their full grids too, if nothing drew them yet,
    // and so on from those, a wave at a time. Most of these neighbours were
    // drawn in the first step already.
    void followVeins(int y)
    {
        Pixels wave, next;
        for (int x = 0; x < picture_.width; ++x)
            if (showedVein_[index(x, y)])
                claimNeighbours(x, y, wave);
        std::vector<uint8_t> showed;
        while (!wave.empty()) {
            drawFully(wave, showed);
            next.clear();
            for (size_t k = 0; k < wave.size(); ++k)
                if (showed[k])
                    claimNeighbours(wave[k].first, wave[k].second, next);
            std::swap(wave, next);
        }
    }

    long long shaded() const { return shaded_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * picture_.width + x; }

    bool claim(int x, int y)
    {
        // Most pixels asked for are claimed already (every fully drawn
        // pixel asks for its eight neighbours): a plain read turns those
        // away without the locked exchange, which costs far more.
        std::atomic<uint8_t> &claimed = claimed_[index(x, y)];
        if (claimed.load(std::memory_order_relaxed))
            return false;
        uint8_t expected = 0;
        return claimed.compare_exchange_strong(expected, 1);
    }

    void claimNeighbours(int x, int y, Pixels &into)
    {
        for (int j = std::max(0, y - 1); j <= std::min(picture_.height - 1, y + 1); ++j)
            for (int i = std::max(0, x - 1); i <= std::min(picture_.width - 1, x + 1); ++i)
                if (claim(i, j))
                    into.emplace_back(i, j);
    }

    // Draws the pixels with their full grids, their other three samples
    // shaded in one run; showed[k] says whether pixel k showed a vein.
    void drawFully(const Pixels &pixels, std::vector<uint8_t> &showed)
    {
        constexpr int kOthers = kSamplesPerPixel - 1;
        std::vector<ViewPoint> points;
        points.reserve(pixels.size() * kOthers);
        for (const auto &[x, y] : pixels) {
            const auto samples = pixelSamples(grid_, x, y);
            points.insert(points.end(), samples.begin() + 1, samples.end());
        }
        std::vector<Color> colors(points.size());
        shader_.shade(points.data(), static_cast<int>(points.size()), colors.data());
        shaded_ += static_cast<long long>(points.size());
        showed.resize(pixels.size());
        for (size_t k = 0; k < pixels.size(); ++k)
            showed[k] = finish(pixels[k].first, pixels[k].second, &colors[k * kOthers]);
    }

    // The colors of the four first samples around the pixel's grid: its own
    // and its neighbours' to the right and below.
    Range around(int x, int y) const
    {
        return {first_.at(x, y), first_.at(x + 1, y), first_.at(x, y + 1), first_.at(x + 1, y + 1)};
    }

    // Draws the pixel from its first sample and the colors of its other
    // three; says whether those went beyond what the first samples showed.
    bool finish(int x, int y, const Color *others)
    {
        std::array<Color, kSamplesPerPixel> colors;
        colors[0] = first_.at(x, y).color();
        std::copy(others, others + kSamplesPerPixel - 1, colors.begin() + 1);
        picture_.argb[index(x, y)] = meanOf(colors);
        const Range range = around(x, y);
        return !std::all_of(colors.begin() + 1, colors.end(), [&](Color c) { return range.holds(c, kSurprise); });
    }

    const SceneShader &shader_;
    const ViewGrid &grid_;
    const FirstSamples &first_;
    Picture &picture_;
    std::vector<std::atomic<uint8_t>> claimed_;
    std::vector<uint8_t> showedVein_;  // by the first step's pixels
    std::atomic<long long> shaded_{0};
};

// A step of a drawing: work(row) for rows 0 to rows - 1, in any order.
struct RowPhase {
    int rows;
    std::function<void(int)> work;
};

// Waits until done reaches rows. The other threads' last rows are a row's
// drawing (some tens of microseconds) away at most: spinning that long
// beats going to sleep at once, whose wakeup costs about as much again on
// a virtual machine. Past that the thread sleeps.
void awaitRows(const std::atomic<int> &done, int rows)
{
    constexpr auto kSpinFor = std::chrono::microseconds(200);
    const auto until = std::chrono::steady_clock::now() + kSpinFor;
    for (int spin = 0; done.load(std::memory_order_acquire) < rows; ++spin) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        if (spin % 64 == 63 && std::chrono::steady_clock::now() > until)
            break;
    }
    for (int seen = done.load(std::memory_order_acquire); seen < rows; seen = done.load(std::memory_order_acquire))
        done.wait(seen, std::memory_order_acquire);
}

// Runs the phases one after the other on the given number of threads,
// started once for them all (starting and joining a thread costs a tenth
// of a millisecond, as much as drawing a few rows): each thread takes the
// next row not yet taken, and none begins a phase before every row of the
// one before is done.
void runPhases(std::initializer_list<RowPhase> phases, int threads)
{
    struct Progress {
        std::atomic<int> next{0}, done{0};
    };
    std::vector<Progress> progress(phases.size());
    const auto run = [&] {
        size_t p = 0;
        for (const RowPhase &phase : phases) {
            Progress &at = progress[p++];
            for (int row = at.next++; row < phase.rows; row = at.next++) {
                phase.work(row);
                if (++at.done == phase.rows)
                    at.done.notify_all();
            }
            awaitRows(at.done, phase.rows);
        }
    };
    int rows = 1;
    for (const RowPhase &phase : phases)
        rows = std::max(rows, phase.rows);
    const int count = std::clamp(threads, 1, rows);
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error &) {
            break;  // fewer threads draw the same pixels
        }
    }
    run();
    for (auto &t : helpers)
        t.join();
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

Picture renderPreview(const PreviewRequest &request, int threads, Sampling sampling)
{
    Picture picture;
    const int width = request.size.width, height = request.size.height;
    picture.width = width;
    picture.height = height;
    picture.argb.resize(static_cast<size_t>(width) * height);
    const SceneShader shader(request);
    const ViewGrid grid(width, height);
    const auto rowStart = [&](int row) { return &picture.argb[static_cast<size_t>(row) * width]; };

    if (sampling == Sampling::Full || hasHairlineDetail(request.texture.type->kind)) {
        runPhases({{height, [&](int row) { renderRowFully(shader, grid, width, row, rowStart(row)); }}}, threads);
        picture.samples = static_cast<long long>(width) * height * kSamplesPerPixel;
        return picture;
    }
    FirstSamples first(width, height);
    AdaptivePixels pixels(shader, grid, first, picture);
    runPhases({{first.rows(), [&](int row) { first.shadeRow(shader, grid, row); }},
               {height, [&](int row) { pixels.refineRow(row); }},
               {height, [&](int row) { pixels.followVeins(row); }}},
              threads);
    picture.samples = static_cast<long long>(width + 1) * (height + 1) + pixels.shaded();
    return picture;
}

} // namespace vantorel::engine
