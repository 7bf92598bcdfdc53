// Cities.txt through clsCityList.load: any file loads, one city per line.
#include "FuzzSupport.h"

#include <vantorel/clsCityList.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("Cities.txt"), data, size);
    vantorel::clsCityList cities;
    cities.load(path);
    // Items count from 1. Only some match is required from find, not the same city.
    for (int32_t i = 1; i <= cities.Count(); ++i) {
        const auto city = cities.item(i);
        if (!city || cities.find(city->name()) == nullptr)
            __builtin_trap();
    }
    // Both neighbours of the valid range must give null; for an empty list these are 0 and 1.
    if (cities.item(0) || cities.item(cities.Count() + 1))
        __builtin_trap();
    return 0;
}
