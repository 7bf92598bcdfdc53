/*
 * Turns stored option bits and strings into a configured Qt file dialog, runs it modally and
 * writes the outcome back into the same object. The setters just record state; ShowOpen and
 * ShowSave both go through run, where configure applies that state to a FileChooser. Once the user
 * accepts, run stores the read-only bit and the filter index and takeResults stores the names,
 * while a cancelled run returns before these steps. The dialog copies the flags when it is
 * constructed, so they must be final by then.
 */
#include "frame/ComDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

namespace vantorel {

namespace {

const QChar Nul(u'\0');

// Qt's form of one filter: "description (p1 p2)". "*.*" means every file
// here, where Qt would only match names with a dot.
QString qtFilter(const QString &description, const QString &patterns)
{
    // "*.txt; *.*" with the description "Text" splits into "*.txt" and "*.*", the second becomes
    // "*", and the result is "Text (*.txt *)". Trimming matters because Qt separates patterns by
    // spaces.
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &pattern : list) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The 1-based index of the chosen filter. With the details hidden, Qt names
// the chosen filter by its description alone.
int32_t chosenFilter(const QStringList &filters, const QString &chosen)
{
    // The cut is made at the last " (", so a description with its own parentheses survives:
    // "Images (all) (*.png)" is compared as "Images (all)". When two filters share a description,
    // the first one wins. 0 means no match.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &filter = filters[i];
        if (filter == chosen || filter.left(filter.lastIndexOf(QStringLiteral(" ("))) == chosen)
            return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

// The file dialog with the checks the classic one makes before it accepts:
// the chosen file's folder, or the file itself, must exist when asked for.
class FileChooser : public QFileDialog {
public:
    FileChooser(QWidget *owner, int32_t flags) : QFileDialog(owner), m_flags(flags) {}

protected:
    void accept() override
    {
        // The first file that fails a check ends the loop through refuse, and since the base
        // accept is then not called, the dialog stays open for another try.
        for (const QString &file : selectedFiles()) {
            const QFileInfo info(file);
            if (info.isDir())
                break; // Qt opens the folder
            if ((m_flags & ComDlg::PathMustExist) && !info.absoluteDir().exists())
                return refuse(tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath())));
            if ((m_flags & ComDlg::FileMustExist) && !info.exists())
                return refuse(tr("%1\nFile not found.").arg(info.fileName()));
        }
        QFileDialog::accept();
    }

private:
    void refuse(const QString &text) { QMessageBox::warning(this, windowTitle(), text); }

    int32_t m_flags;
};

} // namespace

void ComDlg::setAllowMultiSelect(bool value)
{
    m_flags = value ? (m_flags | AllowMultiSelect_) : (m_flags & ~AllowMultiSelect_);
}

void ComDlg::setDialogTitle(const QString &value) { m_title = value; }

void ComDlg::setFilter(const QString &value)
{
    // "Text|*.txt" is kept as Text NUL *.txt NUL. A list joined by NUL takes the same path, so
    // both overloads end in the same stored form.
    m_filter = value;
    m_filter.replace(QLatin1Char('|'), Nul);
    m_filter += Nul;
}

void ComDlg::setFilter(const QStringList &value) { setFilter(value.join(Nul)); }

QList<ComDlg::FilterPair> ComDlg::filterPairs() const
{
    // The texts up to the first empty one, paired: an empty text ends the
    // list as the double NUL does.
    QList<FilterPair> pairs;
    // "Text|*.txt|All|*.*" splits into five texts, the last one empty because of the closing NUL,
    // and gives pairs at 0 and 2. A description left without patterns meets that empty text and is
    // dropped.
    const QStringList texts = m_filter.split(Nul);
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
        if (texts[i].isEmpty() || texts[i + 1].isEmpty())
            break;
        pairs.append({texts[i], texts[i + 1]});
    }
    return pairs;
}

QString ComDlg::Filter() const
{
    const QList<FilterPair> pairs = filterPairs();
    if (m_filterIndex < 1 || m_filterIndex > pairs.size())
        return {};
    const FilterPair &pair = pairs[m_filterIndex - 1];
    return pair.description + QLatin1Char('|') + pair.patterns;
}

void ComDlg::setRestoreCurDir(bool value) { m_flags = value ? (m_flags | NoChangeDir) : (m_flags & ~NoChangeDir); }

void ComDlg::setCheckBoxVisible(bool value)
{
    m_flags = value ? (m_flags & ~HideReadOnly) : (m_flags | HideReadOnly);
}

