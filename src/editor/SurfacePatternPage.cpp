/*
 * Lets the user pick a texture type and shows just the parameter controls that type uses. A new
 * text in the type list leads through layOutForShownType to apply, which shows or hides the
 * controls, records which color buttons are in use and emits layoutChosen for listeners outside
 * the page; changed follows. Edits in the text boxes and accepted colors emit changed as well. The
 * list must be filled with fillTypeList before setTexType can find an entry in it.
 */
#include "editor/SurfacePatternPage.h"

#include "controls/ColorButton.h"
#include "frame/ColorDlg.h"
#include "frame/LastImageDirectory.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/NumberBoxes.h"
#include "frame/dialogs/Visibility.h"
#include "frame/strings/Strings.h"
#include "materials/TextureTypes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace vantorel {

namespace {

// Creates a control that still takes up its room in the layout while hidden, so switching types
// does not shift its neighbours.
template <class T>
T *control(QWidget *parent, const QString &name, std::optional<Sid> caption = std::nullopt)
{
    T *c = Controls::make<T>(parent, name, caption);
    // The page keeps its shape whatever the type hides.
    keepPlaceWhenHidden({c});
    return c;
}

// fallback: the value the editor stores for a box that holds no number.
QLineEdit *numberBox(QWidget *parent, const QString &name, double fallback)
{
    QLineEdit *box = control<QLineEdit>(parent, name);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(20);
    watchNumberBox(*box, fallback);
    return box;
}

// Switches both states together, so a box hidden by the layout is not left enabled.
void showBox(QWidget *box, bool on)
{
    box->setVisible(on);
    box->setEnabled(on);
}

} // namespace

SurfacePatternPage::SurfacePatternPage(QWidget *parent) : KavoFrame(parent)
{
    Controls::setTag(this, Sid::SurfacePattern);
    // Must come before the connections: m_type is null until then, and findChildren would find no
    // boxes.
    build();
    connect(m_type, &QComboBox::currentTextChanged, this, [this] { layOutForShownType(); });
    // The search goes through nested frames too, so it reaches the image filename as well as the
    // number boxes. A box created after this point would not report its edits.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        connect(box, &QLineEdit::textChanged, this, &SurfacePatternPage::changed);
}

void SurfacePatternPage::build()
{
    auto *page = new QGridLayout;
    page->setContentsMargins(6, 8, 6, 6);
    page->setSpacing(6);
    setLayout(page);

    auto *typeFrame = control<KavoFrame>(this, QStringLiteral("Frame2"), Sid::PatternType);
    m_type = control<QComboBox>(typeFrame, QStringLiteral("TextureType"));
    typeFrame->setInnerLayout(new QVBoxLayout);
    typeFrame->layout()->addWidget(m_type);
    page->addWidget(typeFrame, 0, 0);

    m_colorFrame = control<KavoFrame>(this, QStringLiteral("ColorFrame"), Sid::PatternColors);
    auto *colors = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The control names count from 1 while m_color counts from 0; chooseColor and colorButton
        // take the number that starts at 1. The Center and TexScale boxes below are named from 0.
        m_color[i] = control<ColorButton>(m_colorFrame, Controls::arrayName(QStringLiteral("Color"), i + 1));
        m_color[i]->setMinimumSize(40, 24);
        connect(m_color[i], &QPushButton::clicked, this, [this, i] { chooseColor(i + 1); });
        colors->addWidget(m_color[i]);
    }
    m_colorFrame->setInnerLayout(colors);
    page->addWidget(m_colorFrame, 0, 1);

    m_filenameFrame = control<KavoFrame>(this, QStringLiteral("FilenameFrame"), Sid::ImageFilename);
    auto *file = new QHBoxLayout;
    m_filename = control<QLineEdit>(m_filenameFrame, QStringLiteral("Filename"));
    auto *browse = control<QPushButton>(m_filenameFrame, QStringLiteral("BrowseFilename"), Sid::Browse);
    connect(browse, &QPushButton::clicked, this, [this] { browseForImage(); });
    file->addWidget(m_filename, 1);
    file->addWidget(browse);
    m_filenameFrame->setInnerLayout(file);
    page->addWidget(m_filenameFrame, 1, 0, 1, 2);

    auto *parameters = control<KavoFrame>(this, QStringLiteral("Frame4"), Sid::PatternParameters);
    auto *grid = new QGridLayout;
    m_centerLabel = control<QLabel>(parameters, QStringLiteral("CenterLabel"), Sid::Center);
    m_scaleLabel = control<QLabel>(parameters, QStringLiteral("ScaleLabel"), Sid::Scale);
    grid->addWidget(m_centerLabel, 0, 0);
    grid->addWidget(m_scaleLabel, 1, 0);
    for (int i = 0; i < 3; ++i) {
        m_center[i] = numberBox(parameters, Controls::arrayName(QStringLiteral("Center"), i), 0);
        m_scale[i] = numberBox(parameters, Controls::arrayName(QStringLiteral("TexScale"), i), 1);
        grid->addWidget(m_center[i], 0, 1 + i);
        grid->addWidget(m_scale[i], 1, 1 + i);
    }
    struct NoiseRow {
        const char *label;
        Sid id;
        const char *box;
        double fallback;
    };
    // The order is shared with m_noise, whose accessors octaves, omega, lambda and turb use fixed
    // indexes, and with the noise array in apply. Reordering one alone would pair boxes with the
    // wrong parameter.
    const NoiseRow noiseRows[] = {{"OctavesLabel", Sid::NoiseOctaves, "Octaves", 1},
                                  {"OmegaLabel", Sid::FractalDimension, "Omega", 1},
                                  {"LambdaLabel", Sid::Lacunarity, "Lambda", 1},
                                  {"TurbLabel", Sid::Turbulence, "Turb", 0}};
    for (int i = 0; i < 4; ++i) {
        m_noise[i].label = control<QLabel>(parameters, QString::fromLatin1(noiseRows[i].label), noiseRows[i].id);
        m_noise[i].box = numberBox(parameters, QString::fromLatin1(noiseRows[i].box), noiseRows[i].fallback);
        // The label spans columns 0 and 1, which puts the box in column 2, under the middle one of
        // the three Center and TexScale boxes.
        grid->addWidget(m_noise[i].label, 2 + i, 0, 1, 2);
        grid->addWidget(m_noise[i].box, 2 + i, 2);
    }
    grid->setColumnStretch(0, 2);
    for (int c = 1; c <= 3; ++c)
        grid->setColumnStretch(c, 1);
    parameters->setInnerLayout(grid);
    page->addWidget(parameters, 2, 0, 1, 2);
    page->setRowStretch(3, 1);
}

