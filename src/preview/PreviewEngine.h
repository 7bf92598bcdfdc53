// The rendering engine library that draws material previews. It is loaded
// at run time, never linked, so the component works (without previews) when
// the engine is missing.
#pragma once

#include "preview/PreviewRequest.h"

#include <vantorel/engine.h>

#include <QImage>
#include <QLibrary>

namespace vantorel {

class PreviewEngine {
public:
    // The engine library at file; loaded on the first draw.
    explicit PreviewEngine(const QString &file);

    // The engine named by the build setting, in the component's engine
    // folder (frame/ComponentFolder.h).
    static QString componentEngineFile();

    // The engine's picture for request (as forEngine made it); a null image
    // when the library cannot be loaded, lacks its entry point, fails or
    // draws nothing. Any thread may draw; the calls of the whole process
    // are made one at a time, whatever engine object they go through.
    QImage draw(const PreviewRequest &request);

private:
    bool load();

    QLibrary m_library;
    vtl_preview_material_fn m_entry = nullptr;
    vtl_preview_image_problem_fn m_imageProblem = nullptr; // optional
};

// Why picture shows the missing-image squares instead of its image texture,
// as the engine said (a vtl_image_problem; VTL_IMAGE_OK when it drew the
// image, needs none, or cannot tell). The picture carries it as one of its
// texts, so it reaches the preview box through every queue unchanged.
int imageProblemOf(const QImage &picture);

// The request as the engine takes it: an image named relative to the
// library becomes its native path. Reads the thread's library folder, so it
// runs on the thread that built the request.
PreviewRequest forEngine(PreviewRequest request);

// Draws request (as forEngine made it) with the engine library at
// engineFile, loaded once per thread and file.
QImage drawWithEngine(const QString &engineFile, const PreviewRequest &request);

// The preview routine: draws through this thread's engine, loaded once from
// the component folder, and waits for the picture. Never reports an error.
// The dialogs never call it on their thread: they ask a PreviewWorker.
QImage previewPicture(const PreviewRequest &request);

} // namespace vantorel
