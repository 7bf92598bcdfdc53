/*
 * Carries a material's values between a record and the editor's controls, and keeps a preview
 * picture in step with the edits. fillFrom loads the controls while m_filling holds back the
 * change handler; storeInto reads them back, for a save as well as for a preview. A preview
 * request goes to the worker, and its picture comes back through showPicture. Save and Cancel set
 * the dialog's result and then hide the form, after which ShowDialog reads that result. The first
 * two map colors can come from the pattern page instead of the slider, which CMapColor decides
 * from the type shown.
 */
#include "editor/MaterialEditorForm.h"

#include <vantorel/clsMaterial.h>

#include "materials/LibraryEntryPath.h"
#include "frame/Help.h"
#include "frame/LastImageDirectory.h"
#include "frame/Twips.h"
#include "frame/Arithmetic.h"
#include "frame/NumberText.h"
#include "frame/dialogs/Controls.h"
#include "frame/dialogs/MessageBoxes.h"
#include "frame/dialogs/PagedFrames.h"
#include "frame/strings/Strings.h"
#include "editor/ColorMapPage.h"
#include "editor/ColorMapSlider.h"
#include "editor/MaterialEditorDialog.h"
#include "preview/PreviewBox.h"
#include "preview/PreviewRequest.h"
#include "preview/PreviewWorker.h"
#include "editor/SurfaceFinishPage.h"
#include "editor/SurfacePatternPage.h"
#include "materials/TextureTypes.h"
#include "controls/ColorButton.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

namespace {

// The frame's places (twips, in the client area of 9600 x 6015).
constexpr TwipsRect NameLabelPlace{120, 120, 4000, 255};
constexpr TwipsRect NamePlace{120, 390, 5040, 315};
constexpr TwipsRect NameButtonPlace{5280, 360, 1215, 375};
constexpr TwipsRect StripPlace{120, 855, 6375, 4545};
constexpr TwipsRect PreviewPlace{6720, 390, 2775, 2775};
constexpr TwipsRect PreviewButtonPlace{7500, 3285, 1215, 375};
constexpr TwipsRect HelpPlace{120, 5520, 1215, 375};
constexpr TwipsRect SavePlace{6720, 5520, 1215, 375};
constexpr TwipsRect CancelPlace{8280, 5520, 1215, 375};

// A step of copying between record and controls that cannot be done (a
// number too large for a box or an integer) is skipped; the next one runs.
template <class Step>
void step(Step &&run)
{
    // Only AutomationError is swallowed; any other exception goes on to the caller.
    try {
        run();
    } catch (const AutomationError &) {
    }
}

// A number box shows the value to two places. A value too large for that
// is shown in full rather than skipped: a skipped box would keep the
// previous material's text and save it over this one's value.
QString boxText(double value, int places)
{
    try {
        return formatRounded(value, places);
    } catch (const AutomationError &) {
        return classicNumberText(value);
    }
}

QPushButton *button(QWidget *parent, const char *name, Sid caption, const TwipsRect &place)
{
    return Controls::make<QPushButton>(parent, QString::fromLatin1(name), caption, place);
}

} // namespace

MaterialEditorForm::MaterialEditorForm(MaterialEditorDialog &dialog)
    : DialogForm(FormName), m_dialog(dialog), m_worker(new PreviewWorker(this))
{
    Controls::setTag(this, Sid::MaterialEditor);
    setFixedSize(Twips::sizeToPixels(9600, 6015));
    // The pages must exist before the connections below, which take their senders from m_pattern,
    // m_colorMap and m_finish.
    build();

    connect(m_worker, &PreviewWorker::pictureReady, this, [this](const QImage &picture) { showPicture(picture); });
    // Every change asks at once: the worker draws the first one straight
    // away and, while it draws, keeps only the newest of the changes that
    // follow, so a drag is followed as fast as the engine can draw.
    const auto changed = [this] {
        // Changes signalled while fillFrom runs, or while the form is hidden, ask for nothing.
        // prepareRun calls requestPreview itself after the fill, which does not pass through this
        // test.
        if (!m_filling && isVisible())
            requestPreview();
    };
    connect(m_pattern, &SurfacePatternPage::changed, this, changed);
    connect(&m_colorMap->slider(), &ColorMapSlider::editedByUser, this, changed);
    connect(m_finish, &SurfaceFinishPage::changed, this, changed);
    connect(m_pattern, &SurfacePatternPage::layoutChosen, this,
            [this](const PatternLayout &layout) { m_colorMap->setColorMapOn(layout.colorMap); });
}

