/*
 * Draws the etched box by hand in paintEvent and leaves the caption text to a child label that
 * sits in a gap of the top edge. The label is also the store of the caption, so its text and size
 * decide where the edge runs and where the gap ends. Both setters follow the same path: they
 * change the state, reconsider whether the label shows, ask for a repaint and mark the settings as
 * changed.
 */
#include "controls/KavoFrame.h"

#include "controls/EtchedLines.h"
#include "frame/Arithmetic.h"
#include "frame/ColorValue.h"
#include "frame/Twips.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

#include <algorithm>

namespace vantorel {

namespace {

constexpr double CaptionLeft = 150; // twips
constexpr double CaptionHeight = 195;

} // namespace

KavoFrame::KavoFrame(QWidget *parent) : QWidget(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->move(Twips::toPixelsX(CaptionLeft), 0);
    m_label->resize(0, Twips::toPixelsY(CaptionHeight));
    m_label->hide();
}

void KavoFrame::setBorderStyle(int value)
{
    m_borderStyle = value;
    showCaptionWhenDrawn();
    update();
    markSettingChanged();
}

QString KavoFrame::Caption() const { return m_label->text(); }

void KavoFrame::setCaption(const QString &value)
{
    m_label->setText(value);
    // The label sizes itself to its text, as wide as the caption needs.
    m_label->resize(m_label->sizeHint().width(), Twips::toPixelsY(CaptionHeight));
    showCaptionWhenDrawn();
    update();
    markSettingChanged();
}

void KavoFrame::showCaptionWhenDrawn() { m_label->setVisible(m_borderStyle >= 1 && !m_label->text().isEmpty()); }

void KavoFrame::setInnerLayout(QLayout *layout)
{
    // The top margin of 16 pixels is the larger one because the caption and the top edge share
    // that space.
    layout->setContentsMargins(6, 16, 6, 4);
    layout->setSpacing(3);
    setLayout(layout);
}

QList<QWidget *> KavoFrame::Controls() const
{
    QList<QWidget *> controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The label is a direct child too, so the search finds it; it belongs to the frame and is
    // taken out.
    controls.removeOne(m_label);
    return controls;
}

void KavoFrame::readProperties(const PropertyBag &bag)
{
    // One unreadable setting does not keep the other from being read.
    const QVariant caption = bag.read(QStringLiteral("Caption"), QString());
    if (caption.canConvert<QString>())
        setCaption(caption.toString());
    // Text that is no number leaves ok false, and the border style stays as it was.
    bool ok = false;
    const int borderStyle = bag.read(QStringLiteral("BorderStyle"), 1).toInt(&ok);
    if (ok)
        setBorderStyle(borderStyle);
}

void KavoFrame::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Caption"), Caption());
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle);
}

void KavoFrame::paintEvent(QPaintEvent *)
{
    if (m_borderStyle < 1)
        return;
    QPainter painter(this);
    const EtchedLines lines(painter, ColorValue::toColor(ColorValue::system(ColorValue::ButtonShadow), palette()),
                            ColorValue::toColor(ColorValue::system(ColorValue::ButtonHighlight), palette()));

    // The top edge runs through the middle of the label: a height of 13 pixels gives 6.5, which
    // rounds to the even 6.
    const int y0 = static_cast<int>(roundHalfEven(m_label->height() / 2.0));
    // Two pixels less than the size leaves room for the highlight at W + 1 and H + 1: in a frame
    // 100 wide, W is 98 and the last line falls on column 99.
    const int W = static_cast<int>(roundHalfEven(width() - 2.0));
    const int H = static_cast<int>(roundHalfEven(height() - 2.0));

    if (!m_label->text().isEmpty()) {
        const int a = m_label->x() - 2;
        // The right part of the edge resumes 3 pixels after the label, but no further than W when
        // the caption is wider than the frame.
        const int b = std::min(W, static_cast<int>(roundHalfEven(m_label->x() + m_label->width() + 3.0)));
        lines.shadow(0, y0, a, y0);
        lines.highlight(1, y0 + 1, a, y0 + 1);
        lines.shadow(b, y0, W + 1, y0);
        lines.highlight(b, y0 + 1, W, y0 + 1);
    } else {
        lines.shadow(0, y0, W + 1, y0);
        lines.highlight(1, y0 + 1, W, y0 + 1);
    }
    lines.shadow(0, y0, 0, H + 1);
    lines.highlight(1, y0 + 1, 1, H);
    lines.shadow(0, H, W + 1, H);
    lines.highlight(0, H + 1, W + 2, H + 1);
    lines.shadow(W, y0, W, H + 1);
    lines.highlight(W + 1, y0, W + 1, H + 2);
}

} // namespace vantorel
