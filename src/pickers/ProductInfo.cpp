/*
 * Supplies the title, version, description and legal notice as texts put together on each call.
 */
#include "pickers/ProductInfo.h"

namespace vantorel::ProductInfo {

QString title() { return QStringLiteral("Vantorel Render"); }

QString versionNumber()
{
    // The build defines the three numbers; 2, 0 and 1 would give "2.0.1".
    return QStringLiteral("%1.%2.%3").arg(VANTOREL_VERSION_MAJOR).arg(VANTOREL_VERSION_MINOR).arg(VANTOREL_VERSION_PATCH);
}

QStringList descriptionLines()
{
    // Broken by hand because the About box joins the lines with newlines in a label that does not
    // wrap; a longer line can widen the box.
    return {
        QStringLiteral("Render settings, lights and materials for photorealistic pictures"),
        QStringLiteral("of your drawings: quality, shadows, floor, site and sun, and a"),
        QStringLiteral("library of materials with their surface finish and textures."),
    };
}

QString legalNotice()
{
    return QStringLiteral(
        "This program is provided as is, without warranty of any kind, express or implied, including but not "
        "limited to the warranties of merchantability and fitness for a particular purpose. In no event shall the "
        "authors be liable for any claim, damages or other liability arising from the use of this program.");
}

} // namespace vantorel::ProductInfo
