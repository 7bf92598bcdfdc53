// One city of the site page's list: a name and where it lies. A plain record:
// any value is stored as given.
#pragma once

#include <vantorel/Object.h>

namespace vantorel {

class VANTOREL_EXPORT clsCity : public Object {
public:
    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // The display name, also the key clsCityList::find looks for.
    QString name() const { return m_name; }
    void setname(const QString &value) { m_name = value; }
    // Degrees, north positive.
    double latitude() const { return m_latitude; }
    void setlatitude(double value) { m_latitude = value; }
    // Degrees, east positive.
    double longitude() const { return m_longitude; }
    void setlongitude(double value) { m_longitude = value; }
    // Hours of local standard time ahead of universal time (-5 for five
    // hours behind).
    double TimeZone() const { return m_TimeZone; }
    void setTimeZone(double value) { m_TimeZone = value; }

private:
    QString m_name;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_TimeZone = 0;
};

} // namespace vantorel
