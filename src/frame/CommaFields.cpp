/*
 * Cuts one field per call out of a line, the caller's position carrying the progress from one call
 * to the next.
 */
#include "frame/CommaFields.h"

namespace vantorel {

QString nextField(const QString &line, int &position)
{
    const int length = static_cast<int>(line.size());
    const int start = position;
    int searchStart = position;
    int fieldEnd = length + 1; // 1-based, exclusive
    while (true) {
        const int comma = searchStart - 1 < length ? static_cast<int>(line.indexOf(QLatin1Char(','), searchStart - 1)) + 1 : 0;
        if (comma == 0)
            break;
        if (comma == start) {
            fieldEnd = comma;
            break;
        }
        // In "a,b",c from position 1, the comma at 3 follows an opening quote, so the search
        // resumes at 6, after the closing quote. The field ends there as a,b and position becomes
        // 7.
        const int quote = static_cast<int>(line.indexOf(QLatin1Char('"'), searchStart - 1)) + 1;
        if (quote == 0 || quote > comma) {
            fieldEnd = comma;
            break;
        }
        const int closing = static_cast<int>(line.indexOf(QLatin1Char('"'), quote)) + 1;
        // An unclosed quote takes the rest of the line.
        if (closing == 0)
            break;
        searchStart = closing + 1;
    }
    QString field = start <= length ? line.mid(start - 1, fieldEnd - start).trimmed() : QString();
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2);
    position = fieldEnd + 1;
    return field;
}

} // namespace vantorel
