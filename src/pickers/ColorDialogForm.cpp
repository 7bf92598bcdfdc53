#include "pickers/ColorDialogForm.h"

#include "controls/ColorButton.h"
#include "controls/KavoFrame.h"
#include "frame/Arithmetic.h"
#include "frame/ColorValue.h"
#include "frame/Help.h"
#include "frame/NumberText.h"
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "pickers/ColorDialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace vantorel {

namespace {

const QString SwatchName = QStringLiteral("ColorBtn");
const char *const IndexProperty = "swatchIndex";

// Layout in twips, relative to the client area or to the group.
constexpr double ClientWidth = 7815, ClientHeight = 6090;
constexpr TwipsRect StandardGroup{300, 405, 7215, 615};
constexpr TwipsRect GrayGroup{300, 1065, 4155, 630};
constexpr TwipsRect PaletteGroup{300, 1785, 7185, 3030};
constexpr TwipsRect IndexLabel{1695, 5160, 1155, 240};
constexpr TwipsRect Preview{2925, 5085, 1095, 330};
constexpr TwipsRect Number{4140, 5085, 480, 330};
constexpr TwipsRect HelpButton{195, 5550, 1125, 345};
constexpr TwipsRect DoneButton{6480, 5550, 1125, 345};

// Standard colors 1 to 9 in one row.
constexpr std::array<double, 9> StandardLefts{120, 905, 1690, 2475, 3260, 4045, 4830, 5615, 6405};
constexpr double StandardTop = 240, StandardWidth = 750, StandardHeight = 330;
// Gray shades 250 to 255 in one row.
constexpr int FirstGray = 250, GrayCount = 6;
constexpr double GrayTop = 225, GrayFirstLeft = 120, GrayStep = 660, GrayWidth = 615, GrayHeight = 330;
// The full palette, 10 to 249: 24 columns of ten.
constexpr int FirstPaletteIndex = 10;
constexpr std::array<double, 10> PaletteRowTops{240, 510, 780, 1050, 1320, 1590, 1860, 2130, 2415, 2685};
constexpr std::array<double, 24> PaletteColumnLefts{90,   390,  675,  975,  1260, 1560, 1845, 2145,
                                                    2430, 2730, 3015, 3315, 3600, 3900, 4185, 4485,
                                                    4785, 5070, 5370, 5655, 5955, 6240, 6540, 6840};
constexpr double PaletteSwatchSize = 255;

// The index in row r of palette column c: from the top the odd offsets 9, 7,
// 5, 3, 1, then the even ones 0, 2, 4, 6, 8.
constexpr int paletteIndex(int column, int row)
{
    const int offset = row < 5 ? 9 - 2 * row : 2 * (row - 5);
    return FirstPaletteIndex + 10 * column + offset;
}
static_assert(paletteIndex(0, 0) == 19 && paletteIndex(23, 0) == 249);
static_assert(paletteIndex(0, 5) == 10 && paletteIndex(23, 5) == 240 && paletteIndex(23, 9) == 248);

} // namespace

ColorDialogForm::ColorDialogForm(ColorDialog &dialog) : DialogForm(FormName), m_dialog(dialog)
{
    Controls::setTag(this, Sid::SelectColor);
    setFixedSize(Twips::sizeToPixels(ClientWidth, ClientHeight));
    buildSwatches();

    m_indexLabel = Controls::make<QLabel>(this, QStringLiteral("Label1"), Sid::ColorAndIndex, IndexLabel);
    m_indexLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_preview = Controls::make<ColorButton>(this, QStringLiteral("ColorPreview"), std::nullopt, Preview);
    setDefaultButton(m_preview);
    m_number = Controls::make<QLineEdit>(this, QStringLiteral("NumberPreview"), std::nullopt, Number);
    auto *help = Controls::make<QPushButton>(this, QStringLiteral("HelpButton"), Sid::Help, HelpButton);
    auto *done = Controls::make<QPushButton>(this, QStringLiteral("CancelButton"), Sid::Done, DoneButton);
    setCancelButton(done);
    // The caption names the index box, where the user types, and the
    // preview that takes what is typed.
    m_indexLabel->setBuddy(m_number);
    setInitialFocus(m_number);

    connect(m_preview, &QPushButton::clicked, this, &ColorDialogForm::chooseTypedIndex);
    connect(done, &QPushButton::clicked, this, [this] { finish(-1); });
    connect(help, &QPushButton::clicked, this,
            [this] { showHelp(m_dialog.helpFile(), QStringLiteral("materials.htm")); });
}

