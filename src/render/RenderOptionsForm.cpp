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
constexpr double ButtonTop = 3900, ButtonWidth = 1215, ButtonHeight = 375;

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

enum class Kind { Group, Label, Button, Check, Text, List, Slider, Dial };

// One control of the form: its kind, name and string ID, and where it
// stands (twips) in its page (1 to 5) or, when group is set, in that group.
struct ControlRow {
    int page;
    const char *group;
    Kind kind;
    const char *name;
    Sid id;
    TwipsRect rect;
    const char *text = nullptr; // a text that is not translated
    // A child of the form standing in its group: the groups' own caption
    // labels are called Label1 too, and the form's Label1 must be the one a
    // search by name from the form finds.
    bool onForm = false;
};

const ControlRow Rows[] = {
    // Rendering
    {1, nullptr, Kind::Group, "RenderingQualityFrame", Sid::RenderingQuality, {0, 120, 2670, 675}},
    {1, "RenderingQualityFrame", Kind::List, "RenderingQuality", Sid{}, {120, 270, 2430, 315}},
    {1, nullptr, Kind::Group, "SurfSettingsFrame", Sid::SurfaceSettings, {0, 915, 2670, 870}},
    {1, "SurfSettingsFrame", Kind::Check, "EnableSmoothing", Sid::SurfaceSmoothing, {120, 255, 2430, 285}},
    {1, "SurfSettingsFrame", Kind::Check, "DoubleSided", Sid::DoubleSided, {120, 540, 2430, 285}},
    {1, nullptr, Kind::Group, "AAFrame", Sid::Antialiasing, {2760, 120, 2400, 1665}},
    {1, "AAFrame", Kind::Check, "EnableAA", Sid::Enable, {90, 255, 2250, 285}},
    {1, "AAFrame", Kind::Label, "Label1", Sid::NumberOfSamples, {90, 645, 2280, 255}, nullptr, true},
    {1, "AAFrame", Kind::Text, "AASamples", Sid{}, {90, 930, 720, 300}},
    {1, nullptr, Kind::Group, "Frame3", Sid::RenderedImageControl, {0, 1905, 5160, 1200}},
    {1, "Frame3", Kind::Button, "RedisplayImage", Sid::RedisplayLastImage, {120, 270, 3240, 375}},
    {1, "Frame3", Kind::Button, "SaveImage", Sid::SaveLastImage, {120, 705, 3240, 375}},
    // Shadows
    {2, nullptr, Kind::Group, "Frame1", Sid::AreaLightsSoftShadows, {0, 120, 5160, 795}},
    {2, "Frame1", Kind::Label, "Label10", Sid::NumberOfShadowSamplesPerLight, {120, 345, 3600, 255}},
    {2, "Frame1", Kind::List, "LightSamples", Sid{}, {3840, 300, 1200, 315}},
    {2, nullptr, Kind::Group, "Frame5", Sid::ShadowDepth, {0, 1035, 5160, 795}},
    {2, "Frame5", Kind::Label, "Label2", Sid::MaximumNumberOfRayReflections, {120, 345, 3600, 255}},
    {2, "Frame5", Kind::Text, "RayDepth", Sid{}, {3840, 300, 1200, 300}},
    {2, nullptr, Kind::Group, "ASTFrame", Sid::AdaptiveShadowTesting, {0, 1950, 5160, 1140}},
    {2, "ASTFrame", Kind::Slider, "ShadowTestingThreshold", Sid{}, {120, 285, 4920, 450}},
    {2, "ASTFrame", Kind::Label, "Label3", Sid{}, {120, 765, 1200, 255}, "0"},
    {2, "ASTFrame", Kind::Label, "Label4", Sid{}, {3840, 765, 1200, 255}, "1"},
    // Floor
    {3, nullptr, Kind::Group, "Frame7", Sid::FloorOptions, {0, 120, 5160, 795}},
    {3, "Frame7", Kind::Check, "ShowFloor", Sid::EnableFloor, {120, 345, 2160, 285}},
    {3, "Frame7", Kind::Button, "EditFloorBtn", Sid::EditFloorMaterial, {2400, 285, 2640, 375}},
    {3, nullptr, Kind::Group, "Frame6", Sid::FloorSize, {0, 1035, 5160, 1140}},
    {3, "Frame6", Kind::Slider, "FloorSize", Sid{}, {120, 285, 4920, 450}},
    {3, "Frame6", Kind::Label, "Label5", Sid::Minimum, {120, 765, 2400, 255}},
    {3, "Frame6", Kind::Label, "Label6", Sid::Maximum, {2640, 765, 2400, 255}},
    // Site
    {4, nullptr, Kind::Group, "Frame4", Sid::SiteLocation, {0, 120, 3120, 2970}},
    {4, "Frame4", Kind::Label, "Label13", Sid::NearestMajorCity, {120, 285, 2880, 255}},
    {4, "Frame4", Kind::List, "CityList", Sid{}, {120, 555, 2880, 315}},
    {4, "Frame4", Kind::Label, "Label11", Sid::Latitude, {120, 1035, 1380, 255}},
    {4, "Frame4", Kind::Text, "LatitudeEntry", Sid{}, {120, 1305, 1380, 300}},
    {4, "Frame4", Kind::Label, "Label12", Sid::Longitude, {1620, 1035, 1380, 255}},
    {4, "Frame4", Kind::Text, "LongitudeEntry", Sid{}, {1620, 1305, 1380, 300}},
    {4, "Frame4", Kind::Label, "Label14", Sid::TimeZone, {120, 1770, 2880, 255}},
    {4, "Frame4", Kind::List, "TimeZone", Sid{}, {120, 2040, 2880, 315}},
    {4, nullptr, Kind::Group, "Frame2", Sid::SiteOrientation, {3240, 120, 1920, 2970}},
    {4, "Frame2", Kind::Dial, "orientation", Sid::North, {120, 285, 1680, 2565}},
    // Render to File
    {5, nullptr, Kind::Label, "Label9", Sid::ImageDimensions, {0, 240, 5160, 255}},
    {5, nullptr, Kind::Label, "Label7", Sid::Width, {240, 675, 1440, 255}},
    {5, nullptr, Kind::Text, "ImageWidth", Sid{}, {1800, 630, 1200, 300}},
    {5, nullptr, Kind::Label, "Label8", Sid::Height, {240, 1095, 1440, 255}},
    {5, nullptr, Kind::Text, "ImageHeight", Sid{}, {1800, 1050, 1200, 300}},
    {5, nullptr, Kind::Button, "RenderBtn", Sid::Render, {240, 1620, 1560, 375}},
};

