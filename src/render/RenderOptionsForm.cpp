#include "render/RenderOptionsForm.h"

#include "controls/AzimuthControl.h"
#include "controls/KavoFrame.h"
#include "frame/ComponentFolder.h"
#include "frame/Help.h"
#include "frame/LastImageDirectory.h"
#include "frame/Twips.h"
#include "frame/NumberText.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/FormLabelInFrame.h"
#include "frame/dialogs/NumberBoxes.h"
#include "frame/dialogs/PagedFrames.h"
#include "frame/strings/Strings.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "pickers/About.h"
#include "render/RenderOptionsDialog.h"
#include "render/TimeZones.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <algorithm>

namespace vantorel {

namespace {

// Twips. The inner area of the dialog, the tab strip with the shown page
// on its body, and the button row below.
constexpr double InnerWidth = 5640, InnerHeight = 4425;
constexpr TwipsRect StripPlace{120, 120, 5400, 3630};
constexpr TwipsRect PagePlace{240, 480, 5160, 3150};

// The pages in tab order: caption and help topic.
struct PageRow {
    Sid caption;
    const char *topic;
};
const PageRow Pages[] = {{Sid::Rendering, "rendering.htm"},
                         {Sid::Shadows, "shadows.htm"},
                         {Sid::Floor, "floor.htm"},
                         {Sid::Site, "sitesettings.htm"},
                         {Sid::RenderToFile, "rendertofile.htm"}};

// The buttons below the pages, left to right.
constexpr double ButtonTop = 3900, ButtonWidth = 1215, ButtonHeight = 375;
constexpr TwipsRect buttonPlace(double left) { return {left, ButtonTop, ButtonWidth, ButtonHeight}; }

// The sliders' positions run from 0 to 100, a tick every ten.
constexpr int SliderTicks = 10;

const char *const LightSampleEntries[] = {"0", "4", "9", "16", "25", "36", "49", "64", "81", "100"};

// A horizontal slider from 0 to 100 with its steps and first position.
QSlider *slider(QWidget *group, const QString &name, const TwipsRect &place, int smallStep, int largeStep, int initial)
{
    auto *made = Controls::make<QSlider>(group, name, place);
    made->setOrientation(Qt::Horizontal);
    made->setRange(0, 100);
    made->setSingleStep(smallStep);
    made->setPageStep(largeStep);
    made->setTickInterval(SliderTicks);
    made->setTickPosition(QSlider::TicksBelow);
    made->setValue(initial);
    return made;
}

// A label whose text is not translated: the ends of a slider's scale.
QLabel *scaleLabel(QWidget *group, const QString &name, const TwipsRect &place, const char *text,
                   Qt::Alignment alignment = {})
{
    auto *made = Controls::make<QLabel>(group, name, place);
    made->setText(QString::fromLatin1(text));
    if (alignment)
        made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
}

} // namespace

RenderOptionsForm::RenderOptionsForm(RenderOptionsDialog &dialog) : DialogForm(FormName), m_dialog(dialog)
{
    Controls::setTag(this, Sid::RenderSettings);
    // The inner area is fixed, whatever the frame and title bar add.
    setFixedSize(Twips::sizeToPixels(InnerWidth, InnerHeight));
    build();
    connectHandlers();
}

// The controls' places are twips in their page or group, as the render
// settings have always been laid out.
void RenderOptionsForm::build()
{
    m_pages = new PagedFrames(*this, {.stripName = QStringLiteral("SettingsTabs"),
                                      .framesName = QStringLiteral("SettingsFrame"),
                                      .strip = StripPlace,
                                      .page = PagePlace,
                                      .hiddenStripTopic = QStringLiteral("settings.htm")});
    // Five captions share the strip's width: a narrower padding than the
    // style's lets all of them show, in the longer languages too.
    m_pages->strip().setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 6px; }"));
    for (const PageRow &row : Pages)
        m_pages->addPage(Controls::make<KavoFrame>(this, QString(), row.caption), QString::fromLatin1(row.topic));

    buildRenderingPage(m_pages->page(RenderingPage));
    buildShadowsPage(m_pages->page(ShadowsPage));
    buildFloorPage(m_pages->page(FloorPage));
    buildSitePage(m_pages->page(SitePage));
    buildRenderToFilePage(m_pages->page(RenderToFilePage));

