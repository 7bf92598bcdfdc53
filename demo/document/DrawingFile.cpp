/*
 * Moves drawings between disk and memory as indented JSON text. Loading passes through a chain of
 * checks, from opening and size to JSON syntax and then DrawingJson::fromJson, and the first that
 * fails ends it with one sentence in error. Saving goes through a QSaveFile, so the target is
 * replaced only once the whole text is written.
 */
#include "DrawingFile.h"

#include "DrawingJson.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace demo::DrawingFile {

namespace {

// A drawing of this demo is a few hundred kilobytes at most; anything far
// larger is not one, and reading it whole would only waste memory.
constexpr qint64 MaximumSize = 64 * 1024 * 1024;

// The constant false lets save return the call directly; load ignores it and returns an empty
// optional. A null error is allowed and drops the sentence.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<Drawing> load(const QString &path, QString *error)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("Cannot open %1: %2.").arg(name, file.errorString()));
        return std::nullopt;
    }
    if (file.size() > MaximumSize) {
        fail(error, QStringLiteral("%1 is too large to be a drawing.").arg(name));
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("%1 is not a JSON document (%2 at character %3).")
                        .arg(name, parse.errorString())
                        .arg(parse.offset));
        return std::nullopt;
    }
    QString why;
    // A document with an array at the top gives an empty object here, so fromJson turns it down,
    // not the parser.
    std::optional<Drawing> drawing = DrawingJson::fromJson(document.object(), &why);
    if (!drawing)
        fail(error, QStringLiteral("%1 cannot be opened. %2").arg(name, why));
    return drawing;
}

bool save(const Drawing &drawing, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error,
                    QStringLiteral("Cannot write %1: %2.").arg(QDir::toNativeSeparators(path), file.errorString()));
    file.write(QJsonDocument(DrawingJson::toJson(drawing)).toJson(QJsonDocument::Indented));
    // QSaveFile remembers a failed write and then fails the commit, so this one test covers the
    // write above too.
    if (!file.commit())
        return fail(error,
                    QStringLiteral("Cannot write %1: %2.").arg(QDir::toNativeSeparators(path), file.errorString()));
    return true;
}

} // namespace demo::DrawingFile
