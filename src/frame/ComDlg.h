// The file open and save dialog behind one small request object: dialog code
// creates a ComDlg, sets its members, calls ShowOpen or ShowSave and reads
// the results. The members keep the option bits and result rules of the
// classic open-file request, so callers read the same results on every
// platform; the dialog itself is Qt's own (non-native) file dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QFileDialog;

namespace vantorel {

class ComDlg {
public:
    // Option bits of the request.
    enum Flag : int32_t {
        ReadOnlyChecked = 0x1,
        OverwritePrompt = 0x2,
        HideReadOnly = 0x4,
        NoChangeDir = 0x8, // Qt never changes the process's folder: kept, no effect
        AllowMultiSelect_ = 0x200,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
        Explorer = 0x80000,
        LongNames = 0x200000,
    };
    // Names longer than this are not taken by setFilename.
    static constexpr int MaxPath = 260;

    ComDlg() = default;

    // Sets or clears AllowMultiSelect_.
    void setAllowMultiSelect(bool value);
    // The dialog's title; empty: "Open" or "Save As".
    void setDialogTitle(const QString &value);
    // Description and pattern texts alternately, separated by "|" (patterns
    // separated by ";", "*.*" for every file). A list is joined first.
    void setFilter(const QString &value);
    void setFilter(const QStringList &value);
    // The pair chosen by FilterIndex as "description|pattern"; empty for 0.
    QString Filter() const;
    // 1-based index of the filter shown first, then of the one chosen.
    void setFilterIndex(int32_t value) { m_filterIndex = value; }
    int32_t FilterIndex() const { return m_filterIndex; }
    // Sets or clears NoChangeDir.
    void setRestoreCurDir(bool value);
    // Adds the given bits to the flags (never removes any).
    void setExistFlags(int32_t value) { m_flags |= value; }
    // Shows the read-only check box (clears HideReadOnly) or hides it.
    void setCheckBoxVisible(bool value);
    // Checks the read-only box; after a run, whether the user left it checked.
    void setCheckBoxSelected(bool value);
    bool CheckBoxSelected() const { return (m_flags & ReadOnlyChecked) != 0; }
    // The initial file name (ignored when longer than MaxPath); after a run,
    // the full name chosen (empty when several files were chosen).
    void setFilename(const QString &value);
    QString Filename() const { return m_fileName; }
    // Every full name chosen, over all runs of this object.
    QStringList FileNames() const { return m_fileNames; }
    // The chosen name without its folder.
    QString FileTitle() const { return m_fileTitle; }
    // Every name chosen without its folder, over all runs of this object.
    QStringList FileTitles() const { return m_fileTitles; }
    // The folder shown first; after a run, the chosen file's folder.
    void setDirectory(const QString &value) { m_initialFolder = value; }
    QString Directory() const { return m_folder; }
    // The default extension added to a typed name without one: stored without
    // dots, at most three characters, lower case. After a run, the chosen
    // file's extension.
    void setExtension(const QString &value);
    QString Extension() const { return m_extension; }

    // Run the dialog: true when the user accepted a file; false when
    // cancelled or failed, with no result changed.
    bool ShowOpen();
    bool ShowSave();

    // The option bits.
    int32_t flags() const { return m_flags; }

private:
    struct FilterPair {
        QString description;
        QString patterns;
    };
    QList<FilterPair> filterPairs() const;
    bool run(bool save);
    void configure(QFileDialog &dialog, bool save, QCheckBox *readOnly) const;
    void takeResults(const QStringList &files);

    int32_t m_flags = HideReadOnly | Explorer | LongNames;
    QString m_title;
    QString m_filter; // NUL-separated texts, ended by an extra NUL
    int32_t m_filterIndex = 0;
    QString m_initialName;
    QString m_initialFolder;
    QString m_defaultExtension;

    QString m_fileName;
    QString m_fileTitle;
    QString m_folder;
    QString m_extension;
    QStringList m_fileNames;
    QStringList m_fileTitles;
};

} // namespace vantorel
