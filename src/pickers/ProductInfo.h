// The product's own texts and numbers, shown by the About box: build
// settings, kept here and nowhere else. The version numbers come from the
// project version of the build.
#pragma once

#include <QString>
#include <QStringList>

namespace vantorel::ProductInfo {

// The component's title.
QString title();
// Major, minor and revision numbers joined by ".".
QString versionNumber();
// The lines of the description, in order.
QStringList descriptionLines();
// The legal notice paragraph.
QString legalNotice();

} // namespace vantorel::ProductInfo