MaterialEditorForm::~MaterialEditorForm() = default;

void MaterialEditorForm::build()
{
    Controls::make<QLabel>(this, QStringLiteral("NameLabel"), Sid::MaterialNameLabel, NameLabelPlace);
    m_name = Controls::make<QLineEdit>(this, QStringLiteral("MaterialName"), std::nullopt, NamePlace);
    m_browse = button(this, "BrowseMaterialName", Sid::Browse, NameButtonPlace);
    // Shares its place with the Browse button; setNameEditable shows one and hides the other.
    m_rename = button(this, "RenameButton", Sid::Rename, NameButtonPlace);
    connect(m_browse, &QPushButton::clicked, this, [this] { browseForName(); });
    // This only unlocks the name box. The rename itself is settled at Save, when saveEdits
    // compares the box with the record's texturepreset.
    connect(m_rename, &QPushButton::clicked, this, [this] { m_name->setEnabled(true); });

    m_preview = new PreviewBox(this, PreviewPlace);
    connect(button(this, "PreviewButton", Sid::Preview, PreviewButtonPlace), &QPushButton::clicked, this,
            [this] { requestPreview(); });

    m_pages = new PagedFrames(*this, {.stripName = QStringLiteral("TextureTabs"),
                                      .framesName = QStringLiteral("TextureFrames"),
                                      .strip = StripPlace,
                                      .page = std::nullopt,
                                      .hiddenStripTopic = QString()});
    m_pattern = m_pages->addPage(new SurfacePatternPage(this), QStringLiteral("surfacepattern.htm"));
    m_colorMap = m_pages->addPage(new ColorMapPage(this), QStringLiteral("colormap.htm"));
    m_finish = m_pages->addPage(new SurfaceFinishPage(this), QStringLiteral("surfacefinish.htm"));

    connect(button(this, "HelpButton", Sid::Help, HelpPlace), &QPushButton::clicked, this,
            [this] { showHelp(m_dialog.helpFile(), m_pages->helpTopic()); });
    QPushButton *saveButton = button(this, "OKButton", Sid::Save, SavePlace);
    setDefaultButton(saveButton);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    QPushButton *cancelButton = button(this, "CancelButton", Sid::Cancel, CancelPlace);
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    setCancelButton(cancelButton);
}

void MaterialEditorForm::onLoad()
{
    m_pages->selectPage(1);
}

bool MaterialEditorForm::event(QEvent *event)
{
    // An activation that arrives once Save has hidden the form (one posted
    // when a color chooser closed) is no new activation of the dialog.
    if (event->type() == QEvent::WindowActivate && isVisible())
        m_dialog.result = MaterialEditorDialog::Result::NotSaved;
    // The activation is only noted above; the base class still handles the event.
    return DialogForm::event(event);
}

QString MaterialEditorForm::TexType() const { return m_pattern->TexType(); }
bool MaterialEditorForm::setTexType(const QString &name) { return m_pattern->setTexType(name); }

int32_t MaterialEditorForm::CMapColor(int index) const
{
    // Entries 0 and 1 belong to color buttons 1 and 2 of the pattern page while the shown type
    // uses them. Otherwise, and for the other entries, the slider's own color counts.
    if (index == 0 && m_pattern->firstColorInUse())
        return m_pattern->colorButton(1).BackColor();
    if (index == 1 && m_pattern->secondColorInUse())
        return m_pattern->colorButton(2).BackColor();
    return m_colorMap->slider().Color(index);
}

