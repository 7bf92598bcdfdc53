#include "frame/strings/Strings.h"

#include "frame/ComponentFolder.h"
#include "frame/strings/clsResource.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <limits>
#include <memory>

namespace vantorel {

namespace {

const QString LibraryFileName = QStringLiteral("VantorelStrings.qm");

// The open translation and the named texts: one copy per thread, kept until
// the component unloads.
struct ThreadStrings {
    clsResource library;
    StringTable table;
    // Qt's own texts (the standard buttons, the file and color choosers) in
    // the language of ours, installed in the application while ours are.
    std::unique_ptr<QTranslator> qtTexts;
};

QString languageOf(const clsResource &library)
{
    return library.language().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

void followWithQtTexts(ThreadStrings &state)
{
    if (state.qtTexts) {
        QCoreApplication::removeTranslator(state.qtTexts.get());
        state.qtTexts.reset();
    }
    const QString language = languageOf(state.library);
    if (language.isEmpty() || !QCoreApplication::instance())
        return;
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(qtTexts.get()))
        state.qtTexts = std::move(qtTexts);
}

thread_local std::unique_ptr<ThreadStrings> threadStrings;

void openStringLibrary(ThreadStrings &state)
{
    // Only the component folder: a translation elsewhere on the system never
    // changes the component's texts.
    state.library.openLibrary(componentPath(QString(), LibraryFileName));
    followWithQtTexts(state);
}

ThreadStrings &stringState()
{
    if (!threadStrings) {
        threadStrings = std::make_unique<ThreadStrings>();
        openStringLibrary(*threadStrings);
        loadStringTable();
    }
    return *threadStrings;
}

} // namespace

QString getString(int id, const QString &fallback, int maxLength)
{
    // IDs are 16-bit: one beyond cannot be in the library.
    if (id < 1 || id > std::numeric_limits<int16_t>::max())
        return fallback;
    return stringState().library.getString(static_cast<int16_t>(id), fallback, maxLength);
}

QString uiString(int id)
{
    const StringRow *row = findStringRow(id);
    return getString(id, row ? QString::fromUtf8(row->english) : QString());
}

const StringTable &strings() { return stringState().table; }

QString stringLanguage()
{
    return languageOf(stringState().library);
}

void loadStringTable()
{
    ThreadStrings &state = stringState();
    for (const StringRow &row : stringRows())
        if (row.variable)
            state.table.*row.variable = state.library.getString(static_cast<int16_t>(row.id),
                                                                QString::fromUtf8(row.english), 256);
}

void reopenStringLibrary()
{
    ThreadStrings &state = stringState();
    openStringLibrary(state);
    loadStringTable();
}

} // namespace vantorel