void ColorDialogForm::buildSwatches()
{
    KavoFrame *standard = Controls::make<KavoFrame>(this, QStringLiteral("Frame1"), Sid::StandardColors, StandardGroup);
    for (int i = 0; i < static_cast<int>(StandardLefts.size()); ++i)
        swatch(standard, FirstIndex + i, StandardLefts[static_cast<std::size_t>(i)], StandardTop, StandardWidth,
               StandardHeight);

    KavoFrame *grays = Controls::make<KavoFrame>(this, QStringLiteral("Frame2"), Sid::GrayShades, GrayGroup);
    for (int k = 0; k < GrayCount; ++k)
        swatch(grays, FirstGray + k, GrayFirstLeft + GrayStep * k, GrayTop, GrayWidth, GrayHeight);

    KavoFrame *palette = Controls::make<KavoFrame>(this, QStringLiteral("Frame3"), Sid::FullColorPalette, PaletteGroup);
    for (int column = 0; column < static_cast<int>(PaletteColumnLefts.size()); ++column)
        for (int row = 0; row < static_cast<int>(PaletteRowTops.size()); ++row)
            swatch(palette, paletteIndex(column, row), PaletteColumnLefts[static_cast<std::size_t>(column)],
                   PaletteRowTops[static_cast<std::size_t>(row)], PaletteSwatchSize, PaletteSwatchSize);
}

ColorButton *ColorDialogForm::swatch(QWidget *group, int index, double left, double top, double width, double height)
{
    auto *button = Controls::make<ColorButton>(group, Controls::arrayName(SwatchName, index), std::nullopt,
                                               {left, top, width, height});
    // Until the host sets the table, swatch i shows the gray RGB(i, i, i).
    button->setBackColor(ColorValue::rgb(index, index, index));
    button->setProperty(IndexProperty, index);
    button->setMouseTracking(true);
    // A screen reader says the index, and the host's description once set.
    button->setAccessibleName(QString::number(index));
    // The arrow keys move between the swatches of a group; the one with the
    // focus shows in the preview, and Space or Enter chooses it.
    auto *arrows = group->findChild<QButtonGroup *>();
    if (!arrows) {
        arrows = new QButtonGroup(group);
        arrows->setExclusive(false);
    }
    arrows->addButton(button);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, index] { finish(index); });
    m_swatches[static_cast<std::size_t>(index)] = button;
    return button;
}

bool ColorDialogForm::eventFilter(QObject *watched, QEvent *event)
{
    // Pointer events still queued when a run has ended must not overwrite
    // the index it chose. Only the swatches are watched, each with its index.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::FocusIn)
        && isVisible()) {
        bool ok = false;
        const int index = watched->property(IndexProperty).toInt(&ok);
        if (ok && index >= FirstIndex && index <= LastIndex)
            pointAt(index);
    }
    return DialogForm::eventFilter(watched, event);
}

void ColorDialogForm::pointAt(int index)
{
    if (index == m_dialog.chosenIndex)
        return;
    m_dialog.chosenIndex = index;
    const ColorButton &swatch = *m_swatches[static_cast<std::size_t>(index)];
    m_preview->setBackColor(swatch.BackColor());
    m_preview->setToolTip(swatch.toolTip());
    m_number->setText(QString::number(index));
}

void ColorDialogForm::chooseTypedIndex()
{
    // Compared as a double: a huge number typed must not overflow here.
    const double typed = roundHalfEven(parseNumber(m_number->text(), -1));
    if (typed < FirstIndex || typed > LastIndex) {
        m_number->clear();
        m_dialog.chosenIndex = -1;
        return;
    }
    finish(static_cast<int32_t>(typed));
}

void ColorDialogForm::finish(int32_t index)
{
    m_dialog.chosenIndex = index;
    hide();
}

void ColorDialogForm::onLoad()
{
    m_preview->setAccessibleName(m_indexLabel->text());

    // The caption ends beside the preview; a font wider than the one the
    // layout was made for makes it grow to the left rather than be cut.
    const QRect at = m_indexLabel->geometry();
    const int width = std::max(at.width(), m_indexLabel->sizeHint().width());
    m_indexLabel->setGeometry(at.right() + 1 - width, at.top(), width, at.height());
}

void ColorDialogForm::onTitleBarClose() { m_dialog.chosenIndex = -1; }

void ColorDialogForm::setColor(int32_t idx, int32_t col, const QString &desc)
{
    auto &swatch = Controls::element<ColorButton>(this, SwatchName, idx);
    swatch.setBackColor(col);
    swatch.setText(QString());
    swatch.setToolTip(desc);
    swatch.setAccessibleName(desc.isEmpty() ? QString::number(idx) : QString::number(idx) + QLatin1Char(' ') + desc);
}

} // namespace vantorel
