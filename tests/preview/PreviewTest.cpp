/*
 * Sends preview requests through the component's routine and its workers to a test engine that
 * records what it receives and counts calls, waits and releases. The request tests draw once and
 * then compare the recorded fields with what was set. The threading tests hold the engine so that
 * calls stop at a known point, then release it and look at the counters or the order of the
 * pictures. Release and call counts run on across tests, so those are compared with a value read
 * beforehand. The last test uses library paths that give no usable engine and expects null
 * pictures.
 */
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/clsMaterial.h>

#include "materials/LibraryEntryPath.h"
#include "preview/PreviewEngine.h"
#include "preview/PreviewWorker.h"
#include "testkit/TestEnvironment.h"

#include <QFile>
#include <QLibrary>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace vantorel;

namespace {

// The test engine installed under the engine's own name in the component
// folder, loaded by the component's preview routine.
class Preview : public ::testing::Test {
protected:
    // Runs once, before the first draw of the suite, so that the preview routine finds the test
    // engine when it comes to load one.
    static void SetUpTestSuite() { testengine::install(); }

    static const RecordedPreviewRequest &last() { return testengine::last(); }
    static int count(const char *name) { return testengine::count(name); }

    // The shares differ from one another, as do the parts of each vector, so two swapped fields
    // show up in the comparison.
    static void fillSample(clsMaterial &m)
    {
        m.settexturepreset(QStringLiteral("Woods\\Oak.tex"));
        m.setTextureType(QStringLiteral("Wood"));
        m.setimagefilename(QStringLiteral("grain, fine.png"));
        m.setAmbient(0.2);
        m.setDiffuse(0.6);
        m.setReflected(0.1);
        m.setPhongCoeff(0.3);
        m.setPhongExp(40);
        m.setTransparency(0.05);
        m.setMetallic(1);
        m.setOctaves(5);
        m.setOmega(0.55);
        m.setLambda(2.5);
        m.setTurb(1.7);
        // Centers become 1, 2, 3 and scales 4, 5, 6, so neither an axis nor a whole vector can be
        // mistaken for another.
        for (int i = 0; i < 3; ++i) {
            m.setCenter(i, 1 + i);
            m.setTexScale(i, 4 + i);
        }
        for (int i = 0; i < 5; ++i) {
            m.setCMapValue(i, 0.2 * i);
            // i + 1 keeps the first color off zero: the colors run from 0x010101 to 0x050505, and
            // an entry that was never copied stands out.
            m.setCMapColor(i, 0x010101 * (i + 1));
        }
    }
};

} // namespace