void ComDlg::setCheckBoxSelected(bool value)
{
    m_flags = value ? (m_flags | ReadOnlyChecked) : (m_flags & ~ReadOnlyChecked);
}

void ComDlg::setFilename(const QString &value)
{
    // A name that is too long leaves the previous initial name in place.
    if (value.size() <= MaxPath)
        m_initialName = value;
}

void ComDlg::setExtension(const QString &value)
{
    QString extension = value;
    // Dots go before the cut to three characters: ".JPEG" becomes "jpe" and "tar.gz" becomes
    // "tar".
    extension.remove(QLatin1Char('.'));
    m_defaultExtension = extension.left(3).toLower();
}

bool ComDlg::ShowOpen() { return run(false); }

bool ComDlg::ShowSave()
{
    // These changes stay in the object: a later ShowOpen runs without multiple selection and with
    // PathMustExist set, unless the caller changes the flags again.
    m_flags = (m_flags & ~AllowMultiSelect_) | PathMustExist | OverwritePrompt;
    return run(true);
}

void ComDlg::configure(QFileDialog &dialog, bool save, QCheckBox *readOnly) const
{
    // The read-only box is added to the grid layout of Qt's own dialog, which a platform dialog
    // does not offer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The description is shown as the caller wrote it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OverwritePrompt));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet. An open request without
    // FileMustExist uses it too, so such a name can be returned.
    if (save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else if (m_flags & AllowMultiSelect_)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode((m_flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_title.isEmpty())
        dialog.setWindowTitle(m_title);

    QStringList filters;
    for (const FilterPair &pair : filterPairs())
        filters << qtFilter(pair.description, pair.patterns);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index is 1-based, so 1 selects filters[0]. A value out of range, such as the initial
        // 0, leaves the dialog's own choice. The filters must be set before one can be selected.
        if (m_filterIndex >= 1 && m_filterIndex <= filters.size())
            dialog.selectNameFilter(filters[m_filterIndex - 1]);
    }
    // The folder comes before the name, because a name with a full path moves the dialog to its
    // own folder and so takes precedence.
    if (!m_initialFolder.isEmpty())
        dialog.setDirectory(m_initialFolder);
    if (!m_initialName.isEmpty())
        dialog.selectFile(m_initialName);
    if (!m_defaultExtension.isEmpty())
        dialog.setDefaultSuffix(m_defaultExtension);

    if (readOnly) {
        readOnly->setChecked(m_flags & ReadOnlyChecked);
        // The non-native dialog is a grid: the box goes under the file type.
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
    }
}

bool ComDlg::run(bool save)
{
    // A checked read-only box is always shown.
    if (m_flags & ReadOnlyChecked)
        m_flags &= ~HideReadOnly;

    FileChooser dialog(QApplication::activeWindow(), m_flags);
    QCheckBox *readOnly = nullptr;
    if (!save && !(m_flags & HideReadOnly)) {
        // The dialog owns the box and deletes it when run returns, so its state has to be read
        // before then.
        readOnly = new QCheckBox(QFileDialog::tr("Open as &read-only"), &dialog);
        readOnly->setObjectName(QStringLiteral("ReadOnlyBox"));
    }
    configure(dialog, save, readOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    if (readOnly)
        setCheckBoxSelected(readOnly->isChecked());
    const QStringList filters = dialog.nameFilters();
    // Without filters the caller's index is left as it was.
    if (!filters.isEmpty())
        m_filterIndex = chosenFilter(filters, dialog.selectedNameFilter());
    takeResults(dialog.selectedFiles());
    return true;
}

void ComDlg::takeResults(const QStringList &files)
{
    QStringList native;
    for (const QString &file : files)
        native << QDir::toNativeSeparators(QDir::cleanPath(file));

    // The list must not be empty here; run ensures that by returning early when nothing is
    // selected. Folder and extension come from the first file, and "a.tar.gz" gives the extension
    // "gz".
    const QFileInfo first(native.first());
    m_folder = QDir::toNativeSeparators(first.absolutePath());
    m_extension = first.suffix();
    if (native.size() > 1) {
        // Several files: the folder and the names, no single name.
        for (const QString &file : native) {
            m_fileTitles << QFileInfo(file).fileName();
            m_fileNames << file;
        }
        // The folder stays set for several files, while the single name, title and extension are
        // emptied so that none from an earlier run remains.
        m_fileName.clear();
        m_fileTitle.clear();
        m_extension.clear();
        return;
    }
    m_fileName = native.first();
    m_fileTitle = first.fileName();
    m_fileTitles << m_fileTitle;
    m_fileNames << m_fileName;
}

} // namespace vantorel
