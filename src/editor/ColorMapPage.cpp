#include "editor/ColorMapPage.h"

#include "frame/dialogs/Controls.h"
#include "controls/ColorButton.h"
#include "editor/ColorMapSlider.h"

#include <QLabel>

#include <initializer_list>

namespace vantorel {

namespace {

QLabel *label(QWidget *parent, const char *name, Sid id)
{
    auto *l = Controls::make<QLabel>(parent, QString::fromLatin1(name), id);
    l->setWordWrap(true);
    return l;
}

// Where the strip stands in the page (pixels), and the width of the column
// of row titles at its left.
constexpr int Margin = 8;
constexpr int TitleWidth = 84;
constexpr int SliderTop = 24;
// Rows of the strip the titles stand beside: the strip itself and the
// color buttons.
constexpr int StripRow = 24;
constexpr int ButtonRow = 150;

} // namespace

ColorMapPage::ColorMapPage(QWidget *parent)
    : KavoFrame(parent)
    , m_slider(Controls::named(new ColorMapSlider(this), QStringLiteral("ColorMapSlider")))
    , m_valueRange(label(this, "ColormapLabel1", Sid::ValueRange))
    , m_colors(label(this, "ColormapLabel2", Sid::Colors))
    , m_help(label(this, "ColormapHelp", Sid::DragBarsHint))
    , m_disabled(label(this, "ColormapDisabledMessage", Sid::NoColormapNeededForThisPattern))
{
    Controls::setTag(this, Sid::ColorMap);
    // The titles are laid out only when the page first shows, after the
    // labels have found their inputs by where they stand: they are told.
    m_valueRange->setBuddy(m_slider);
    m_colors->setBuddy(m_slider->colorButton(0));
    m_disabled->setAlignment(Qt::AlignCenter);
    setColorMapOn(false);
}

void ColorMapPage::setColorMapOn(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_slider, m_valueRange, m_colors, m_help})
        w->setVisible(on);
    m_disabled->setVisible(!on);
}

void ColorMapPage::resizeEvent(QResizeEvent *event)
{
    KavoFrame::resizeEvent(event);
    const int sliderLeft = Margin + TitleWidth;
    const int sliderHeight = m_slider->sizeHint().height();
    m_slider->setGeometry(sliderLeft, SliderTop, width() - sliderLeft - Margin, sliderHeight);
    m_valueRange->setGeometry(Margin, SliderTop + StripRow, TitleWidth, 40);
    m_colors->setGeometry(Margin, SliderTop + ButtonRow, TitleWidth, 40);
    const int helpTop = SliderTop + sliderHeight + 12;
    m_help->setGeometry(Margin, helpTop, width() - 2 * Margin, 40);
    m_disabled->setGeometry(Margin, Margin, width() - 2 * Margin, height() - 2 * Margin);
}

} // namespace vantorel