// The buttons below the pages, left to right.
struct ButtonRow {
    const char *name;
    Sid id;
    double left;
};
const ButtonRow Buttons[] = {
    {"OKButton", Sid::OK, 120}, {"CancelButton", Sid::Cancel, 1515}, {"HelpButton", Sid::Help, 2910}, {"AboutBtn", Sid::About, 4305}};

// The sliders' steps and ticks; their positions run from 0 to 100.
struct SliderRow {
    const char *name;
    int smallStep;
    int largeStep;
    int initial;
};
const SliderRow Sliders[] = {{"ShadowTestingThreshold", 1, 5, 0}, {"FloorSize", 5, 10, 20}};
constexpr int SliderTicks = 10;

const char *const LightSampleEntries[] = {"0", "4", "9", "16", "25", "36", "49", "64", "81", "100"};

QWidget *makeControl(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::Group: return new KavoFrame(parent);
    case Kind::Label: return new QLabel(parent);
    case Kind::Button: return new QPushButton(parent);
    case Kind::Check: return new QCheckBox(parent);
    case Kind::Text: return new QLineEdit(parent);
    case Kind::List: return new QComboBox(parent);
    case Kind::Slider: return new QSlider(Qt::Horizontal, parent);
    case Kind::Dial: return new AzimuthControl(parent);
    }
    return nullptr;
}

