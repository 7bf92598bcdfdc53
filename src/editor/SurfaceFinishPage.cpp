/*
 * Presents six numeric values of a material as sliders with readouts, plus a metallic check box,
 * with the sliders driven by one table. showFinish copies a material into the controls and
 * storeFinish copies them back; in between, a moving slider refreshes its readout and emits
 * changed. A value outside a slider's range is held beside it in kept, and storeFinish prefers
 * that value to the position. m_showing tells the slider's slot that showFinish is making the
 * move, so that kept survives it.
 */
#include "editor/SurfaceFinishPage.h"

#include <vantorel/clsMaterial.h>

#include "frame/Arithmetic.h"
#include "frame/NumberText.h"
#include "frame/dialogs/Accessibility.h"
#include "frame/dialogs/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

// One slider of the page: its control names, its frame and range, and the
// record field it shows (scaled by 100 unless it is the exponent).
struct FinishSlider {
    const char *name;
    const char *frame;
    Sid caption;
    int maximum;
    int tickSpacing;
    int largeStep;
    double (clsMaterial::*get)() const;
    void (clsMaterial::*set)(double);
    // True for a share, where position 35 stands for 0.35; false for a value that is its own
    // position.
    bool percent;
};

// The index of an entry is also its index in m_rows and fixes its grid cell (i / 2, i % 2), so
// entry 3 sits in row 1, column 1. Another entry needs a larger m_rows, and a seventh would land
// in grid row 3, where the metallic box is.
const std::array<FinishSlider, 6> finishSliders{{
    {"Ambient", "Frame8", Sid::AmbientLight, 100, 10, 5, &clsMaterial::Ambient, &clsMaterial::setAmbient, true},
    {"Diffuse", "Frame9", Sid::DiffuseLight, 100, 10, 5, &clsMaterial::Diffuse, &clsMaterial::setDiffuse, true},
    {"Reflected", "Frame12", Sid::SpecularReflection, 100, 10, 5, &clsMaterial::Reflected, &clsMaterial::setReflected, true},
    {"PhongCoeff", "Frame11", Sid::LightReflection, 100, 10, 5, &clsMaterial::PhongCoeff, &clsMaterial::setPhongCoeff, true},
    {"PhongExp", "Frame10", Sid::LightReflectionSize, 500, 50, 25, &clsMaterial::PhongExp, &clsMaterial::setPhongExp, false},
    {"Transparency", "Frame13", Sid::Transparency, 100, 10, 5, &clsMaterial::Transparency, &clsMaterial::setTransparency, true},
}};

// What the readout of slider s says at position.
QString readoutAt(const FinishSlider &s, int position)
{
    return s.percent ? formatRounded(position * 0.01, 2) : formatRounded(position, 1);
}

} // namespace

SurfaceFinishPage::SurfaceFinishPage(QWidget *parent) : KavoFrame(parent)
{
    Controls::setTag(this, Sid::SurfaceFinish);

    auto *page = new QGridLayout;
    page->setContentsMargins(6, 8, 6, 6);
    page->setHorizontalSpacing(8);
    page->setVerticalSpacing(4);
    setLayout(page);
    for (std::size_t i = 0; i < finishSliders.size(); ++i) {
        // s refers into the constant table, which outlives the page, so the value-text lambda
        // below may hold it by reference.
        const FinishSlider &s = finishSliders[i];
        auto *frame = Controls::make<KavoFrame>(this, QString::fromLatin1(s.frame), s.caption);
        Row &row = m_rows[i];
        row.slider = Controls::named(new QSlider(Qt::Horizontal, frame), QString::fromLatin1(s.name));
        row.slider->setRange(0, s.maximum);
        row.slider->setSingleStep(1);
        row.slider->setPageStep(s.largeStep);
        row.slider->setTickInterval(s.tickSpacing);
        row.slider->setTickPosition(QSlider::TicksBelow);
        row.readout = Controls::named(new QLabel(frame), QString::fromLatin1(s.name) + QStringLiteral("Readout"));
        row.readout->setMinimumWidth(30);
        row.readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A screen reader says what the readout says.
        Accessibility::setValueText(row.slider, [&s](int position) { return readoutAt(s, position); });
        auto *layout = new QHBoxLayout;
        layout->addWidget(row.slider, 1);
        layout->addWidget(row.readout);
        frame->setInnerLayout(layout);
        page->addWidget(frame, static_cast<int>(i / 2), static_cast<int>(i % 2));
        // kept is dropped before changed goes out, so a listener that stores the page at once gets
        // the new position and not the old loaded value.
        connect(row.slider, &QSlider::valueChanged, this, [this, i] {
            if (!m_showing)
                m_rows[i].kept.reset();
            showReadout(i);
            Q_EMIT changed();
        });
        // A new slider already stands at 0 and has emitted nothing, so its first readout has to be
        // written here.
        showReadout(i);
    }
    m_metallic = Controls::make<QCheckBox>(this, QStringLiteral("Metallic"), Sid::MetallicFinish);
    connect(m_metallic, &QCheckBox::toggled, this, &SurfaceFinishPage::changed);
    page->addWidget(m_metallic, 3, 0, 1, 2);
    // The empty row below the metallic box takes the spare height, which keeps the frames together
    // at the top.
    page->setRowStretch(4, 1);
}

void SurfaceFinishPage::showReadout(std::size_t row)
{
    const int position = m_rows[row].slider->value();
    m_rows[row].readout->setText(readoutAt(finishSliders[row], position));
}

void SurfaceFinishPage::showFinish(const clsMaterial &material)
{
    m_metallic->setChecked(material.Metallic() >= 1);
    for (std::size_t i = 0; i < finishSliders.size(); ++i) {
        const FinishSlider &s = finishSliders[i];
        const double value = (material.*s.get)();
        // A share of 0.5 gives position 50; an exponent of 42.5 gives 42, the even neighbour.
        const double position = roundHalfEven(s.percent ? value * 100 : value);
        Row &row = m_rows[i];
        // A value the slider cannot show must not take the position the
        // previous material left there, nor be saved as the nearest one:
        // a value the user did not touch is saved as it was loaded.
        const bool shown = position >= row.slider->minimum() && position <= row.slider->maximum();
        // Written for both outcomes, so a value kept from the previous material is cleared when
        // the new one fits. A share of 1.5 gives position 150, past 100: 1.5 is kept and the
        // slider goes to 100. NaN fails both comparisons and is kept too.
        row.kept = shown ? std::nullopt : std::optional<double>(value);
        // std::clamp would hand NaN through, and converting NaN to int is undefined, so NaN takes
        // the minimum instead.
        const double nearest = std::isnan(position) ? row.slider->minimum()
                                                    : std::clamp<double>(position, row.slider->minimum(),
                                                                         row.slider->maximum());
        // setValue runs the slot before it returns, and without the flag the slot would drop the
        // value just kept. When the slider already stands at that position nothing is emitted, and
        // its readout is already right.
        m_showing = true;
        row.slider->setValue(static_cast<int>(nearest));
        m_showing = false;
    }
}

void SurfaceFinishPage::storeFinish(clsMaterial &material) const
{
    material.setMetallic(m_metallic->checkState() != Qt::Unchecked ? 1 : 0);
    for (std::size_t i = 0; i < finishSliders.size(); ++i) {
        const FinishSlider &s = finishSliders[i];
        const int position = m_rows[i].slider->value();
        (material.*s.set)(m_rows[i].kept.value_or(s.percent ? position * 0.01 : position));
    }
}

} // namespace vantorel
