// The drawing as the main window shows it: one read-only table per part of
// the drawing (entities, layers, colors, lights, render settings, site).
#pragma once

#include "document/Drawing.h"

#include <QTabWidget>

class QTableWidget;

namespace demo {

class DrawingView : public QTabWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget *parent = nullptr);

    // Shows drawing; the entity selection is kept where it still exists.
    void setDrawing(const Drawing &drawing);
    // The entity the render commands work on: the selected row, else the first.
    std::size_t currentEntity() const;
    void selectEntity(std::size_t index);

Q_SIGNALS:
    // The entity the render commands work on changed.
    void currentEntityChanged(std::size_t index);
    // A double-click on the render settings or the site asks to edit them.
    void renderSettingsRequested();
    void siteRequested();

private:
    QTableWidget *addTable(const QString &title, const QStringList &columns);

    QTableWidget *m_entities;
    QTableWidget *m_layers;
    QTableWidget *m_colors;
    QTableWidget *m_lights;
    QTableWidget *m_renderSettings;
    QTableWidget *m_site;
};

} // namespace demo
