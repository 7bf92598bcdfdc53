#include "preview/PreviewEngine.h"

#include "frame/ComponentFolder.h"
#include "materials/LibraryEntryPath.h"

#include <QDir>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace vantorel {

namespace {

// Larger pictures than this are not previews; a corrupt size must not make
// us allocate gigabytes.
constexpr int32_t MaxPictureSide = 8192;

int32_t engineBool(bool value) { return value ? -1 : 0; }

QImage toImage(const vtl_picture &picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.width > MaxPictureSide
        || picture.height > MaxPictureSide || !picture.argb)
        return QImage();
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * sizeof(uint32_t);
    for (int32_t y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.argb + static_cast<std::size_t>(y) * picture.width, rowBytes);
    return image;
}

} // namespace

PreviewEngine::PreviewEngine(const QString &file) : m_library(file) {}

QString PreviewEngine::componentEngineFile() { return engineFolder() + QStringLiteral("/" VANTOREL_ENGINE_FILE); }

bool PreviewEngine::load()
{
    if (m_entry)
        return true;
    // A failed attempt is not remembered, so an engine installed later is
    // found; QLibrary would keep the failure, so it is set anew.
    if (!m_library.load()) {
        m_library.setFileName(m_library.fileName());
        return false;
    }
    m_entry = reinterpret_cast<vtl_preview_material_fn>(m_library.resolve(VTL_PREVIEW_MATERIAL_SYMBOL));
    m_imageProblem = reinterpret_cast<vtl_preview_image_problem_fn>(m_library.resolve(VTL_PREVIEW_IMAGE_PROBLEM_SYMBOL));
    return m_entry != nullptr;
}

namespace {

// Image names of library materials are stored like material names: relative
// to the library and with "\\" between folders, so a library moves between
// machines whole. The engine opens files by native path.
QString imagePathForEngine(const QString &imageFile)
{
    if (imageFile.isEmpty() || QDir::isAbsolutePath(imageFile))
        return imageFile;
    const QString inLibrary = libraryEntryPath(imageFile);
    return inLibrary.isEmpty() ? imageFile : inLibrary;
}

} // namespace

namespace {

// The picture's text that holds the engine's vtl_image_problem.
const QString ImageProblemKey = QStringLiteral("vantorel-image-problem");

// Every engine call of the process goes through this lock: the engine's
// contract promises it one call at a time, whichever thread or engine
// object calls.
std::mutex &engineCalls()
{
    static std::mutex calls;
    return calls;
}

} // namespace

QImage PreviewEngine::draw(const PreviewRequest &r)
{
    const std::lock_guard oneAtATime(engineCalls());
    if (!load())
        return QImage();
    // The engine gets its own UTF-8 copies of the texts; whatever it does
    // with them stays with it.
    const QByteArray scene = r.scene.toUtf8();
    const QByteArray materialFile = r.materialFile.toUtf8();
    const QByteArray textureType = r.textureType.toUtf8();
    const QByteArray imageFile = r.imageFile.toUtf8();
    const intptr_t packedSize = static_cast<intptr_t>(r.targetSize.width()) + 65536 * static_cast<intptr_t>(r.targetSize.height());

    vtl_picture *picture = nullptr;
    try {
        picture = m_entry(r.targetWindow, packedSize, scene.constData(), r.projectionType, r.normalType,
                          r.normal.data(), r.mapCenter.data(), r.mapScale.data(), r.rotation, r.skew,
                          engineBool(r.fit), engineBool(r.maintainAspect), engineBool(r.tile),
                          engineBool(r.autoCenter), materialFile.constData(), textureType.constData(),
                          imageFile.constData(), r.ambient, r.diffuse, r.reflected, r.phongCoeff, r.phongExp,
                          r.transparency, r.metallic, r.patternCenter[0], r.patternCenter[1], r.patternCenter[2],
                          r.patternScale[0], r.patternScale[1], r.patternScale[2], r.lacunarity,
                          r.fractalDimension, r.octaves, r.turbulence, r.cmapValues.data(), r.cmapColors.data(),
                          r.lightIntensity);
    } catch (...) {
        return QImage();
    }
    if (!picture)
        return QImage();
    QImage image = toImage(*picture);
    if (picture->release)
        picture->release(picture);
    // Asked right after the call, on the same thread and under the same
    // lock, as the engine's header requires.
    if (m_imageProblem) {
        if (const int32_t problem = m_imageProblem(); problem != VTL_IMAGE_OK)
            image.setText(ImageProblemKey, QString::number(problem));
    }
    return image;
}

int imageProblemOf(const QImage &picture)
{
    return picture.text(ImageProblemKey).toInt();
}

PreviewRequest forEngine(PreviewRequest request)
{
    request.imageFile = imagePathForEngine(request.imageFile);
    return request;
}

QImage drawWithEngine(const QString &engineFile, const PreviewRequest &request)
{
    // Each thread keeps the engines it has loaded; the component folder (and
    // so the engine's file) may change between runs of a test program.
    static thread_local std::map<QString, std::unique_ptr<PreviewEngine>> engines;
    std::unique_ptr<PreviewEngine> &engine = engines[engineFile];
    if (!engine)
        engine = std::make_unique<PreviewEngine>(engineFile);
    return engine->draw(request);
}

QImage previewPicture(const PreviewRequest &request)
{
    return drawWithEngine(PreviewEngine::componentEngineFile(), forEngine(request));
}

} // namespace vantorel