    auto *ok = Controls::make<QPushButton>(this, "OKButton", Sid::OK, buttonPlace(120));
    auto *cancel = Controls::make<QPushButton>(this, "CancelButton", Sid::Cancel, buttonPlace(1515));
    auto *help = Controls::make<QPushButton>(this, "HelpButton", Sid::Help, buttonPlace(2910));
    auto *about = Controls::make<QPushButton>(this, "AboutBtn", Sid::About, buttonPlace(4305));
    setCancelButton(cancel);
    setDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, [this] { end(CommandOK); });
    connect(cancel, &QPushButton::clicked, this, [this] { end(CommandCancel); });
    connect(help, &QPushButton::clicked, this, [this] { this->help(); });
    connect(about, &QPushButton::clicked, this, [this] { this->about(); });
}

void RenderOptionsForm::buildRenderingPage(QWidget &page)
{
    m_qualityGroup = Controls::make<KavoFrame>(&page, "RenderingQualityFrame", Sid::RenderingQuality, {0, 120, 2670, 675});
    m_renderingQuality = Controls::make<QComboBox>(m_qualityGroup, "RenderingQuality", {120, 270, 2430, 315});

    m_surfaceGroup = Controls::make<KavoFrame>(&page, "SurfSettingsFrame", Sid::SurfaceSettings, {0, 915, 2670, 870});
    m_enableSmoothing =
        Controls::make<QCheckBox>(m_surfaceGroup, "EnableSmoothing", Sid::SurfaceSmoothing, {120, 255, 2430, 285});
    m_doubleSided = Controls::make<QCheckBox>(m_surfaceGroup, "DoubleSided", Sid::DoubleSided, {120, 540, 2430, 285});

    m_aaGroup = Controls::make<KavoFrame>(&page, "AAFrame", Sid::Antialiasing, {2760, 120, 2400, 1665});
    m_enableAA = Controls::make<QCheckBox>(m_aaGroup, "EnableAA", Sid::Enable, {90, 255, 2250, 285});
    // The form's own Label1, standing in its group: the groups' caption
    // labels are called Label1 too, and a search by name from the form must
    // find this one.
    liftToForm(Controls::make<QLabel>(m_aaGroup, "Label1", Sid::NumberOfSamples, {90, 645, 2280, 255}), this);
    m_aaSamples = Controls::make<QLineEdit>(m_aaGroup, "AASamples", {90, 930, 720, 300});
    watchNumberBox(*m_aaSamples, 0);
    m_aaSamples->setEnabled(false);

    auto *image = Controls::make<KavoFrame>(&page, "Frame3", Sid::RenderedImageControl, {0, 1905, 5160, 1200});
    auto *redisplay =
        Controls::make<QPushButton>(image, "RedisplayImage", Sid::RedisplayLastImage, {120, 270, 3240, 375});
    auto *save = Controls::make<QPushButton>(image, "SaveImage", Sid::SaveLastImage, {120, 705, 3240, 375});
    connect(redisplay, &QPushButton::clicked, this, [this] {
        end(CommandRedisplay);
        QApplication::processEvents();
    });
    connect(save, &QPushButton::clicked, this, [this] { saveLastImage(); });
}

void RenderOptionsForm::buildShadowsPage(QWidget &page)
{
    auto *area = Controls::make<KavoFrame>(&page, "Frame1", Sid::AreaLightsSoftShadows, {0, 120, 5160, 795});
    Controls::make<QLabel>(area, "Label10", Sid::NumberOfShadowSamplesPerLight, {120, 345, 3600, 255});
    m_lightSamples = Controls::make<QComboBox>(area, "LightSamples", {3840, 300, 1200, 315});

    auto *depth = Controls::make<KavoFrame>(&page, "Frame5", Sid::ShadowDepth, {0, 1035, 5160, 795});
    Controls::make<QLabel>(depth, "Label2", Sid::MaximumNumberOfRayReflections, {120, 345, 3600, 255});
    m_rayDepth = Controls::make<QLineEdit>(depth, "RayDepth", {3840, 300, 1200, 300});
    watchNumberBox(*m_rayDepth, 1);

    auto *testing = Controls::make<KavoFrame>(&page, "ASTFrame", Sid::AdaptiveShadowTesting, {0, 1950, 5160, 1140});
    m_shadowTestingThreshold = slider(testing, "ShadowTestingThreshold", {120, 285, 4920, 450}, 1, 5, 0);
    scaleLabel(testing, "Label3", {120, 765, 1200, 255}, "0");
    scaleLabel(testing, "Label4", {3840, 765, 1200, 255}, "1", Qt::AlignRight);
}