void MaterialEditorForm::setCMapColor(int index, int32_t color)
{
    // The color goes to the pattern button and, below, to the slider as well, so CMapColor finds
    // it whichever of the two the shown type makes it read.
    if (index == 0)
        m_pattern->colorButton(1).setBackColor(color);
    if (index == 1)
        m_pattern->colorButton(2).setBackColor(color);
    m_colorMap->slider().setColor(index, color);
}

double MaterialEditorForm::CMapValue(int index) const { return m_colorMap->slider().Value(index); }

void MaterialEditorForm::setCMapValue(int index, double value)
{
    ColorMapSlider &slider = m_colorMap->slider();
    // The slider keeps a value even when its label cannot show it, so skipping the error still
    // leaves the new value for the comparison below. It ignores entries 0 and 4, whose positions
    // are fixed.
    step([&] { slider.setValue(index, value); });
    // An entry that lies below an earlier one is moved to 1. With entry 1 at 0.3, a 0.2 for entry
    // 2 becomes 1, and a 0.8 for entry 3 then becomes 1 too. A negative entry 1 also ends at 1,
    // because entry 0 stays at 0.
    for (int j = 0; j < index; ++j)
        if (slider.Value(j) > slider.Value(index))
            step([&] { slider.setValue(index, 1); });
}

void MaterialEditorForm::fillFrom(const clsMaterial *material, bool light, bool background)
{
    m_filling = true;
    // The types offered depend on light and background, so the list is refilled before a type is
    // chosen. Without a material this is all that happens.
    m_pattern->fillTypeList(light, background);
    if (material) {
        const clsMaterial &m = *material;
        m_name->setText(m.texturepreset());
        // The material's own type is tried after this fixed one, not straight after the type of
        // the material shown before.
        setTexType(QStringLiteral("Solid Color"));
        setTexType(m.TextureType());
        m_pattern->filename().setText(m.imagefilename());
        for (int i = 0; i < 3; ++i) {
            // The text is the form's only copy of the number, and storeInto parses it again: 0.126
            // shows as 0.13 and is stored as 0.13.
            m_pattern->center(i).setText(boxText(m.Center(i), 2));
            m_pattern->texScale(i).setText(boxText(m.TexScale(i), 2));
        }
        m_pattern->octaves().setText(boxText(m.Octaves(), 1));
        m_pattern->omega().setText(boxText(m.Omega(), 2));
        m_pattern->lambda().setText(boxText(m.Lambda(), 2));
        m_pattern->turb().setText(boxText(m.Turb(), 2));
        // The entries must go in rising order, since setCMapValue compares each with those before
        // it; in another order it would compare with positions of the previous material.
        for (int i = 0; i < 5; ++i) {
            setCMapColor(i, m.CMapColor(i));
            setCMapValue(i, m.CMapValue(i));
        }
        m_finish->showFinish(m);
        // The type's layout once more, now that the file name is in: a type
        // without an image file empties it.
        m_pattern->layOutForShownType();
    }
    m_filling = false;
}

void MaterialEditorForm::storeInto(clsMaterial &m) const
{
    QString name = m_name->text();
    // "Oak" becomes "Oak.tex", while "Oak.tex" stays as it is. An empty box gives ".tex", which a
    // preview may carry but save() turns away beforehand.
    if (!name.endsWith(QStringLiteral(".tex"), Qt::CaseSensitive))
        name += QStringLiteral(".tex");
    m.settexturepreset(name);
    m.setimagefilename(m_pattern->filename().text());
    m.setTextureType(TexType());
    for (int i = 0; i < 3; ++i) {
        m.setCenter(i, parseNumber(m_pattern->center(i).text(), 0));
        m.setTexScale(i, parseNumber(m_pattern->texScale(i).text(), 1));
    }
    // Octaves is a whole number in the record. If the text gives one too large for 32 bits, the
    // record keeps the octaves it had and the remaining values are still stored.
    step([&] { m.setOctaves(roundToInt32(parseNumber(m_pattern->octaves().text(), 1))); });
    m.setOmega(parseNumber(m_pattern->omega().text(), 1));
    m.setLambda(parseNumber(m_pattern->lambda().text(), 1));
    m.setTurb(parseNumber(m_pattern->turb().text(), 0));
    for (int i = 0; i < 5; ++i) {
        // Read through CMapColor rather than from the slider, so that a color chosen on the
        // pattern page is the one stored.
        m.setCMapColor(i, CMapColor(i));
        m.setCMapValue(i, CMapValue(i));
    }
    m_finish->storeFinish(m);
    m.setedited(1);
}

