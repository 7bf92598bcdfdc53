/*
 * Carries a texture mapping between the drawing's Mapping and the component's MaterialsProperties.
 * Writing is selective and depends on order: switches go in first and decide which of the normal,
 * center and scale values follow. Reading takes every value whatever the switches say, so numbers
 * the component worked out itself come back as well.
 */
#include "MappingCalls.h"

#include <vantorel/MaterialsProperties.h>

#include <functional>

namespace demo {

// Writes a mapping the way a careful host does: the switches first, since
// an axis normal, automatic center, fit or locked aspect rewrite the boxes
// they govern, then only the numbers the dialog will use.
void writeMapping(CallLog &log, vantorel::MaterialsProperties &p, const Mapping &m)
{
    // The setters give nothing to report, so put wraps each write in a lambda that returns an
    // empty result text for the log.
    const auto put = [&log](const QString &call, const std::function<void()> &write) {
        log.call(call, [&] {
            write();
            return QString();
        });
    };
    put(QStringLiteral("MaterialsProperties.projectionType = %1").arg(m.projectionType),
        [&] { p.setprojectionType(static_cast<vantorel::MaterialsPropertiesProjectionType>(m.projectionType)); });
    put(QStringLiteral("MaterialsProperties.normalType = %1").arg(m.normalType),
        [&] { p.setnormalType(static_cast<vantorel::MaterialsPropertiesNormalType>(m.normalType)); });
    // The three components are sent only for a user-defined normal; for another type they would
    // compete with the normal that the type stands for. The three setter calls share one log line.
    if (m.normalType == vantorel::MatUser)
        put(QStringLiteral("MaterialsProperties.normal(0 to 2) = %1").arg(CallLog::vector(m.normal)), [&] {
            for (int32_t i = 0; i < 3; ++i)
                p.setnormal(i, m.normal[static_cast<std::size_t>(i)]);
        });
    put(QStringLiteral("MaterialsProperties.AutoCenter = %1").arg(CallLog::yesNo(m.AutoCenter)),
        [&] { p.setAutoCenter(m.AutoCenter); });
    put(QStringLiteral("MaterialsProperties.fit = %1").arg(CallLog::yesNo(m.fit)), [&] { p.setfit(m.fit); });
    put(QStringLiteral("MaterialsProperties.maintainAR = %1").arg(CallLog::yesNo(m.maintainAR)),
        [&] { p.setmaintainAR(m.maintainAR); });
    // Either switch is enough to hold the center back. With AutoCenter on and fit off, the center
    // is skipped but the scale below is still written; with fit on, both are skipped.
    if (!m.AutoCenter && !m.fit)
        put(QStringLiteral("MaterialsProperties.Center(0 to 2) = %1").arg(CallLog::vector(m.Center)), [&] {
            for (int32_t i = 0; i < 3; ++i)
                p.setCenter(i, m.Center[static_cast<std::size_t>(i)]);
        });
    // With the aspect locked only index 0 is written, and the log says "0 to 0"; otherwise indexes
    // 0 to 2 are. The text and the loop test maintainAR separately, so a change to one must be
    // made in the other.
    if (!m.fit)
        put(QStringLiteral("MaterialsProperties.TexScale(0 to %1) = %2")
                .arg(m.maintainAR ? 0 : 2)
                .arg(m.maintainAR ? CallLog::number(m.TexScale[0]) : CallLog::vector(m.TexScale)),
            [&] {
                for (int32_t i = 0; i < (m.maintainAR ? 1 : 3); ++i)
                    p.setTexScale(i, m.TexScale[static_cast<std::size_t>(i)]);
            });
    // From here on nothing depends on the switches, so these values are written for every mapping.
    put(QStringLiteral("MaterialsProperties.Rotation = %1").arg(CallLog::number(m.Rotation)),
        [&] { p.setRotation(m.Rotation); });
    put(QStringLiteral("MaterialsProperties.Skew = %1").arg(CallLog::number(m.Skew)), [&] { p.setSkew(m.Skew); });
    put(QStringLiteral("MaterialsProperties.tile = %1").arg(CallLog::yesNo(m.tile)), [&] { p.settile(m.tile); });
    put(QStringLiteral("MaterialsProperties.shadowOnly = %1").arg(CallLog::yesNo(m.shadowOnly)),
        [&] { p.setshadowOnly(m.shadowOnly); });
}

Mapping readMapping(CallLog &log, vantorel::MaterialsProperties &p)
{
    Mapping m;
    // All the getters run inside one logged call, so the log shows the mapping as a single line.
    log.call(QStringLiteral("MaterialsProperties mapping"), [&] {
        m.projectionType = p.projectionType();
        m.normalType = p.normalType();
        for (int32_t i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            m.normal[k] = p.normal(i);
            m.Center[k] = p.Center(i);
            m.TexScale[k] = p.TexScale(i);
        }
        m.AutoCenter = p.AutoCenter();
        m.Rotation = p.Rotation();
        m.Skew = p.Skew();
        m.fit = p.fit();
        m.maintainAR = p.maintainAR();
        m.tile = p.tile();
        m.shadowOnly = p.shadowOnly();
        // The places are filled in number order: two single values take %1 and %2, the nine
        // strings take %3 to %11, and the last arg takes %12. A value added in the middle shifts
        // all that follow.
        return QStringLiteral("projectionType %1, normalType %2, normal %3, Center %4, AutoCenter %5, TexScale %6, "
                              "Rotation %7, Skew %8, fit %9, maintainAR %10, tile %11, shadowOnly %12")
            .arg(m.projectionType)
            .arg(m.normalType)
            .arg(CallLog::vector(m.normal), CallLog::vector(m.Center), CallLog::yesNo(m.AutoCenter),
                 CallLog::vector(m.TexScale), CallLog::number(m.Rotation), CallLog::number(m.Skew),
                 CallLog::yesNo(m.fit), CallLog::yesNo(m.maintainAR), CallLog::yesNo(m.tile))
            .arg(CallLog::yesNo(m.shadowOnly));
    });
    return m;
}

} // namespace demo
