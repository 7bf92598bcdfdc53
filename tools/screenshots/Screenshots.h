// A screenshot is a function that builds a widget in a given state and saves
// its picture; each file registers its own with SCREENSHOT(name), and the
// screenshots program runs them all.
#pragma once

#include <QDir>
#include <QString>

class QWidget;

namespace screenshots {

using Shot = void (*)(const QDir &folder);

struct Registration {
    Registration(const char *name, Shot shot);
};

// Saves the widget's picture (children included) as folder/fileName.
void save(QWidget &widget, const QDir &folder, const QString &fileName);
// Shows the widget, lets it lay out, saves its picture as folder/fileName
// and hides it again.
void saveShown(QWidget &widget, const QDir &folder, const QString &fileName);

} // namespace screenshots

#define SCREENSHOT(name)                                                                                   \
    static void name(const QDir &folder);                                                                  \
    static const screenshots::Registration name##Registration(#name, &name);                               \
    static void name(const QDir &folder)
