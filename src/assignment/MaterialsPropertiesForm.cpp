#include "assignment/MaterialsPropertiesForm.h"

#include "controls/KavoFrame.h"
#include "frame/Help.h"
#include "frame/Twips.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/dialogs/PagedFrames.h"
#include "frame/strings/Strings.h"
#include "materials/ApplicationGlobal.h"
#include "assignment/MaterialLibraryPage.h"
#include "assignment/MaterialMappingPage.h"
#include "assignment/MaterialsPropertiesDialog.h"
#include "preview/PreviewBox.h"
#include "preview/PreviewWorker.h"

#include <vantorel/clsMaterial.h>
#include <vantorel/clsMaterialList.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <utility>

namespace vantorel {

namespace {

// Where the tab strip stands and where the selected page goes (twips).
constexpr TwipsRect Strip{120, 120, 5535, 5295};
constexpr double PageLeft = 240, PageTop = 480;
// The page reaches to just inside the strip's right edge: the mapping page's
// longer translations need the room.
constexpr TwipsRect Page{PageLeft, PageTop, Strip.right() - 30 - PageLeft, Strip.bottom() - PageTop - (PageLeft - Strip.left)};
constexpr double ClientWidth = 9570, ClientHeight = 6015;

// The side panel: a column right of the tab strip, the preview's button and
// shape list centred below it, the slider at the right edge.
constexpr double SideLeft = 5880, SideWidth = 2775, LabelHeight = 300, ButtonHeight = 375;
constexpr double SideCentre = SideLeft + SideWidth / 2;
constexpr TwipsRect EntityPlace{SideLeft, 360, SideWidth, LabelHeight};
constexpr TwipsRect SelectionPlace{SideLeft, 720, SideWidth, LabelHeight};
constexpr TwipsRect PreviewPlace{SideLeft, 1455, SideWidth, SideWidth};
constexpr TwipsRect PreviewButtonPlace{6600, 4335, 2 * (SideCentre - 6600), ButtonHeight};
constexpr TwipsRect ShapePlace{6420, 4860, 2 * (SideCentre - 6420), ButtonHeight};
constexpr TwipsRect SliderPlace{8940, 1440, 450, 2895};
// "Brightness" is wider than the slider: centred under it as far as the
// form's edge allows.
constexpr TwipsRect BrightnessLabelPlace{8520, SliderPlace.bottom() + 60, ClientWidth - 30 - 8520, LabelHeight};

// The bottom row.
constexpr double ButtonTop = 5520, ButtonWidth = 1215;
constexpr TwipsRect HelpPlace{120, ButtonTop, ButtonWidth, ButtonHeight};
constexpr TwipsRect ClearPlace{1560, ButtonTop, 2055, ButtonHeight};
constexpr TwipsRect OKPlace{6240, ButtonTop, ButtonWidth, ButtonHeight};
constexpr TwipsRect CancelPlace{7560, ButtonTop, ButtonWidth, ButtonHeight};

// The brightness slider: its positions and the one at load. The preview's
// light is (maximum - position) / 100: 6 at the top, 0 at the bottom.
constexpr int BrightnessMaximum = 600, BrightnessDefault = 450;

// The scenes of the shape list's entries, and of the disabled list.
const char *const ShapeScenes[] = {"sphere", "cube", "plane"};
const QString BackgroundScene = QStringLiteral("background");

QPushButton *button(QWidget *form, const char *name, Sid id, const TwipsRect &place)
{
    return Controls::make<QPushButton>(form, QString::fromLatin1(name), id, place);
}

} // namespace

MaterialsPropertiesForm::MaterialsPropertiesForm(MaterialsPropertiesDialog &dialog)
    : DialogForm(FormName), m_dialog(dialog)
{
    Controls::setTag(this, Sid::MaterialAssignment);
    setFixedSize(Twips::sizeToPixels(ClientWidth, ClientHeight));

    m_pages = new PagedFrames(*this, {.stripName = QStringLiteral("TextureTabs"),
                                      .framesName = QStringLiteral("TextureFrames"),
                                      .strip = Strip,
                                      .page = Page,
                                      .hiddenStripTopic = {}});
    m_library = m_pages->addPage(new MaterialLibraryPage(m_dialog, this), QStringLiteral("materials.htm"));
    m_mapping = m_pages->addPage(new MaterialMappingPage(this), QStringLiteral("materialmapping.htm"));

    buildSidePanel();
    buildButtonRow();
    connectCommands();
}

void MaterialsPropertiesForm::buildSidePanel()
{
    m_entity = Controls::make<QLabel>(this, QStringLiteral("Entity"), std::nullopt, EntityPlace);
    m_selection = Controls::make<QLabel>(this, QStringLiteral("CurrSelection"), std::nullopt, SelectionPlace);

    m_preview = new PreviewBox(this, PreviewPlace);
    m_worker = new PreviewWorker(this);
    connect(m_worker, &PreviewWorker::pictureReady, this, [this](const QImage &picture) {
        m_onScreen = m_asked;
        m_preview->showPicture(picture);
        Q_EMIT previewShown();
    });

    QPushButton *preview = button(this, "PreviewButton", Sid::Preview, PreviewButtonPlace);
    connect(preview, &QPushButton::clicked, this, [this] { refreshPreview(Redraw::Always); });

    m_shape = Controls::make<QComboBox>(this, QStringLiteral("previewShape"), std::nullopt, ShapePlace);
    m_shape->setEditable(false);
    connect(m_shape, &QComboBox::currentIndexChanged, this, [this](int index) {
        refreshPreview();
        m_dialog.rememberedShape = index + 1;
    });

    // Position 0 at the top: the brightest light.
    m_brightness = Controls::named(new QSlider(Qt::Vertical, this), QStringLiteral("LightIntensity"));
    m_brightness->setRange(0, BrightnessMaximum);
    m_brightness->setSingleStep(10);
    m_brightness->setPageStep(50);
    m_brightness->setTickInterval(50);
    m_brightness->setTickPosition(QSlider::TicksBothSides);
    m_brightness->setInvertedAppearance(true);
    m_brightness->setInvertedControls(true);
    m_brightness->setValue(BrightnessDefault);
    // Each preview blocks while the engine draws, so a drag previews once,
    // where it ends.
    m_brightness->setTracking(false);
    Twips::place(m_brightness, SliderPlace);
    connect(m_brightness, &QSlider::valueChanged, this, [this](int position) {
        refreshPreview();
        m_dialog.rememberedBrightness = position;
    });
    auto *label = Controls::make<QLabel>(this, QStringLiteral("Label2"), Sid::Brightness, BrightnessLabelPlace);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The caption stands below the slider it names.
    label->setBuddy(m_brightness);
}

void MaterialsPropertiesForm::buildButtonRow()
{
    QPushButton *help = button(this, "HelpButton", Sid::Help, HelpPlace);
    m_clear = button(this, "ClearButton", Sid::ClearAssignment, ClearPlace);
    m_ok = button(this, "OKButton", Sid::OK, OKPlace);
    setDefaultButton(m_ok);
    QPushButton *cancel = button(this, "CancelButton", Sid::Cancel, CancelPlace);
    setCancelButton(cancel);

    connect(help, &QPushButton::clicked, this,
            [this] { showHelp(m_dialog.helpFile(), m_pages->helpTopic()); });
    connect(m_clear, &QPushButton::clicked, this, [this] { clearAssignment(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { onOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_dialog.DialogResult = MatCancel;
        hide();
    });
}

void MaterialsPropertiesForm::connectCommands()
{
    connect(m_library, &MaterialLibraryPage::choiceChanged, this, [this] {
        showSelection(m_dialog.textureName);
        refreshPreview();
    });
    connect(m_library, &MaterialLibraryPage::editorClosed, this, [this] { activate(); });
}

void MaterialsPropertiesForm::onLoad()
{
    m_library->onLoad();
    m_pages->selectPage(LibraryPage);
    m_library->fillTree();
    m_dialog.textureName.clear();
    showSelection(QString());
    {
        // The list is filled without a selection change of its own.
        const QSignalBlocker quiet(m_shape);
        m_shape->addItems({strings().sphere, strings().cube, strings().plane});
    }
    if (m_dialog.rememberedBrightness > 0)
        m_brightness->setValue(m_dialog.rememberedBrightness);
    m_shape->setCurrentIndex(m_dialog.rememberedShapeIndex());
}

void MaterialsPropertiesForm::activate()
{
    m_dialog.DialogResult = MatCancel;
    m_mapping->rerunActivationHandlers();
    m_library->fillTree();
}

void MaterialsPropertiesForm::selectShape(int index, bool enabled)
{
    m_shape->setCurrentIndex(index);
    m_shape->setEnabled(enabled);
}

void MaterialsPropertiesForm::setEntity(const QString &description) { m_entity->setText(description); }
void MaterialsPropertiesForm::showSelection(const QString &text) { m_selection->setText(text); }

void MaterialsPropertiesForm::refreshPreview(Redraw redraw)
{
    std::shared_ptr<clsMaterial> material = m_dialog.selectedMaterial();
    if (!material && !m_dialog.textureName.isEmpty()) {
        material = std::make_shared<clsMaterial>();
        material->load(m_dialog.textureName);
    }
    if (!material) {
        clearPreview();
        return;
    }

    const MaterialMappingPage &mapping = *m_mapping;
    PreviewStaging staging;
    staging.scene = m_shape->isEnabled() ? QString::fromLatin1(ShapeScenes[std::clamp(m_shape->currentIndex(), 0, 2)])
                                         : BackgroundScene;
    staging.projectionType = mapping.projectionType();
    staging.normalType = mapping.normalType();
    for (int i = 0; i < 3; ++i) {
        staging.normal[i] = mapping.normal(i);
        staging.mapCenter[i] = mapping.center(i);
        staging.mapScale[i] = mapping.texScale(i);
    }
    staging.rotation = mapping.rotation();
    staging.skew = mapping.skew();
    staging.fit = MaterialMappingPage::isChecked(mapping.fitBox());
    staging.maintainAspect = MaterialMappingPage::isChecked(mapping.maintainARBox());
    staging.tile = m_dialog.libraryMode || MaterialMappingPage::isChecked(mapping.tileBox());
    staging.autoCenter = MaterialMappingPage::isChecked(mapping.autoCenterBox());
    staging.lightIntensity = (m_brightness->maximum() - m_brightness->value()) * 0.01;

    PreviewRequest request = makePreviewRequest(*material, staging, static_cast<intptr_t>(m_preview->effectiveWinId()),
                                                m_preview->devicePixels(m_preview->contentsRect().size()));
    // A run that starts on the material shown at the end of the last one
    // keeps its picture rather than drawing it again; so does a second
    // refresh of the same request while it is drawn.
    const bool drawing = m_worker->busy();
    if (redraw == Redraw::WhenChanged && ((drawing && m_asked == request) || (!drawing && m_onScreen == request)))
        return;
    // Drawn on the preview thread: a slow material or image never holds up
    // the dialog, and moving on through the tree replaces a picture not yet
    // drawn.
    m_asked = request;
    m_worker->submit(request);
}

void MaterialsPropertiesForm::clearPreview()
{
    m_asked.reset();
    m_onScreen.reset();
    m_worker->cancel();
    m_preview->clear();
}

bool MaterialsPropertiesForm::previewPending() const { return m_worker->busy(); }

void MaterialsPropertiesForm::clearAssignment()
{
    if (!askYesNo({"ClearAssignmentQuestion", QMessageBox::NoIcon, strings().clearAssignmentTitle,
                   strings().clearAssignmentQuestion},
                  this))
        return;
    m_dialog.textureName.clear();
    m_dialog.textureHandle.clear();
    showSelection(QString());
}

void MaterialsPropertiesForm::onOK()
{
    if (m_dialog.textureName.isEmpty()) {
        m_dialog.DialogResult = MatClear;
    } else {
        const std::shared_ptr<clsMaterialList> list = ApplicationGlobal::materialList();
        if (!list->find(m_dialog.textureName))
            list->create()->load(m_dialog.textureName);
        m_dialog.DialogResult = MatOkay;
    }
    hide();
}

} // namespace vantorel
