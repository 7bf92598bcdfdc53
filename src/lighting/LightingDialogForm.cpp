/*
 * Turns clicks in the lighting dialog into changes of the list behind m_dialog.lights, which is
 * forgotten after a run, so handlers test it before use. Selecting an entry sends the light at
 * that position to the LightPage; adding, deleting and applying a preset change the lights and
 * then select one again. Rows count from 0 and lights from 1, so both lists must keep the same
 * order.
 */
#include "lighting/LightingDialogForm.h"

#include "controls/KavoFrame.h"
#include "frame/DateTime.h"
#include "frame/Help.h"
#include "frame/dialogs/Controls.h"
#include "frame/strings/Strings.h"
#include "lighting/LightPage.h"
#include "lighting/LightingDialog.h"
#include "lighting/LightingGroup.h"

#include <vantorel/Lighting.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantorel {

namespace {

struct Preset {
    const char *button;
    Sid id;
    LightCoordinateSystem coordinates;
    int32_t color;
    double azimuth;
    double distance;
    double elevation;
};

// The second light of each preset; the first is always a dim ambient light.
// Every one is a PointLight: the sun is one by its distance.
constexpr int32_t White = LightPage::White;
// Shares its index with m_presets, whose size bounds the loops over both, so each button there
// needs a row here. Index 2, SunLight, lands in row 1, column 0 of the grid.
const Preset presets[] = {
    {"EyeLight", Sid::EyeLight, ViewCoord, White, 0, 10000, 0},
    {"SideLight", Sid::SideLight, ViewCoord, White, 285, 10000, 60},
    {"SunLight", Sid::SunLight, WorldCoord, ColorValue::rgb(255, 255, 235), 180, LightPage::DistantDistance, 60},
    {"BackLight", Sid::BackLight, ViewCoord, White, 180, 10000, 60},
};
constexpr double PresetIntensity = 80;
constexpr double AmbientPresetIntensity = 10;

} // namespace

LightingDialogForm::LightingDialogForm(LightingDialog &dialog)
    : DialogForm(FormName), m_dialog(dialog)
{
    Controls::setTag(this, Sid::Lighting);
    buildControls();
    connectHandlers();
}

void LightingDialogForm::buildControls()
{
    QGridLayout *grid = nullptr;

    m_lightsFrame = makeLightingGroup(this, "LightsFrame", Sid::LightsClickToEdit, grid);
    m_list = Controls::make<QListWidget>(m_lightsFrame, "LightList");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // As wide as the buttons below it, not as a list view would like to be.
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_add = Controls::make<QPushButton>(m_lightsFrame, "AddLight", Sid::Add);
    m_delete = Controls::make<QPushButton>(m_lightsFrame, "DeleteLight", Sid::Delete);
    grid->addWidget(m_list, 0, 0, 1, 2);
    grid->addWidget(m_add, 1, 0);
    grid->addWidget(m_delete, 1, 1);

    // grid now becomes this group's layout, so the list's widgets had to be placed before this
    // call.
    m_presetFrame = makeLightingGroup(this, "PresetFrame", Sid::Presets, grid);
    for (std::size_t i = 0; i < m_presets.size(); ++i) {
        m_presets[i] = Controls::make<QPushButton>(m_presetFrame, presets[i].button, presets[i].id);
        grid->addWidget(m_presets[i], int(i / 2), int(i % 2));
    }

    // Between the presets and the buttons, as in the Tab order.
    m_page = new LightPage(m_dialog, *this);

    m_ok = Controls::make<QPushButton>(this, "OKButton", Sid::OK);
    setDefaultButton(m_ok);
    m_cancel = Controls::make<QPushButton>(this, "CancelButton", Sid::Cancel);
    m_help = Controls::make<QPushButton>(this, "HelpButton", Sid::Help);
    setCancelButton(m_cancel);

    // The list and the presets on the left; the light's values on the right.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {m_ok, m_cancel, m_help})
        buttons->addWidget(button);

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_lightsFrame, 0, 0, 4, 1);
    layout->addWidget(m_presetFrame, 4, 0);
    m_page->placeIn(*layout, 1);
    layout->addLayout(buttons, 5, 0, 1, 3);
    // The list asks for no width of its own, so this keeps the column usable where the button
    // captions are short.
    layout->setColumnMinimumWidth(0, 180);
}