TEST_F(Preview, EditorRequestCarriesTheMaterialAlone)
{
    clsMaterial m;
    fillSample(m);
    PreviewRequest request;
    request.targetWindow = 4711;
    request.targetSize = QSize(185, 185);
    request.setMaterial(m);
    // Read before the draw, since earlier tests may have raised the counter already.
    const int releasesBefore = count("testEngineReleases");

    const QImage picture = previewPicture(request);

    // The test engine's picture is 3 by 2 although 185 by 185 was asked for. The size is asserted
    // first because the pixel reads below need it.
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixel(0, 0), TestPixel);
    // Pixels count up row by row: column 2 of row 1 is 1 * 3 + 2 = 5. The last pixel therefore
    // also proves that rows are copied with the right stride.
    EXPECT_EQ(picture.pixel(2, 1), TestPixel + 5);
    EXPECT_EQ(count("testEngineReleases"), releasesBefore + 1) << "the engine's picture is given back";

    const RecordedPreviewRequest &r = last();
    EXPECT_EQ(r.targetWindow, 4711);
    // Width sits in the low 16 bits and height above them: 185 + 65536 * 185 = 12124345.
    EXPECT_EQ(r.targetSize, 185 + 65536 * 185);
    // From here to the light intensity the request was left untouched, so these are the defaults
    // of PreviewRequest as the engine receives them; changing a default breaks this test.
    EXPECT_EQ(r.scene, "material only");
    EXPECT_EQ(r.projectionType, 1);
    EXPECT_EQ(r.normalType, 4);
    EXPECT_EQ(std::vector<double>(r.normal, r.normal + 3), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(std::vector<double>(r.mapCenter, r.mapCenter + 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(std::vector<double>(r.mapScale, r.mapScale + 3), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(r.rotation, 0);
    EXPECT_EQ(r.skew, 0);
    EXPECT_EQ(r.fit, 0);
    EXPECT_EQ(r.maintainAspect, 0);
    EXPECT_EQ(r.tile, 0);
    EXPECT_EQ(r.autoCenter, 0);
    EXPECT_EQ(r.lightIntensity, 1.5);

    EXPECT_EQ(r.materialFile, "Woods\\Oak.tex");
    EXPECT_EQ(r.textureType, "Wood");
    EXPECT_EQ(QString::fromUtf8(r.imageFile), libraryEntryPath(QStringLiteral("grain, fine.png")))
        << "a relative image name is found in the library";
    EXPECT_EQ(r.ambient, 0.2) << "shares go as fractions";
    EXPECT_EQ(r.diffuse, 0.6);
    EXPECT_EQ(r.reflected, 0.1);
    EXPECT_EQ(r.phongCoeff, 0.3);
    EXPECT_EQ(r.phongExp, 40);
    EXPECT_EQ(r.transparency, 0.05);
    EXPECT_EQ(r.metallic, 1);
    EXPECT_EQ(std::vector<double>(r.patternCenter, r.patternCenter + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(r.patternScale, r.patternScale + 3), (std::vector<double>{4, 5, 6}));
    // The material's Lambda arrives as lacunarity and its Omega as fractalDimension.
    EXPECT_EQ(r.lacunarity, 2.5);
    EXPECT_EQ(r.fractalDimension, 0.55);
    EXPECT_EQ(r.octaves, 5);
    EXPECT_EQ(r.turbulence, 1.7);
    for (int i = 0; i < 5; ++i) {
        // Exact comparison works because both sides compute the same 0.2 * i in double; a detour
        // through float on the way would fail here.
        EXPECT_EQ(r.cmapValues[i], 0.2 * i);
        EXPECT_EQ(r.cmapColors[i], 0x010101 * (i + 1));
    }
}

TEST_F(Preview, MappingFieldsAndFlagsReachTheEngine)
{
    PreviewRequest request;
    request.scene = QStringLiteral("cube");
    // Integer division makes the height 70000 / 65536 + 1 = 2, so the packed size is 3 + 131072 =
    // 131075.
    request.targetSize = QSize(3, 70000 / 65536 + 1);
    request.projectionType = MatSpherical;
    request.normalType = MatUser;
    request.normal = {0.5, -0.5, 0.25};
    request.mapCenter = {7, 8, 9};
    request.mapScale = {2, 2, 3};
    request.rotation = 45;
    request.skew = -10;
    request.fit = true;
    request.tile = true;
    request.lightIntensity = 6;
    // The letters beyond ASCII take two bytes each in UTF-8, so a Latin-1 conversion would not
    // survive the comparison below.
    request.materialFile = QStringLiteral("Stones\\Größe.tex");
    ASSERT_FALSE(previewPicture(request).isNull());
    const RecordedPreviewRequest &r = last();
    EXPECT_EQ(r.scene, "cube");
    EXPECT_EQ(r.targetSize, 3 + 65536 * 2);
    // The engine gets plain numbers, so these lines pin the values behind MatSpherical and
    // MatUser.
    EXPECT_EQ(r.projectionType, 3);
    EXPECT_EQ(r.normalType, 5);
    EXPECT_EQ(std::vector<double>(r.normal, r.normal + 3), (std::vector<double>{0.5, -0.5, 0.25}));
    EXPECT_EQ(std::vector<double>(r.mapCenter, r.mapCenter + 3), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(std::vector<double>(r.mapScale, r.mapScale + 3), (std::vector<double>{2, 2, 3}));
    EXPECT_EQ(r.rotation, 45);
    EXPECT_EQ(r.skew, -10);
    EXPECT_EQ(r.fit, -1) << "true goes as -1";
    EXPECT_EQ(r.maintainAspect, 0);
    EXPECT_EQ(r.tile, -1);
    EXPECT_EQ(r.autoCenter, 0);
    EXPECT_EQ(r.lightIntensity, 6);
    EXPECT_EQ(QString::fromStdString(r.materialFile), QStringLiteral("Stones\\Größe.tex")) << "texts go as UTF-8";
}

TEST_F(Preview, NoPictureIsANullImage)
{
    PreviewRequest request;
    request.scene = QStringLiteral("nothing");
    EXPECT_TRUE(previewPicture(request).isNull());
    // Taken after the first draw, so that the count covers just the "empty" scene, where the
    // engine does hand over a picture.
    const int releases = count("testEngineReleases");
    request.scene = QStringLiteral("empty");
    EXPECT_TRUE(previewPicture(request).isNull());
    EXPECT_EQ(count("testEngineReleases"), releases + 1) << "an unusable picture is still given back";
}

TEST_F(Preview, EngineIsLoadedOncePerThread)
{
    const int calls = count("testEngineCalls");
    QImage fromOtherThread;
    // Joined at once, so the image is written before it is read and the two draws do not overlap.
    std::thread([&] { fromOtherThread = previewPicture(PreviewRequest{}); }).join();
    EXPECT_FALSE(fromOtherThread.isNull());
    EXPECT_FALSE(previewPicture(PreviewRequest{}).isNull());
    // Both threads must have reached the engine, one call each.
    EXPECT_EQ(count("testEngineCalls"), calls + 2);
}

TEST_F(Preview, TheProcessCallsTheEngineOneAtATime)
{
    const auto engineWaiting = [](int calls) { return testengine::count("testEngineWaiting") == calls; };
    // Held before any thread starts, so the first call is sure to stop inside the engine.
    testengine::HeldEngine held;
    std::thread first([] { previewPicture(PreviewRequest{}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return engineWaiting(1); }, 5000));
    std::thread second([] { previewPicture(PreviewRequest{}); });
    PreviewWorker worker;
    worker.submit(PreviewRequest{});
    // Proves an absence, so a passing run waits the full 300 ms. The second thread and the worker
    // both have a request pending in that time.
    EXPECT_FALSE(QTest::qWaitFor([&] { return engineWaiting(2); }, 300))
        << "another call went into the engine while one was drawing";
    // The release has to come before the joins: the first thread sits in the held call and the
    // second waits behind it.
    held.release();
    first.join();
    second.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !worker.busy(); }, 5000));
    // The highest number of calls ever inside together, which also catches an overlap after the
    // release, when the waiting count is no longer watched.
    EXPECT_EQ(count("testEngineMostAtOnce"), 1);
}

TEST_F(Preview, WorkersShareOneThreadThatServesPreviewsBeforeBackgroundWork)
{
    PreviewWorker busy, background(nullptr, PreviewWorker::Priority::Background), preview;
    QStringList order;
    // The worker as context object makes the handler run in the thread the worker lives in, this
    // one, so order needs no lock. name is copied because the loop variable is gone when the
    // signal arrives.
    for (auto [worker, name] : {std::pair{&busy, "busy"}, {&background, "background"}, {&preview, "preview"}})
        QObject::connect(worker, &PreviewWorker::pictureReady, worker, [&order, name = name] { order << name; });
    testengine::HeldEngine held;
    busy.submit(PreviewRequest{});
    // Once busy occupies the drawing thread, the next two requests must queue, and their priority
    // decides which is served first.
    ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000));
    // Background goes in ahead of preview on purpose: serving in order of arrival would give busy,
    // background, preview and fail.
    background.submit(PreviewRequest{});
    preview.submit(PreviewRequest{});
    EXPECT_EQ(testengine::count("testEngineWaiting"), 1) << "one thread draws for every worker";
    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 5000));
    EXPECT_EQ(order, (QStringList{"busy", "preview", "background"}));
}

