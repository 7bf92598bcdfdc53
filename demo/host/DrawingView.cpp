/*
 * Shows a Drawing as tabs of read-only tables. The constructor builds the six tables and their
 * headers once; setDrawing then turns each part of the drawing into rows of cells and hands them
 * to fill, which overwrites the table. Nothing of the drawing itself is kept, so a change to it
 * appears only after the next setDrawing. The current row of the entity table is the state that
 * carries over from one drawing to the next, and currentEntityChanged reports it.
 */
#include "DrawingView.h"

#include <QHeaderView>
#include <QTableWidget>

namespace demo {

namespace {

// One cell: its text and, for colors, the swatch shown beside it.
struct Cell {
    QString text;
    std::optional<int32_t> swatch; // a host color, red + 256 * green + 65536 * blue
    // The constructors are not explicit, so that setDrawing can write a row as a braced list of
    // strings, numbers and ready cells; marking them explicit would stop those lists from
    // compiling.
    Cell(QString t) : text(std::move(t)) {}
    Cell(const char *t) : text(QString::fromUtf8(t)) {}
    Cell(double v) : text(QString::number(v, 'g', 10)) {}
    Cell(int32_t v) : text(QString::number(v)) {}
    Cell(QString t, int32_t color) : text(std::move(t)), swatch(color) {}
};
using Row = std::vector<Cell>;

// Red sits in the lowest byte: 33023 is 255 + 256 * 128, which gives red 255, green 128, blue 0
// and the hex text #FF8000. Bits above the third byte are ignored.
QColor qtColor(int32_t host) { return QColor(host & 0xFF, (host >> 8) & 0xFF, (host >> 16) & 0xFF); }

QString hex(int32_t host) { return qtColor(host).name().toUpper(); }

QIcon swatchIcon(int32_t host)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(qtColor(host));
    return QIcon(pixmap);
}

// Expects one cell per column in each row: a shorter row would leave the items of the previous
// filling in its last cells. Lowering the row count deletes the surplus rows with their items.
void fill(QTableWidget *table, const std::vector<Row> &rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const Cell &cell = rows[r][c];
            auto *item = new QTableWidgetItem(cell.text);
            if (cell.swatch)
                item->setIcon(swatchIcon(*cell.swatch));
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not pile up items.
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // Every column but the last fits its contents; the last keeps filling
    // the rest of the width (fitting it too would undo its stretch).
    for (int column = 0; column + 1 < table->columnCount(); ++column)
        table->resizeColumnToContents(column);
}

// The name of an enumeration value; values without one show as numbers.
template <std::size_t N> QString nameOf(const char *const (&names)[N], int32_t value)
{
    // Values count from 1 and the array from 0: of three names, value 2 picks names[1], while 0
    // and 4 come out as digits.
    return value >= 1 && value <= static_cast<int32_t>(N) ? QString::fromLatin1(names[value - 1])
                                                           : QString::number(value);
}

QString vector(const std::array<double, 3> &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v[0]).arg(v[1]).arg(v[2]);
}

// Joins only what applies: projection 1, normal 3, automatic center, fit, no rotation and tiling
// read as "planar, Z axis, auto center, fit, tiled".
QString mappingText(const Mapping &m)
{
    static const char *const projections[] = {"planar", "cylindrical", "spherical"};
    static const char *const normals[] = {"X axis", "Y axis", "Z axis", "entity normal", "user normal"};
    QStringList parts{nameOf(projections, m.projectionType), nameOf(normals, m.normalType)};
    if (m.normalType == 5)
        parts << vector(m.normal);
    parts << (m.AutoCenter ? QStringLiteral("auto center") : QStringLiteral("center ") + vector(m.Center));
    parts << (m.fit ? QStringLiteral("fit") : QStringLiteral("scale ") + vector(m.TexScale));
    if (m.Rotation != 0)
        parts << QStringLiteral("rotated %1°").arg(m.Rotation);
    if (m.tile)
        parts << QStringLiteral("tiled");
    return parts.join(QLatin1String(", "));
}

Row propertyRow(const char *name, Cell value) { return Row{Cell(name), std::move(value)}; }

} // namespace

