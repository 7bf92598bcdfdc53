#include "assignment/MaterialMappingPage.h"

#include "frame/NumberText.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/NumberBoxes.h"
#include "frame/dialogs/DialogForm.h"
#include "frame/dialogs/FormLabelInFrame.h"
#include "frame/strings/Strings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantorel {

namespace {

// Background of a box the user may edit, and of one the rules hold.
const QColor EditableColor(255, 255, 255);
const QColor LockedColor(212, 208, 200);

// The projection and normal types number their options from 1, in the
// order of the option arrays.

// The place (from 1) of the checked one of options; 0 when none is.
template <std::size_t N>
std::size_t checkedPlace(const std::array<QRadioButton *, N> &options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return i + 1;
    return 0;
}

// Checks the option at place (from 1); a place outside the options is
// passed over. Selecting the option that is selected already runs its
// handler too, as a click on it does.
template <std::size_t N, class Handler>
void checkPlace(const std::array<QRadioButton *, N> &options, int place, Handler &&handler)
{
    if (place < 1 || place > static_cast<int>(N))
        return;
    QRadioButton *option = options[static_cast<std::size_t>(place - 1)];
    if (option->isChecked())
        handler(option);
    else
        option->setChecked(true);
}

struct ProjectionOption {
    const char *name;
    Sid captionId;
    QString StringTable::*title;
};

// In the order of MaterialsPropertiesProjectionType.
const ProjectionOption projectionOptions[] = {
    {"PlanarButton", Sid::Planar, &StringTable::planeNormalVector},
    {"CylindricalButton", Sid::Cylindrical, &StringTable::cylinderMajorAxis},
    {"SphericalButton", Sid::Spherical, &StringTable::sphereMajorAxis},
};

struct NormalOption {
    const char *name;
    Sid captionId;
    bool editable;
    double x, y, z;
};

// In the order of MaterialsPropertiesNormalType.
const NormalOption normalOptions[] = {
    {"XAxisButton", Sid::XAxis, false, 1, 0, 0},
    {"YAxisButton", Sid::YAxis, false, 0, 1, 0},
    {"ZAxisButton", Sid::ZAxis, false, 0, 0, 1},
    {"EntityNormalButton", Sid::UseEntityNormal, false, 0, 0, 0},
    {"SpecifyButton", Sid::Specify, true, 0, 0, 0},
};

KavoFrame *group(QWidget *parent, const char *name, Sid captionId) { return Controls::make<KavoFrame>(parent, name, captionId); }

void frameLayout(KavoFrame *frame, QLayout *layout) { frame->setInnerLayout(layout); }

// The properties behind the boxes are written back with two decimals: a
// number too large for that is refused where it is typed.
constexpr int BoxPlaces = 2;

QLineEdit *numberBox(QWidget *parent, const QString &name, double fallback)
{
    auto *box = Controls::named(new QLineEdit(parent), name);
    box->setMinimumWidth(20);
    box->setAlignment(Qt::AlignRight);
    watchNumberBox(*box, fallback, BoxPlaces);
    return box;
}

QLabel *rowLabel(QWidget *parent, const char *name, Sid id) { return Controls::make<QLabel>(parent, name, id); }

} // namespace

MaterialMappingPage::MaterialMappingPage(QWidget *parent) : KavoFrame(parent)
{
    Controls::setTag(this, Sid::MaterialMapping);
    build();
    connectHandlers();
    // The boxes start from what the selected options imply.
    rerunActivationHandlers();
    updateCenterControls();
}