TEST_F(Preview, AWorkerGoneBeforeItsPictureIsNotWaitedFor)
{
    testengine::HeldEngine held;
    auto worker = std::make_unique<PreviewWorker>();
    worker->submit(PreviewRequest{});
    ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000));
    // The worker is destroyed while its call is still held, and the release comes afterwards, so a
    // destructor that waited for the picture would hang here.
    worker.reset();
    held.release();
    PreviewWorker next;
    QSignalSpy pictures(&next, &PreviewWorker::pictureReady);
    // The thread is shared, so a new worker must still be served after the abandoned call, and
    // must receive one picture, its own.
    next.submit(PreviewRequest{});
    EXPECT_TRUE(pictures.wait(5000));
    EXPECT_EQ(pictures.count(), 1);
}

TEST(PreviewWithoutEngine, GivesNoPictureAndNoError)
{
    const QString notALibrary = testkit::componentFolder() + QStringLiteral("/not_an_engine.so");
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a library");
    file.close();

    // Three ways to have no engine: the file is missing, the file is not a library, and the
    // library loads but lacks the entry point. Each must end in a null image.
    for (const QString &path : {testkit::componentFolder() + QStringLiteral("/missing/libvantorel_engine.so"),
                                notALibrary, QStringLiteral("libm.so.6") /* loads, has no previewMaterial */}) {
        // A new engine object for each path, so no attempt can profit from an earlier one.
        PreviewEngine engine(path);
        EXPECT_TRUE(engine.draw(PreviewRequest{}).isNull()) << path.toStdString();
    }
}