DrawingView::DrawingView(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("DrawingView"));
    m_entities = addTable(tr("Entities"), {tr("Name"), tr("Layer"), tr("Color"), tr("Material"), tr("Mapping")});
    m_entities->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_entities->setSelectionMode(QAbstractItemView::SingleSelection);
    // The signal also comes when just the column changes, so listeners can get the same index
    // twice. Row -1, no current cell, is reported as 0 to agree with currentEntity().
    connect(m_entities, &QTableWidget::currentCellChanged, this,
            [this](int row) { Q_EMIT currentEntityChanged(row < 0 ? 0 : static_cast<std::size_t>(row)); });
    m_layers = addTable(tr("Layers"), {tr("Name"), tr("Material")});
    m_colors = addTable(tr("Colors"), {tr("Index"), tr("Color"), tr("Description")});
    m_lights = addTable(tr("Lights"), {tr("Name"), tr("Type"), tr("Coordinates"), tr("Color"), tr("Intensity"),
                                       tr("Azimuth"), tr("Distance"), tr("Elevation"), tr("Diameter"), tr("Sun time")});
    m_renderSettings = addTable(tr("Render settings"), {tr("Property"), tr("Value")});
    m_site = addTable(tr("Site"), {tr("Property"), tr("Value")});
    m_renderSettings->setToolTip(tr("Double-click to edit them in the component's render settings dialog"));
    m_site->setToolTip(tr("Double-click to edit it on the site page of the render settings dialog"));
    connect(m_renderSettings, &QTableWidget::cellDoubleClicked, this, [this] { Q_EMIT renderSettingsRequested(); });
    connect(m_site, &QTableWidget::cellDoubleClicked, this, [this] { Q_EMIT siteRequested(); });
}

QTableWidget *DrawingView::addTable(const QString &title, const QStringList &columns)
{
    // The tab widget owns the tables, so the member pointers stay valid as long as the view. The
    // column count comes from the titles, and the rows built in setDrawing must keep to their
    // number and order.
    auto *table = new QTableWidget(0, static_cast<int>(columns.size()), this);
    table->setHorizontalHeaderLabels(columns);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    addTab(table, title);
    return table;
}

void DrawingView::setDrawing(const Drawing &d)
{
    // Read before the tables are refilled, because cutting rows away can move the current row.
    const std::size_t selected = currentEntity();

    std::vector<Row> rows;
    for (const Entity &e : d.entities)
        rows.push_back({e.name, e.layer,
                        Cell(QStringLiteral("%1  %2").arg(e.color).arg(d.colorAt(e.color).description),
                             d.colorAt(e.color).color),
                        e.material.isEmpty() ? QStringLiteral("(by layer)") : e.material, mappingText(e.mapping)});
    fill(m_entities, rows);

    rows.clear();
    for (const Layer &l : d.layers)
        rows.push_back({l.name, l.material});
    fill(m_layers, rows);

    rows.clear();
    for (int32_t i = 1; i <= ColorTableSize; ++i)
        rows.push_back({i, Cell(hex(d.colorAt(i).color), d.colorAt(i).color), d.colorAt(i).description});
    fill(m_colors, rows);

    rows.clear();
    static const char *const coordinates[] = {"view", "world", "X, Y, Z"};
    for (const LightRecord &l : d.lights) {
        // A type 2 light counts as distant when it is more than 10000000 away; at exactly that
        // distance it is still shown as a point light.
        const bool distant = l.light_type == 2 && l.distance > 10000000;
        const QString type = l.light_type == 1   ? QStringLiteral("ambient")
                             : l.light_type != 2 ? QString::number(l.light_type)
                             : distant           ? QStringLiteral("distant")
                                                 : QStringLiteral("point");
        rows.push_back({l.name, type, nameOf(coordinates, l.coord_sys), Cell(hex(l.light_color), l.light_color),
                        l.intensity, l.Azimuth, l.distance, l.Elevation, l.diameter,
                        l.sun_time_date.toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
    }
    fill(m_lights, rows);

    const RenderSettings &r = d.renderSettings;
    fill(m_renderSettings,
         {propertyRow("RenderingQuality", r.RenderingQuality),
          propertyRow("AntialiasingSamples", r.AntialiasingSamples), propertyRow("RayDepth", r.RayDepth),
          propertyRow("ShadowTestingThreshold", r.ShadowTestingThreshold),
          propertyRow("SurfaceSmoothing", r.SurfaceSmoothing), propertyRow("DoubleSided", r.DoubleSided),
          propertyRow("ShowFloor", r.ShowFloor), propertyRow("FloorSize", r.FloorSize),
          propertyRow("ImageWidth", r.ImageWidth), propertyRow("ImageHeight", r.ImageHeight),
          propertyRow("LightSamples", r.LightSamples), propertyRow("background material", d.background.material),
          propertyRow("background mapping", mappingText(d.background.mapping))});
    const Site &s = d.site;
    fill(m_site, {propertyRow("latitude", s.latitude), propertyRow("longitude", s.longitude),
                  propertyRow("TimeZone", s.TimeZone), propertyRow("cityName", s.cityName),
                  propertyRow("orientation", s.orientation)});

    // The old index is cut to the last entity: with row 7 selected and 5 entities left, row 4 is
    // taken. The test for an empty list also keeps size() - 1 from wrapping around.
    if (!d.entities.empty())
        selectEntity(std::min(selected, d.entities.size() - 1));
}

std::size_t DrawingView::currentEntity() const
{
    // Qt gives -1 without a current row. The 0 returned then does not prove that an entity exists,
    // so HostSession compares the index with the entity count.
    const int row = m_entities->currentRow();
    return row < 0 ? 0 : static_cast<std::size_t>(row);
}

void DrawingView::selectEntity(std::size_t index) { m_entities->selectRow(static_cast<int>(index)); }

} // namespace demo