void MaterialMappingPage::build()
{
    auto *page = new QVBoxLayout;
    page->setContentsMargins(4, 8, 4, 6);
    page->setSpacing(6);
    setLayout(page);

    // Projection and normal, side by side; the projection takes what its
    // captions need, the normal group the rest.
    auto *top = new QHBoxLayout;
    top->setSpacing(4);
    KavoFrame *projectionFrame = group(this, "IMTypeFrame", Sid::ProjectionType);
    auto *projectionLayout = new QVBoxLayout;
    for (std::size_t i = 0; i < m_projection.size(); ++i) {
        m_projection[i] = Controls::make<QRadioButton>(projectionFrame, projectionOptions[i].name, projectionOptions[i].captionId);
        projectionLayout->addWidget(m_projection[i]);
    }
    projectionLayout->addStretch();
    frameLayout(projectionFrame, projectionLayout);
    top->addWidget(projectionFrame);

    m_normalFrame = group(this, "NormalVectorFrame", Sid::PlaneNormalVector);
    auto *normalLayout = new QGridLayout;
    // Tight columns: the axes' captions are long in some languages.
    normalLayout->setHorizontalSpacing(2);
    for (int i = 0; i < 3; ++i) {
        m_normal[i] = numberBox(m_normalFrame, Controls::arrayName(QStringLiteral("NormalVec"), i), 0);
        normalLayout->addWidget(m_normal[i], 0, i);
    }
    // The three axes under the three boxes; the entity normal and "Specify"
    // on rows of their own, which longer translations need.
    for (std::size_t i = 0; i < m_normalOption.size(); ++i) {
        m_normalOption[i] = Controls::make<QRadioButton>(m_normalFrame, normalOptions[i].name, normalOptions[i].captionId);
        if (i < 3)
            normalLayout->addWidget(m_normalOption[i], 1, static_cast<int>(i));
        else
            normalLayout->addWidget(m_normalOption[i], static_cast<int>(i) - 1, 0, 1, 3);
    }
    frameLayout(m_normalFrame, normalLayout);
    top->addWidget(m_normalFrame, 1);
    page->addLayout(top);

    // Center, scale, rotation and skew.
    KavoFrame *placement = group(this, "Frame4", Sid::PositionScaleAndRotation);
    auto *grid = new QGridLayout;
    grid->addWidget(rowLabel(placement, "ScaleLabel", Sid::Center), 0, 0);
    grid->addWidget(rowLabel(placement, "UAxisLabel", Sid::Scale), 1, 0);
    for (int i = 0; i < 3; ++i) {
        m_center[i] = numberBox(placement, Controls::arrayName(QStringLiteral("CenterVec"), i), 0);
        m_scale[i] = numberBox(placement, Controls::arrayName(QStringLiteral("ScaleVec"), i), 1);
        grid->addWidget(m_center[i], 0, 1 + i);
        grid->addWidget(m_scale[i], 1, 1 + i);
    }
    m_autoCenter = Controls::make<QCheckBox>(placement, "AutoCenter", Sid::Auto);
    grid->addWidget(m_autoCenter, 0, 4);
    grid->addWidget(rowLabel(placement, "VAxisLabel", Sid::Rotation), 2, 0);
    m_rotation = numberBox(placement, QStringLiteral("Rotation"), 0);
    grid->addWidget(m_rotation, 2, 1);
    auto *skewLabel = rowLabel(placement, "Label1", Sid::Skew);
    skewLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every frame's caption is a Label1 too: on the form, the skew label is
    // the one a search by name from the dialog finds first.
    if (auto *form = qobject_cast<DialogForm *>(parentWidget()))
        grid->addWidget(liftToFormInLayout(skewLabel, *form), 2, 2);
    else
        grid->addWidget(skewLabel, 2, 2);
    m_skew = numberBox(placement, QStringLiteral("Skew"), 0);
    grid->addWidget(m_skew, 2, 3);
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    frameLayout(placement, grid);
    page->addWidget(placement);

    // The scaling options, and the render option below them: the entity
    // variant shows "Render Options", the background variant "Fit".
    KavoFrame *scaling = group(this, "Frame3", Sid::ScalingOptions);
    auto *scalingLayout = new QGridLayout;
    m_tile = Controls::make<QCheckBox>(scaling, "TileButton", Sid::ScalingTile);
    m_maintainAR = Controls::make<QCheckBox>(scaling, "MaintainARButton", Sid::MaintainAR);
    m_fit = Controls::make<QCheckBox>(scaling, "FitButton", Sid::Fit);
    scalingLayout->addWidget(m_tile, 0, 0);
    scalingLayout->addWidget(m_maintainAR, 0, 1);
    scalingLayout->addWidget(m_fit, 1, 0);
    scalingLayout->setColumnStretch(2, 1);
    frameLayout(scaling, scalingLayout);
    page->addWidget(scaling);

    auto *renderOptions = m_renderOptions = group(this, "RenderOptionsFrame", Sid::RenderOptionsGroup);
    auto *renderLayout = new QHBoxLayout;
    m_shadowOnly = Controls::make<QCheckBox>(renderOptions, "ShadowOnlyButton", Sid::HideSurface);
    renderLayout->addWidget(m_shadowOnly);
    renderLayout->addStretch();
    frameLayout(renderOptions, renderLayout);
    page->addWidget(renderOptions);
    page->addStretch();

    // The states at load: a neutral mapping, every box editable until the
    // rules lock what the selected options imply.
    for (auto *boxes : {&m_normal, &m_center, &m_scale})
        for (QLineEdit *box : *boxes)
            lock(box, false);
    for (int i = 0; i < 3; ++i) {
        m_center[i]->setText(formatRounded(0, 2));
        m_scale[i]->setText(formatRounded(1, 2));
    }
    m_rotation->setText(formatRounded(0, 2));
    m_skew->setText(formatRounded(0, 2));
    lock(m_rotation, false);
    lock(m_skew, false);
    m_projection[0]->setChecked(true);
    m_normalOption[MatEntNorm - 1]->setChecked(true);
    m_tile->setChecked(true);
    // "Fit" belongs to the background variant, which shows it.
    m_fit->setVisible(false);
}

