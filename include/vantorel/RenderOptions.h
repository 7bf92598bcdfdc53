// The render settings of one rendering and the render settings dialog. The
// object keeps no values of its own: every property reads or writes the one
// shared render settings dialog of the thread, so two objects see the same
// values, and the lighting dialog's sun calculation uses the same site.
#pragma once

#include <vantorel/Enums.h>
#include <vantorel/Object.h>

namespace vantorel {

class VANTOREL_EXPORT RenderOptions : public Object {
public:
    // Runs the one-time component initialisation and loads the dialog
    // without showing it (nothing is reloaded when it is loaded already).
    RenderOptions();
    ~RenderOptions() override;

    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // "Low Quality", "Medium Quality", "High Quality" or "Very High Quality",
    // in English whatever language the dialog shows; other values are
    // ignored when written.
    QString RenderingQuality();
    void setRenderingQuality(const QString &value);
    // 0 when antialiasing is off; written below 1, it turns it off.
    int32_t AntialiasingSamples();
    void setAntialiasingSamples(int32_t value);
    // The maximum number of ray reflections; 1 while the box holds no number.
    int32_t RayDepth();
    void setRayDepth(int32_t value);
    // 0.00 to 1.00 in steps of 0.01; outside that range the setter fails.
    double ShadowTestingThreshold();
    void setShadowTestingThreshold(double value);
    // Check-box states: 0 unchecked, 1 checked, 2 grayed; others fail.
    int32_t SurfaceSmoothing();
    void setSurfaceSmoothing(int32_t value);
    int32_t DoubleSided();
    void setDoubleSided(int32_t value);
    // The full name of the image file chosen by the last "Render" or "Save
    // Last Image"; kept across DoUnload.
    QString SaveFile();
    int32_t ShowFloor();
    void setShowFloor(int32_t value);
    // 0.00 to 5.00 in steps of 0.05; outside that range the setter fails.
    double FloorSize();
    void setFloorSize(double value);
    // The image size of "Render to File"; the getters fail when the box holds
    // no number.
    int32_t ImageWidth();
    int32_t ImageHeight();
    void setImageWidth(int32_t value);
    void setImageHeight(int32_t value);
    // Shadow samples per light: 0, 4, 9, 16, 25, 36, 49, 64, 81 or 100;
    // others fail.
    int32_t LightSamples();
    void setLightSamples(int32_t value);
    // Degrees, north and east positive, kept with two decimals. Writing one
    // clears the city selection.
    double latitude();
    void setlatitude(double value);
    double longitude();
    void setlongitude(double value);
    // Hours ahead of UTC; an offset the time-zone list does not hold fails.
    double TimeZone();
    void setTimeZone(double value);
    // The selected city, "" for none. Writing a listed city copies its
    // latitude, longitude and time zone; other names select none.
    QString cityName();
    void setcityName(const QString &value);
    // The direction of north on the drawing, in degrees.
    double orientation();
    void setorientation(double value);

    // Runs the whole dialog over the desktop and returns the command the
    // user chose.
    RenderingOptionsCommands Show(const QString &help_file_name);
    // The reduced dialog: the surface settings and the rendered-image buttons.
    RenderingOptionsCommands ShowLight(const QString &help_file_name);
    // The site page alone.
    RenderingOptionsCommands ShowSite(const QString &help_file_name);
    // Unloads the dialog: every property but SaveFile reads its default again.
    void DoUnload();
};

} // namespace vantorel