template <class T>
T *child(const QWidget *form, const char *name)
{
    return &Controls::find<T>(form, QString::fromLatin1(name));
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
    for (const PageRow &row : Pages) {
        auto *frame = new KavoFrame(this);
        Controls::setTag(frame, row.caption);
        m_pages->addPage(frame, QString::fromLatin1(row.topic));
    }

    for (const ControlRow &row : Rows) {
        QWidget *parent = row.group ? child<QWidget>(this, row.group) : &m_pages->page(row.page);
        QWidget *control = Controls::named(makeControl(row.kind, parent), QString::fromLatin1(row.name));
        if (row.id != Sid{})
            Controls::setTag(control, row.id);
        if (row.text)
            static_cast<QLabel *>(control)->setText(QString::fromLatin1(row.text));
        Twips::place(control, row.rect);
        if (row.onForm)
            liftToForm(static_cast<QLabel *>(control), this);
    }
    for (const ButtonRow &row : Buttons) {
        auto *button = Controls::named(new QPushButton(this), QString::fromLatin1(row.name));
        Controls::setTag(button, row.id);
        Twips::place(button, {row.left, ButtonTop, ButtonWidth, ButtonHeight});
    }
    setCancelButton(child<QPushButton>(this, "CancelButton"));

    for (const SliderRow &row : Sliders) {
        QSlider *slider = child<QSlider>(this, row.name);
        slider->setRange(0, 100);
        slider->setSingleStep(row.smallStep);
        slider->setPageStep(row.largeStep);
        slider->setTickInterval(SliderTicks);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setValue(row.initial);
    }
    child<QLabel>(this, "Label4")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    child<QLabel>(this, "Label6")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_qualityGroup = child<KavoFrame>(this, "RenderingQualityFrame");
    m_aaGroup = child<KavoFrame>(this, "AAFrame");
    m_surfaceGroup = child<KavoFrame>(this, "SurfSettingsFrame");
    m_renderingQuality = child<QComboBox>(this, "RenderingQuality");
    m_enableAA = child<QCheckBox>(this, "EnableAA");
    m_aaSamples = child<QLineEdit>(this, "AASamples");
    m_enableSmoothing = child<QCheckBox>(this, "EnableSmoothing");
    m_doubleSided = child<QCheckBox>(this, "DoubleSided");
    m_lightSamples = child<QComboBox>(this, "LightSamples");
    m_rayDepth = child<QLineEdit>(this, "RayDepth");
    m_shadowTestingThreshold = child<QSlider>(this, "ShadowTestingThreshold");
    m_showFloor = child<QCheckBox>(this, "ShowFloor");
    m_floorSize = child<QSlider>(this, "FloorSize");
    m_cityList = child<QComboBox>(this, "CityList");
    m_latitudeEntry = child<QLineEdit>(this, "LatitudeEntry");
    m_longitudeEntry = child<QLineEdit>(this, "LongitudeEntry");
    m_timeZone = child<QComboBox>(this, "TimeZone");
    m_orientation = child<AzimuthControl>(this, "orientation");
    m_imageWidth = child<QLineEdit>(this, "ImageWidth");
    m_imageHeight = child<QLineEdit>(this, "ImageHeight");

    m_aaSamples->setEnabled(false);
    // Its stored settings; no caption of its own: translateForm gives it
    // "North".
    m_orientation->readProperties({{QStringLiteral("Value"), 0},
                                   {QStringLiteral("PointerColor"), 0x00FF0000}, // blue
                                   {QStringLiteral("PointerWidth"), 4},
                                   {QStringLiteral("Caption"), QString()},
                                   {QStringLiteral("FormatString"), QStringLiteral("##0.00")}});
}

void RenderOptionsForm::connectHandlers()
{
    connect(child<QPushButton>(this, "OKButton"), &QPushButton::clicked, this, [this] { end(CommandOK); });
    connect(child<QPushButton>(this, "CancelButton"), &QPushButton::clicked, this, [this] { end(CommandCancel); });
    connect(child<QPushButton>(this, "RedisplayImage"), &QPushButton::clicked, this, [this] {
        end(CommandRedisplay);
        QApplication::processEvents();
    });
    connect(child<QPushButton>(this, "RenderBtn"), &QPushButton::clicked, this, [this] { renderToFile(); });
    connect(child<QPushButton>(this, "SaveImage"), &QPushButton::clicked, this, [this] { saveLastImage(); });
    connect(child<QPushButton>(this, "HelpButton"), &QPushButton::clicked, this, [this] { help(); });
    connect(child<QPushButton>(this, "AboutBtn"), &QPushButton::clicked, this, [this] { about(); });
    connect(child<QPushButton>(this, "EditFloorBtn"), &QPushButton::clicked, this, [this] { editFloor(); });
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