void MaterialMappingPage::connectHandlers()
{
    for (QRadioButton *option : m_projection)
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                onProjectionOption(option);
        });
    for (QRadioButton *option : m_normalOption)
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                onNormalOption(option);
        });
    connect(m_autoCenter, &QCheckBox::stateChanged, this, [this] { updateCenterControls(); });
    connect(m_fit, &QCheckBox::stateChanged, this, [this] {
        updateCenterControls();
        updateScaleControls();
    });
    connect(m_maintainAR, &QCheckBox::stateChanged, this, [this] { updateScaleControls(); });
    // "Tile" and "Hide Surface" are only read.
}

void MaterialMappingPage::onProjectionOption(QRadioButton *option)
{
    updateScaleControls();
    if (!option->isChecked())
        return;
    const auto index = std::find(m_projection.begin(), m_projection.end(), option) - m_projection.begin();
    m_normalFrame->setCaption(strings().*projectionOptions[index].title);
}

void MaterialMappingPage::onNormalOption(QRadioButton *option)
{
    if (!option->isChecked())
        return;
    const NormalOption &o = normalOptions[std::find(m_normalOption.begin(), m_normalOption.end(), option) - m_normalOption.begin()];
    setNormalVector(o.editable, o.x, o.y, o.z);
}

void MaterialMappingPage::rerunActivationHandlers()
{
    onProjectionOption(m_projection[0]);
    onNormalOption(m_normalOption[MatEntNorm - 1]);
    // "Tile" has no effect of its own; "Maintain AR" applies the scale rule.
    updateScaleControls();
}

void MaterialMappingPage::lock(QLineEdit *box, bool locked)
{
    box->setEnabled(!locked);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, locked ? LockedColor : EditableColor);
    box->setPalette(palette);
}

bool MaterialMappingPage::isUnlocked(const QWidget &box) { return box.isEnabledTo(box.parentWidget()); }

void MaterialMappingPage::setNormalVector(bool editable, double x, double y, double z)
{
    if (!editable) {
        const double values[] = {x, y, z};
        for (int i = 0; i < 3; ++i)
            m_normal[i]->setText(formatRounded(values[i], 2));
    }
    for (QLineEdit *box : m_normal)
        lock(box, !editable);
}

