// Automation dates (days since 30 December 1899, the fraction the time of
// day) to and from the local date and time the drawing stores.
#pragma once

#include <vantorel/Object.h>

#include <QDateTime>

namespace demo {

vantorel::Date toAutomationDate(const QDateTime &when);
QDateTime fromAutomationDate(vantorel::Date date);

} // namespace demo
