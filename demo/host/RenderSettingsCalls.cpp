/*
 * Copies render settings and site data between the drawing's records and a RenderOptions object by
 * walking tables of properties. Each table entry pairs a record field with its getter and setter,
 * and the write() and read() templates turn an entry into one logged call. The four public
 * functions only choose the tables and their order. Entries are grouped by value type, because an
 * array can hold just one Field type.
 */
#include "RenderSettingsCalls.h"

#include <vantorel/RenderOptions.h>

namespace demo {

namespace {

using vantorel::RenderOptions;

// One property of RenderOptions and the field of the drawing it carries.
template <class Record, class T>
struct Field {
    const char *name;
    T Record::*field;
    T (RenderOptions::*get)();
    // The setter pointer must match the setter's exact signature: strings are taken by const
    // reference, numbers by value.
    void (RenderOptions::*set)(std::conditional_t<std::is_same_v<T, QString>, const QString &, T>);
};

// The overload is picked by the field's type, so write() and read() can format any of the three
// value types with the same call.
QString text(int32_t value) { return QString::number(value); }
QString text(double value) { return CallLog::number(value); }
QString text(const QString &value) { return CallLog::quoted(value); }

template <class Record, class T>
void write(CallLog &log, RenderOptions &options, const Field<Record, T> &f, const Record &record)
{
    // The logged line includes the value, such as "RenderOptions.RayDepth = 4" for a RayDepth of
    // 4.
    log.call(QStringLiteral("RenderOptions.%1 = %2").arg(QLatin1String(f.name), text(record.*f.field)), [&] {
        (options.*f.set)(record.*f.field);
        return QString();
    });
}

template <class Record, class T>
void read(CallLog &log, RenderOptions &options, const Field<Record, T> &f, Record &record)
{
    log.call(QStringLiteral("RenderOptions.%1").arg(QLatin1String(f.name)), [&] {
        // The getter runs before the assignment, so if it throws, the record keeps its earlier
        // value.
        const T value = (options.*f.get)();
        record.*f.field = value;
        return text(value);
    });
}

using R = RenderSettings;
const Field<R, QString> Quality{"RenderingQuality", &R::RenderingQuality, &RenderOptions::RenderingQuality,
                                &RenderOptions::setRenderingQuality};
// An entry added here is both written and read, as the two functions loop over the same table. On
// and off settings such as ShowFloor are int32_t too.
const Field<R, int32_t> Whole[] = {
    {"AntialiasingSamples", &R::AntialiasingSamples, &RenderOptions::AntialiasingSamples,
     &RenderOptions::setAntialiasingSamples},
    {"RayDepth", &R::RayDepth, &RenderOptions::RayDepth, &RenderOptions::setRayDepth},
    {"SurfaceSmoothing", &R::SurfaceSmoothing, &RenderOptions::SurfaceSmoothing, &RenderOptions::setSurfaceSmoothing},
    {"DoubleSided", &R::DoubleSided, &RenderOptions::DoubleSided, &RenderOptions::setDoubleSided},
    {"ShowFloor", &R::ShowFloor, &RenderOptions::ShowFloor, &RenderOptions::setShowFloor},
    {"ImageWidth", &R::ImageWidth, &RenderOptions::ImageWidth, &RenderOptions::setImageWidth},
    {"ImageHeight", &R::ImageHeight, &RenderOptions::ImageHeight, &RenderOptions::setImageHeight},
    {"LightSamples", &R::LightSamples, &RenderOptions::LightSamples, &RenderOptions::setLightSamples},
};
const Field<R, double> Fractional[] = {
    {"ShadowTestingThreshold", &R::ShadowTestingThreshold, &RenderOptions::ShadowTestingThreshold,
     &RenderOptions::setShadowTestingThreshold},
    {"FloorSize", &R::FloorSize, &RenderOptions::FloorSize, &RenderOptions::setFloorSize},
};

// In the order a host writes them: the city after the coordinates.
const Field<Site, double> SitePlace[] = {
    {"latitude", &Site::latitude, &RenderOptions::latitude, &RenderOptions::setlatitude},
    {"longitude", &Site::longitude, &RenderOptions::longitude, &RenderOptions::setlongitude},
    {"TimeZone", &Site::TimeZone, &RenderOptions::TimeZone, &RenderOptions::setTimeZone},
    {"orientation", &Site::orientation, &RenderOptions::orientation, &RenderOptions::setorientation},
};
// Kept apart from SitePlace because it is text, which also lets writeSite() set it after the loop.
const Field<Site, QString> City{"cityName", &Site::cityName, &RenderOptions::cityName, &RenderOptions::setcityName};

} // namespace

void writeRenderSettings(CallLog &log, RenderOptions &options, const RenderSettings &settings)
{
    write(log, options, Quality, settings);
    for (const auto &f : Whole)
        write(log, options, f, settings);
    for (const auto &f : Fractional)
        write(log, options, f, settings);
}

// Uses the same order as writeRenderSettings(), so the two logs can be compared line by line.
void readRenderSettings(CallLog &log, RenderOptions &options, RenderSettings &settings)
{
    read(log, options, Quality, settings);
    for (const auto &f : Whole)
        read(log, options, f, settings);
    for (const auto &f : Fractional)
        read(log, options, f, settings);
}

void writeSite(CallLog &log, RenderOptions &options, const Site &site)
{
    for (const auto &f : SitePlace)
        write(log, options, f, site);
    write(log, options, City, site);
}

void readSite(CallLog &log, RenderOptions &options, Site &site)
{
    for (const auto &f : SitePlace)
        read(log, options, f, site);
    read(log, options, City, site);
}

} // namespace demo