void LightingDialogForm::connectHandlers()
{
    // The selection, not the current row: the two differ when an entry is
    // deselected (Ctrl+click) or selected without becoming current, and the
    // controls show the light that is selected.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { showSelectedLight(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addLight(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { deleteLight(); });
    for (std::size_t i = 0; i < m_presets.size(); ++i)
        connect(m_presets[i], &QPushButton::clicked, this, [this, i] { applyPreset(i); });
    connect(m_page, &LightPage::renamed, this, [this] { refillList(true); });

    connect(m_help, &QPushButton::clicked, this,
            [this] { showHelp(m_dialog.helpFile(), QStringLiteral("lighting.htm")); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_dialog.result = true;
        // A name still being typed is stored before hiding, while the dialog still knows the list.
        m_page->storeTypedName();
        hide();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_dialog.result = false;
        hide();
    });
}

void LightingDialogForm::onLoad()
{
    fitLightingGroupsToCaptions(*this);
    m_page->onLoad();
}

void LightingDialogForm::onTitleBarClose() { m_dialog.result = false; }

void LightingDialogForm::startRun()
{
    // The page lets go of the last run's light first, so refillList finds none to keep and selects
    // the first.
    m_page->startRun();
    refillList();
}

// Rebuilds the entries silently, then selects one. Outside the blocker, setCurrentRow signals, and
// showSelectedLight hands the light to the page; an empty list gives no such signal, so the page
// is cleared directly. The current light is matched by identity, not by name: if it is the second
// of three, remembered becomes 1; if it is gone, remembered stays 0 and the first is shown.
void LightingDialogForm::refillList(bool keepShown)
{
    Lighting *lights = m_dialog.lights;
    int remembered = 0;
    bool foundCurrent = false;
    {
        // Emptying and filling the list is not a selection by the user.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        const int32_t count = lights ? lights->getNLights() : 0;
        for (int32_t i = 1; i <= count; ++i) {
            const std::shared_ptr<Light> light = lights->getLight(i);
            m_list->addItem(light->name());
            if (light && light == m_page->light()) {
                remembered = i - 1;
                foundCurrent = true;
            }
        }
        m_list->setCurrentRow(-1);
    }
    // Nothing to delete in an empty list.
    m_delete->setEnabled(m_list->count() > 0);
    if (m_list->count() == 0) {
        m_page->show(nullptr);
    } else if (keepShown && foundCurrent) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(remembered);
    } else {
        m_list->setCurrentRow(remembered);
    }
}

// Row 0 stands for light 1. Without a selection, or with a row beyond the lights, light stays null
// and the page shows none.
void LightingDialogForm::showSelectedLight()
{
    std::shared_ptr<Light> light;
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_list->row(selected.first());
    if (Lighting *lights = m_dialog.lights; lights && row >= 0 && row < lights->getNLights())
        light = lights->getLight(row + 1);
    m_page->show(std::move(light));
}

// The new light starts with the values of the EyeLight preset, under its own name.
void LightingDialogForm::addLight()
{
    Lighting *lights = m_dialog.lights;
    if (!lights)
        return;
    // Selecting its entry makes the new light the current one.
    const std::shared_ptr<Light> light = lights->AddLight(strings().newLight, PointLight, ViewCoord, White,
                                                          PresetIntensity, 0, 10000, 0, 0, dateNow());
    m_list->addItem(light->name());
    // Signals, so the page shows the light before focusName is called. showSelectedLight looks it
    // up by row, which relies on AddLight appending.
    m_list->setCurrentRow(m_list->count() - 1);
    m_delete->setEnabled(true);
    m_page->focusName();
}

// Removes the light the page shows, found by identity because removeLight takes an index. With
// none shown nothing is removed and the first light gets selected.
void LightingDialogForm::deleteLight()
{
    Lighting *lights = m_dialog.lights;
    if (!lights)
        return;
    const std::shared_ptr<Light> current = m_page->light();
    for (int32_t i = 1; current && i <= lights->getNLights(); ++i)
        if (lights->getLight(i) == current) {
            lights->removeLight(i);
            break;
        }
    // Forgotten before the refill, which then finds no match: deleting the third of four lights
    // selects the first.
    m_page->forgetLight();
    refillList();
}

// Replaces all lights by two, both with the same date. The page's former light is no longer
// listed, so refillList selects the ambient one.
void LightingDialogForm::applyPreset(std::size_t index)
{
    Lighting *lights = m_dialog.lights;
    if (!lights)
        return;
    const Preset &preset = presets[index];
    const Date at = dateNow();
    lights->clearLights();
    lights->AddLight(strings().ambient, Ambient, ViewCoord, White, AmbientPresetIntensity, 0, 0, 0, 0, at);
    lights->AddLight(strings().fill, PointLight, preset.coordinates, preset.color, PresetIntensity, preset.azimuth,
                     preset.distance, preset.elevation, 0, at);
    refillList();
}

} // namespace vantorel