// A combo box makes the first item added to it current by itself, so setCurrentIndex(0) may emit
// nothing. The direct call at the end lays the page out regardless of the signals sent before, so
// changed can go out more than once during one fill.
void SurfacePatternPage::fillTypeList(bool light, bool background)
{
    m_type->clear();
    for (const TextureType *type : offeredTextureTypes(light, background))
        m_type->addItem(strings().*type->entry);
    m_type->setCurrentIndex(0);
    layOutForShownType();
}

QString SurfacePatternPage::TexType() const
{
    // The name is looked up from the text on show, not remembered from the last setTexType call.
    const TextureType *type = textureTypeShownAs(m_type->currentText());
    return type ? QString::fromLatin1(type->name) : QString();
}

bool SurfacePatternPage::setTexType(const QString &name)
{
    const TextureType *type = textureTypeNamed(name);
    if (!type)
        return false;
    // A known type can still be absent here, because the list holds only the types offered for the
    // light and background flags last given to fillTypeList.
    const int index = m_type->findText(strings().*type->entry, Qt::MatchExactly);
    if (index < 0)
        return false;
    // If this changes the text shown, the page is laid out before the call returns. If the entry
    // was already current, no signal comes and the layout stays as it is.
    m_type->setCurrentIndex(index);
    return true;
}

void SurfacePatternPage::layOutForShownType()
{
    // A text that is no entry of ours leaves the pages as they are.
    if (const TextureType *type = textureTypeShownAs(m_type->currentText()))
        apply(type->layout);
    // Sent after apply, so a listener reads the page in its new layout, and sent even when the
    // text matched no type.
    Q_EMIT changed();
}

void SurfacePatternPage::apply(const PatternLayout &layout)
{
    m_centerLabel->setVisible(layout.centerBoxes > 0);
    m_scaleLabel->setVisible(layout.scaleBoxes > 0);
    for (int i = 0; i < 3; ++i) {
        // A count shows the leading boxes: with centerBoxes at 2, boxes 0 and 1 appear and box 2
        // is hidden. Hidden number boxes keep their text, so it is there again when a later type
        // shows them.
        showBox(m_center[i], i < layout.centerBoxes);
        showBox(m_scale[i], i < layout.scaleBoxes);
    }
    m_filenameFrame->setVisible(layout.imageFile);
    // Unlike the numbers, the filename is lost when a type without an image is chosen. Clearing a
    // filled box also emits changed, before the rest of the layout is done.
    if (!layout.imageFile)
        m_filename->clear();
    const bool noise[4] = {layout.octaves, layout.omega, layout.lambda, layout.turb};
    for (int i = 0; i < 4; ++i) {
        m_noise[i].label->setVisible(noise[i]);
        showBox(m_noise[i].box, noise[i]);
    }
    m_colorFrame->setVisible(layout.patternColors > 0);
    m_color[1]->setVisible(layout.patternColors > 1);
    m_colorFrame->setCaption(layout.patternColors > 1 ? strings().patternColors : strings().patternColor);
    // Set before layoutChosen is emitted, so a slot that asks firstColorInUse or secondColorInUse
    // gets the answer for the new type. One pattern color gives true and false, two give true
    // twice, none gives false twice.
    m_colorInUse = {layout.patternColors >= 1, layout.patternColors >= 2};
    Q_EMIT layoutChosen(layout);
}

void SurfacePatternPage::chooseColor(int index)
{
    int32_t color = colorButton(index).BackColor();
    // The dialog works on a local copy, and the button takes the color only on acceptance. Color
    // buttons are not among the boxes connected in the constructor, so changed is emitted by hand.
    if (ColorDlg().Show(color)) {
        colorButton(index).setBackColor(color);
        Q_EMIT changed();
    }
}

void SurfacePatternPage::browseForImage()
{
    const QString file = chooseFileFromLastDirectory(FileChoice::Open, strings().textureImageFile,
                                                     strings().imageFiles + QLatin1String(ImageFilePatterns),
                                                     QStringLiteral("bmp"));
    // An empty result leaves the present filename alone. A new name needs no emit here, since
    // textChanged already leads to changed.
    if (!file.isEmpty())
        m_filename->setText(file);
}

} // namespace vantorel
