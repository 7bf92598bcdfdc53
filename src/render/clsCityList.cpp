/*
 * Keeps cities in the order they were added, reads them from a comma-separated text file and
 * offers them to automation. load turns each line into a city and appends it to m_cities; find and
 * item look there by name or by position and answer null when nothing fits. Loading a second file
 * adds to the first, so clear has to come before a load that is meant to replace the list.
 */
#include <vantorel/clsCityList.h>

#include "frame/CommaFields.h"
#include "frame/FileIO.h"
#include "frame/NumberText.h"
#include "frame/automation/ClassBuilder.h"

namespace vantorel {

using namespace automation;

const ClassInfo &clsCityList::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<clsCityList>("clsCityList", identities::clsCityList)
                                      .creatable()
                                      .method("load", &clsCityList::load, {"file_name"})
                                      .help("Appends one city per line of the text file (name, latitude, longitude, time zone); a missing file adds nothing.")
                                      .method("clear", &clsCityList::clear)
                                      .help("Removes every city.")
                                      .method("find", &clsCityList::find, {"name"})
                                      .help("The first city whose name equals name exactly (case counts), or nothing.")
                                      .item("item", &clsCityList::item, {"idx"})
                                      .help("The city at idx (1 to Count), or nothing outside. The default member.")
                                      .method("Count", &clsCityList::Count)
                                      .help("The number of cities.")
                                      .newEnum(&clsCityList::items)
                                      .build();
    return info;
}

const ClassInfo &clsCityList::classInfo() const { return staticClassInfo(); }

namespace {

// name, latitude, longitude, time zone; missing trailing fields read as
// empty, and so as 0.
std::shared_ptr<clsCity> cityOfLine(const QString &line)
{
    auto city = std::make_shared<clsCity>();
    // nextField moves position on past the field it reads, so these four calls must stay in the
    // order of the columns. "Oslo,59.9,10.7,1" gives latitude 59.9, longitude 10.7 and time zone
    // 1.
    int position = 1;
    city->setname(nextField(line, position));
    city->setlatitude(leadingNumber(nextField(line, position)));
    city->setlongitude(leadingNumber(nextField(line, position)));
    city->setTimeZone(leadingNumber(nextField(line, position)));
    return city;
}

} // namespace

void clsCityList::load(const QString &file_name)
{
    FileIO file;
    file.openTextFile(file_name, FileIO::Read);
    while (!file.atEndOfStream())
        m_cities.push_back(cityOfLine(file.readLine()));
    file.closeFile();
}

void clsCityList::clear() { m_cities.clear(); }

std::shared_ptr<clsCity> clsCityList::find(const QString &name)
{
    for (const auto &city : m_cities)
        if (city->name() == name)
            return city;
    return nullptr;
}

std::shared_ptr<clsCity> clsCityList::item(int32_t idx)
{
    // With 3 cities, idx 1 to 3 read slots 0 to 2, while 0 and 4 give null. The check also keeps
    // idx - 1 from being negative when it is cast to an unsigned type.
    if (idx < 1 || idx > Count())
        return nullptr;
    return m_cities[static_cast<std::size_t>(idx - 1)];
}

int32_t clsCityList::Count() { return static_cast<int32_t>(m_cities.size()); }

} // namespace vantorel