void RenderOptionsForm::buildFloorPage(QWidget &page)
{
    auto *options = Controls::make<KavoFrame>(&page, "Frame7", Sid::FloorOptions, {0, 120, 5160, 795});
    m_showFloor = Controls::make<QCheckBox>(options, "ShowFloor", Sid::EnableFloor, {120, 345, 2160, 285});
    auto *editFloor =
        Controls::make<QPushButton>(options, "EditFloorBtn", Sid::EditFloorMaterial, {2400, 285, 2640, 375});
    connect(editFloor, &QPushButton::clicked, this, [this] { this->editFloor(); });

    auto *size = Controls::make<KavoFrame>(&page, "Frame6", Sid::FloorSize, {0, 1035, 5160, 1140});
    m_floorSize = slider(size, "FloorSize", {120, 285, 4920, 450}, 5, 10, 20);
    Controls::make<QLabel>(size, "Label5", Sid::Minimum, {120, 765, 2400, 255});
    Controls::make<QLabel>(size, "Label6", Sid::Maximum, {2640, 765, 2400, 255})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void RenderOptionsForm::buildSitePage(QWidget &page)
{
    auto *location = Controls::make<KavoFrame>(&page, "Frame4", Sid::SiteLocation, {0, 120, 3120, 2970});
    Controls::make<QLabel>(location, "Label13", Sid::NearestMajorCity, {120, 285, 2880, 255});
    m_cityList = Controls::make<QComboBox>(location, "CityList", {120, 555, 2880, 315});
    Controls::make<QLabel>(location, "Label11", Sid::Latitude, {120, 1035, 1380, 255});
    m_latitudeEntry = Controls::make<QLineEdit>(location, "LatitudeEntry", {120, 1305, 1380, 300});
    Controls::make<QLabel>(location, "Label12", Sid::Longitude, {1620, 1035, 1380, 255});
    m_longitudeEntry = Controls::make<QLineEdit>(location, "LongitudeEntry", {1620, 1305, 1380, 300});
    for (QLineEdit *coordinate : {m_latitudeEntry, m_longitudeEntry})
        watchNumberBox(*coordinate, 0, RenderOptionsDialog::CoordinatePlaces);
    Controls::make<QLabel>(location, "Label14", Sid::TimeZone, {120, 1770, 2880, 255});
    m_timeZone = Controls::make<QComboBox>(location, "TimeZone", {120, 2040, 2880, 315});

    auto *orientation = Controls::make<KavoFrame>(&page, "Frame2", Sid::SiteOrientation, {3240, 120, 1920, 2970});
    m_orientation = Controls::make<AzimuthControl>(orientation, "orientation", Sid::North, {120, 285, 1680, 2565});
    // Its stored settings; no caption of its own: translateForm gives it
    // "North".
    m_orientation->readProperties({{QStringLiteral("Value"), 0},
                                   {QStringLiteral("PointerColor"), 0x00FF0000}, // blue
                                   {QStringLiteral("PointerWidth"), 4},
                                   {QStringLiteral("Caption"), QString()},
                                   {QStringLiteral("FormatString"), QStringLiteral("##0.00")}});
}

void RenderOptionsForm::buildRenderToFilePage(QWidget &page)
{
    Controls::make<QLabel>(&page, "Label9", Sid::ImageDimensions, {0, 240, 5160, 255});
    Controls::make<QLabel>(&page, "Label7", Sid::Width, {240, 675, 1440, 255});
    m_imageWidth = Controls::make<QLineEdit>(&page, "ImageWidth", {1800, 630, 1200, 300});
    Controls::make<QLabel>(&page, "Label8", Sid::Height, {240, 1095, 1440, 255});
    m_imageHeight = Controls::make<QLineEdit>(&page, "ImageHeight", {1800, 1050, 1200, 300});
    auto *render = Controls::make<QPushButton>(&page, "RenderBtn", Sid::Render, {240, 1620, 1560, 375});
    connect(render, &QPushButton::clicked, this, [this] { renderToFile(); });
}

void RenderOptionsForm::connectHandlers()
{
    connect(m_enableAA, &QCheckBox::stateChanged, this, [this] { enableAAChanged(); });
    connect(m_cityList, &QComboBox::currentIndexChanged, this, [this] { cityPicked(); });
    connect(m_latitudeEntry, &QLineEdit::textChanged, this, [this] { coordinateTyped(); });
    connect(m_longitudeEntry, &QLineEdit::textChanged, this, [this] { coordinateTyped(); });
}

void RenderOptionsForm::onLoad()
{
    // A check box takes a click on its box and caption only; one no wider
    // than its caption takes it anywhere.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->resize(std::min(box->width(), box->sizeHint().width()), box->height());

    m_renderingQuality->clear();
    m_renderingQuality->addItems(qualityLabels());
    m_renderingQuality->setCurrentIndex(3);

    m_lightSamples->clear();
    for (const char *entry : LightSampleEntries)
        m_lightSamples->addItem(QString::fromLatin1(entry));
    m_lightSamples->setCurrentIndex(1);

    m_cities.clear();
    m_cities.load(componentPath(QString(), QStringLiteral("Cities.txt")));
    m_updating = true;
    m_cityList->clear();
    for (const auto &city : m_cities.items())
        m_cityList->addItem(city->name());
    m_cityList->setCurrentIndex(-1);
    m_updating = false;

    fillTimeZones(*m_timeZone);
    m_timeZone->setCurrentIndex(-1);

    showPages(RenderingPage);
    m_imageWidth->setText(QStringLiteral("1024"));
    m_imageHeight->setText(QStringLiteral("1024"));
}

void RenderOptionsForm::onTitleBarClose()
{
    // A close by the title bar is a Cancel: a host must not act on the
    // command of an earlier run.
    m_dialog.result = CommandCancel;
}

void RenderOptionsForm::showPages(int page)
{
    m_pages->setStripVisible(true);
    m_pages->selectPage(page);
}

void RenderOptionsForm::reduceToLightLayout()
{
    m_qualityGroup->hide();
    m_aaGroup->hide();
    m_surfaceGroup->move(m_qualityGroup->pos());
}

QStringList RenderOptionsForm::qualityLabels()
{
    const StringTable &s = strings();
    return {s.lowQuality, s.mediumQuality, s.highQuality, s.veryHighQuality};
}

void RenderOptionsForm::end(RenderingOptionsCommands command)
{
    m_dialog.result = command;
    hide();
}

void RenderOptionsForm::enableAAChanged()
{
    const bool on = m_enableAA->checkState() == Qt::Checked;
    m_aaSamples->setEnabled(on);
    m_aaSamples->setText(on ? QStringLiteral("2") : QString());
}

void RenderOptionsForm::cityPicked()
{
    if (m_updating)
        return;
    const int index = m_cityList->currentIndex();
    if (index < 0)
        return;
    m_updating = true;
    if (const std::shared_ptr<clsCity> city = m_cities.item(index + 1)) {
        m_longitudeEntry->setText(formatRounded(city->longitude(), 2));
        m_latitudeEntry->setText(formatRounded(city->latitude(), 2));
        // A zone the list does not hold (a city file may name any offset)
        // leaves the zone selected before; the coordinates are the city's.
        try {
            vantorel::setTimeZone(*m_timeZone, city->TimeZone());
        } catch (const AutomationError &) {
        }
    }
    m_updating = false;
}

void RenderOptionsForm::coordinateTyped()
{
    if (m_updating)
        return;
    m_updating = true;
    m_cityList->setCurrentIndex(-1);
    m_updating = false;
}

bool RenderOptionsForm::chooseImageFile()
{
    const QString file = chooseFileFromLastDirectory(FileChoice::Save, strings().renderedImageSaveFile,
                                                     strings().imageFiles + QLatin1String(ImageFilePatterns),
                                                     QStringLiteral("bmp"));
    if (file.isEmpty())
        return false;
    m_dialog.saveFile = file;
    return true;
}

void RenderOptionsForm::renderToFile()
{
    // The dialog hides first: the file dialog stands alone, and the run ends
    // when this handler returns.
    end(CommandRenderToFile);
    // Nothing may leave a handler; a file dialog that fails chose no file.
    bool chosen = false;
    try {
        chosen = chooseImageFile();
    } catch (...) {
    }
    if (!chosen)
        m_dialog.result = CommandCancel;
}

void RenderOptionsForm::saveLastImage()
{
    // The dialog stays open until a file is chosen; after a cancelled file
    // dialog the next button decides the command.
    m_dialog.result = CommandSaveImage;
    try {
        if (chooseImageFile()) {
            hide();
            return;
        }
    } catch (...) {
    }
    m_dialog.result = CommandCancel;
}

void RenderOptionsForm::help()
{
    showHelp(m_dialog.helpFile(), m_pages->helpTopic());
}

void RenderOptionsForm::about()
{
    if (m_dialog.lightMode)
        About::instance().ShowLight(this);
    else
        About::instance().ShowNormal(this);
}

void RenderOptionsForm::editFloor()
{
    // The floor's material is edited like any object's, in the material
    // assignment dialog, but it cannot be cleared: the floor always has one.
    // Its result is not needed here, the host reads the floor's material from
    // its own drawing.
    MaterialsPropertiesDialog::instance().ShowFloor(m_dialog.helpFile(), this);
}

} // namespace vantorel
