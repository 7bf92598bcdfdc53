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

    // The engine beside the component, named by the build setting.
    static QString componentEngineFile();

    // The engine's picture for request (as forEngine made it); a null image
    // when the library cannot be loaded, lacks its entry point, fails or
    // draws nothing. Any thread may draw, one at a time per engine object.
    QImage draw(const PreviewRequest &request);

private:
    bool load();

    QLibrary m_library;
    vtl_preview_material_fn m_entry = nullptr;
};

// The request as the engine takes it: an image named relative to the
// library becomes its native path. Reads the thread's library folder, so it
// runs on the thread that built the request.
PreviewRequest forEngine(PreviewRequest request);

// The preview routine of the dialogs: draws through this thread's engine,
// loaded once from the component folder. Never reports an error.
QImage previewPicture(const PreviewRequest &request);

} // namespace vantorel
