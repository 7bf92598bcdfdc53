/*
 * Creates the About box's widgets in the constructor, fills in the fixed texts on loading and
 * keeps the texts that depend on the product in showProduct. Loading ends with the full product's
 * wording, so a call for the reduced product counts only when it comes after onLoad. The box has
 * no size of its own: Qt layouts derive it from the contents.
 */
#include "pickers/AboutForm.h"

#include "frame/dialogs/Controls.h"
#include "pickers/About.h"
#include "pickers/ProductInfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace vantorel {

namespace {

// The leading space is part of the suffix, so it can be appended directly to a title or number.
const QString Light = QStringLiteral(" Light");
constexpr int LogoSize = 64;

// The logo: a lit sphere on its shadow, what the renderer makes.
QPixmap logo(qreal ratio)
{
    // The pixmap has LogoSize times ratio device pixels a side, 128 at ratio 2. With the ratio set
    // on it, the painter still works in 64 x 64 logical units, so the coordinates below hold for
    // every screen.
    QPixmap picture(QSize(LogoSize, LogoSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted first because the ball, reaching down to y = 54, must cover the top of the shadow,
    // which starts at y = 48. The radius of 26 is half the ellipse's width, so the shadow fades
    // out just at its left and right ends.
    QRadialGradient shadow(QPointF(34, 56), 26);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(8, 48, 52, 14));
    // The focal point lies up and left of the gradient's centre, which puts the highlight there
    // and the darkest tone at the lower right.
    QRadialGradient ball(QPointF(24, 20), 40, QPointF(20, 16));
    ball.setColorAt(0, QColor(255, 244, 214));
    ball.setColorAt(0.35, QColor(222, 128, 40));
    ball.setColorAt(1, QColor(92, 34, 8));
    painter.setBrush(ball);
    painter.drawEllipse(QRectF(6, 2, 52, 52));
    return picture;
}

QFrame *separator(QWidget *form, const QString &name)
{
    auto *line = Controls::make<QFrame>(form, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *label(QWidget *form, const QString &name)
{
    auto *made = Controls::make<QLabel>(form, name);
    // QLabel would otherwise guess the format and could render a text that looks like markup as
    // rich text.
    made->setTextFormat(Qt::PlainText);
    return made;
}

} // namespace

AboutForm::AboutForm(About &dialog)
    : DialogForm(FormName), m_dialog(dialog), m_title(label(this, QStringLiteral("lblTitle"))),
      m_version(label(this, QStringLiteral("lblVersion"))),
      m_description(label(this, QStringLiteral("lblDescription"))),
      m_disclaimer(label(this, QStringLiteral("lblDisclaimer")))
{
    auto *picture = label(this, QStringLiteral("Picture1"));
    picture->setPixmap(logo(devicePixelRatioF()));
    picture->setFixedSize(LogoSize, LogoSize);

    Controls::setFontStyle(m_title, {.scale = 1.5, .bold = true});
    m_disclaimer->setWordWrap(true);
    auto *ok = Controls::make<QPushButton>(this, QStringLiteral("cmdOK"), Sid::OK);
    setDefaultButton(ok);
    setCancelButton(ok);
    connect(ok, &QPushButton::clicked, this, [this] { m_dialog.unload(); });

    auto *heading = new QVBoxLayout;
    heading->addWidget(m_title);
    heading->addWidget(m_version);
    heading->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(heading, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(separator(this, QStringLiteral("Line1")));
    layout->addWidget(m_description);
    layout->addWidget(separator(this, QStringLiteral("Line2")));
    layout->addWidget(m_disclaimer);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label has no natural width. Fixing it lets the layout work out the height of
    // the notice and, with it, the size of the box.
    m_disclaimer->setFixedWidth(440);
}

void AboutForm::onLoad()
{
    m_description->setText(ProductInfo::descriptionLines().join(QLatin1Char('\n')));
    m_disclaimer->setText(ProductInfo::legalNotice());
    showProduct(false);
}

void AboutForm::showProduct(bool light)
{
    // The texts are put together anew from ProductInfo on each call, so switching back and forth
    // never piles up suffixes.
    const QString suffix = light ? Light : QString();
    setWindowTitle(QStringLiteral("About ") + ProductInfo::title() + suffix);
    m_title->setText(ProductInfo::title() + suffix);
    m_version->setText(QStringLiteral("Version ") + ProductInfo::versionNumber() + suffix);
}

} // namespace vantorel