void MaterialEditorForm::setNameEditable(bool editable)
{
    // prepareRun passes true only when ShowDialog was given no name; otherwise the box stays
    // locked until Rename is clicked.
    m_name->setEnabled(editable);
    m_browse->setVisible(editable);
    m_rename->setVisible(!editable);
}

QString MaterialEditorForm::materialName() const { return m_name->text(); }

void MaterialEditorForm::save()
{
    // Tested on the box itself, because storeInto would turn an empty name into ".tex".
    if (m_name->text().isEmpty()) {
        tell({"NoMaterialName", QMessageBox::Warning, strings().noMaterialNameTitle, strings().enterMaterialName}, this);
        return;
    }
    // The file is written while the editor is still open, so that a save
    // that does not happen leaves the user with every edit.
    if (!m_dialog.saveEdits())
        return;
    // Set only after saveEdits has returned: a message box shown during the save can activate this
    // window again, and event() then sets NotSaved. It also comes before hide(), as ShowDialog
    // reads it once the run is over.
    m_dialog.result = MaterialEditorDialog::Result::Saved;
    hide();
}

void MaterialEditorForm::cancel()
{
    m_dialog.result = MaterialEditorDialog::Result::NotSaved;
    hide();
}

void MaterialEditorForm::browseForName()
{
    // The chosen path is brought to "/" separators before libraryNameOf sees it.
    const QString chosen = QDir::fromNativeSeparators(chooseFileFromLastDirectory(
        FileChoice::Open, strings().textureFile, strings().textureFiles + QStringLiteral(" (*.tex)|*.tex"),
        QStringLiteral("tex")));
    // Without a choice the name already in the box stays.
    if (chosen.isEmpty())
        return;
    // Inside the library the name takes the stored form, "\" between folders.
    m_name->setText(libraryNameOf(chosen));
}

PreviewRequest MaterialEditorForm::previewRequest() const
{
    // The edits go into a temporary record, so asking for a preview leaves the dialog's record
    // untouched.
    clsMaterial edited;
    storeInto(edited);
    // effectiveWinId gives the nearest native window without making the box native itself. The
    // size is passed in device pixels, which differ from widget pixels on a scaled screen.
    return makePreviewRequest(edited, PreviewStaging{}, static_cast<intptr_t>(m_preview->effectiveWinId()),
                              m_preview->devicePixels(m_preview->size()));
}

void MaterialEditorForm::clearPreview()
{
    // The worker is cancelled first, then both the kept picture and the one in the box go. The
    // dialog calls this before and after a run, so one material's picture is not carried over to
    // the next.
    m_worker->cancel();
    m_picture = QImage();
    m_preview->clear();
}

// The request is a snapshot of the controls at this moment; a later edit needs a request of its
// own.
void MaterialEditorForm::requestPreview() { m_worker->submit(previewRequest()); }

bool MaterialEditorForm::previewPending() const { return m_worker->busy(); }

void MaterialEditorForm::showPicture(const QImage &picture)
{
    m_picture = picture;
    m_preview->showPicture(picture);
    // Sent last, so a listener finds m_picture and the box already updated.
    Q_EMIT previewShown();
}

} // namespace vantorel