void MaterialMappingPage::updateCenterControls()
{
    if (m_autoCenter->isChecked() || m_fit->isChecked()) {
        for (QLineEdit *box : m_center) {
            box->clear();
            lock(box, true);
        }
        return;
    }
    for (QLineEdit *box : m_center) {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        lock(box, false);
    }
}

void MaterialMappingPage::updateScaleControls()
{
    if (m_fit->isChecked()) {
        for (QLineEdit *box : m_scale) {
            box->clear();
            lock(box, true);
        }
        return;
    }
    if (!isUnlocked(*m_scale[0])) {
        m_scale[0]->setText(formatRounded(1, 1));
        lock(m_scale[0], false);
    }
    for (int i = 1; i < 3; ++i) {
        if (m_maintainAR->isChecked()) {
            m_scale[i]->clear();
            lock(m_scale[i], true);
        } else if (!isUnlocked(*m_scale[i])) {
            m_scale[i]->setText(m_scale[0]->text());
            lock(m_scale[i], false);
        }
    }
}

MaterialsPropertiesProjectionType MaterialMappingPage::projectionType() const
{
    const std::size_t place = checkedPlace(m_projection);
    return place ? static_cast<MaterialsPropertiesProjectionType>(place) : MatPlanar;
}

void MaterialMappingPage::setProjectionType(MaterialsPropertiesProjectionType value)
{
    checkPlace(m_projection, value, [this](QRadioButton *option) { onProjectionOption(option); });
}

MaterialsPropertiesNormalType MaterialMappingPage::normalType() const
{
    const std::size_t place = checkedPlace(m_normalOption);
    return place ? static_cast<MaterialsPropertiesNormalType>(place) : MatXAxis;
}

void MaterialMappingPage::setNormalType(MaterialsPropertiesNormalType value)
{
    checkPlace(m_normalOption, value, [this](QRadioButton *option) { onNormalOption(option); });
}

QLineEdit &MaterialMappingPage::normalBox(int idx) const
{
    return Controls::element<QLineEdit>(this, QStringLiteral("NormalVec"), idx);
}

QLineEdit &MaterialMappingPage::centerBox(int idx) const
{
    return Controls::element<QLineEdit>(this, QStringLiteral("CenterVec"), idx);
}

QLineEdit &MaterialMappingPage::scaleBox(int idx) const
{
    return Controls::element<QLineEdit>(this, QStringLiteral("ScaleVec"), idx);
}

namespace {

double readNumber(const QLineEdit &box, double fallback) { return numberOrFallback(box, fallback, BoxPlaces); }

} // namespace

double MaterialMappingPage::normal(int idx) const { return readNumber(normalBox(idx), 0); }
double MaterialMappingPage::center(int idx) const { return readNumber(centerBox(idx), 0); }

double MaterialMappingPage::texScale(int idx) const
{
    const QLineEdit &box = scaleBox(idx);
    // A locked box follows the first one ("Maintain AR").
    return readNumber(isUnlocked(box) ? box : scaleBox(0), 1);
}

double MaterialMappingPage::rotation() const { return readNumber(*m_rotation, 0); }
double MaterialMappingPage::skew() const { return readNumber(*m_skew, 0); }
bool MaterialMappingPage::isChecked(const QCheckBox &box) { return box.checkState() != Qt::Unchecked; }

void MaterialMappingPage::setOptionsEnabled(bool enabled)
{
    for (QRadioButton *option : m_projection)
        option->setEnabled(enabled);
    for (QRadioButton *option : m_normalOption)
        option->setEnabled(enabled);
}

void MaterialMappingPage::showBackgroundVariant()
{
    m_fit->setVisible(true);
    m_renderOptions->setVisible(false);
    setProjectionType(MatPlanar);
    setNormalType(MatEntNorm);
    setOptionsEnabled(false);
}

void MaterialMappingPage::showEntityVariant(bool light)
{
    m_renderOptions->setVisible(!light);
    m_fit->setVisible(false);
    setOptionsEnabled(true);
    m_autoCenter->setEnabled(true);
    updateCenterControls();
}

} // namespace vantorel
