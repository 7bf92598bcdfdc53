// A list of cities in the order they were added, read from a city file such
// as the Cities.txt beside the component. Positions are 1-based; several
// cities may share a name.
#pragma once

#include <vantorel/clsCity.h>

#include <vector>

namespace vantorel {

class VANTOREL_EXPORT clsCityList : public Object {
public:
    static const automation::ClassInfo &staticClassInfo();
    const automation::ClassInfo &classInfo() const override;

    // Appends one city per line of the text file: name, latitude, longitude
    // and time zone separated by commas (a quoted name may hold commas);
    // numbers are read by their leading number, 0 when there is none. A
    // file that cannot be opened adds nothing and reports nothing.
    void load(const QString &file_name);
    // Removes every city.
    void clear();
    // The first city whose name equals name exactly (letter case counts);
    // null when there is none.
    std::shared_ptr<clsCity> find(const QString &name);
    // The city at 1-based position idx; null when idx is out of range.
    std::shared_ptr<clsCity> item(int32_t idx);
    // The number of cities.
    int32_t Count();
    // The cities in list order (the enumerator of automation hosts).
    const std::vector<std::shared_ptr<clsCity>> &items() const { return m_cities; }

private:
    std::vector<std::shared_ptr<clsCity>> m_cities;
};

} // namespace vantorel
