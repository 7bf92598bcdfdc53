// The library's thumbnails: drawn once in the background, kept on disk per
// user, drawn again when the material or its image changes, the placeholder
// for what cannot be drawn, the screen's files first, memory bounded.
#include "testkit/engine/TestEngineAccess.h"

#include <vantorel/clsMaterial.h>

#include "materials/MaterialFile.h"
#include "preview/PreviewEngine.h"
#include "preview/PreviewWorker.h"
#include "preview/ThumbnailCache.h"
#include "preview/ThumbnailDisk.h"
#include "testkit/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

using namespace vantorel;

namespace {

// The fixture is built anew for each test, so the cache root and the library folder start out
// empty. Create a ThumbnailCache inside a test body, after SetUp has redirected XDG_CACHE_HOME.
class Thumbnails : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testengine::install(); }

    void SetUp() override
    {
        // An unset variable comes back as an empty array, and TearDown then sets it to empty. The
        // XDG rules treat empty like unset.
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_oldCache); }

    // A material file of the library folder, its diffuse share telling the
    // materials apart in the engine's record.
    QString material(const QString &name, double diffuse = 0.5, const QString &image = QString())
    {
        clsMaterial m;
        m.setTextureType(image.isEmpty() ? QStringLiteral("Marble") : QStringLiteral("Image"));
        m.setimagefilename(image);
        m.setDiffuse(diffuse);
        // Reusing a name overwrites the earlier file; the redraw test changes a material that way.
        const QString path = m_library.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(MaterialFile::writeFile(m, path));
        return path;
    }

    QString imageFile(const QString &name)
    {
        QImage pixels(4, 4, QImage::Format_RGB32);
        pixels.fill(Qt::darkGreen);
        const QString path = m_library.filePath(name);
        EXPECT_TRUE(pixels.save(path));
        return path;
    }

    // The count is not reset between tests, so callers compare it with a value taken just before
    // the step they check.
    static int engineCalls() { return testengine::count("testEngineCalls"); }

    // Asks until the cache has an answer for every file, then until it has
    // written what it drew.
    static QList<QImage> wait(ThumbnailCache &cache, const QStringList &files, int size)
    {
        QList<QImage> pictures;
        const bool answered = QTest::qWaitFor(
            [&] {
                // The predicate runs repeatedly. Without clearing, null pictures from an earlier
                // round would stay in the list and the check could not succeed.
                pictures.clear();
                for (const QString &file : files)
                    pictures << cache.thumbnail(file, size);
                // The placeholder is not null either, so a file that cannot be drawn also counts
                // as answered.
                return std::all_of(pictures.begin(), pictures.end(), [](const QImage &p) { return !p.isNull(); });
            },
            5000);
        EXPECT_TRUE(answered) << "no thumbnail within five seconds";
        // Callers look at the files on disk or open another cache next, so the writing has to be
        // finished too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return cache.isIdle(); }, 5000));
        return pictures;
    }

    QStringList cacheFiles() const
    {
        QStringList files;
        // Searches subfolders, and in no fixed order, so tests check the number of files before
        // using an index.
        for (QDirIterator it(ThumbnailCache::folder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files;
    }

    QTemporaryDir m_cache;
    QTemporaryDir m_library;
    QByteArray m_oldCache;
};

} // namespace

TEST_F(Thumbnails, AreDrawnOnceThenServedFromDiskByANewCache)
{
    const QString file = material(QStringLiteral("Oak.tex"));
    const int before = engineCalls();
    {
        ThumbnailCache cache;
        // The first request can only start the work; wait() asks again until the picture has
        // arrived.
        EXPECT_TRUE(cache.thumbnail(file, ThumbnailCache::TreeSize).isNull()) << "nothing is drawn on the asking thread";
        const QList<QImage> tree = wait(cache, {file}, ThumbnailCache::TreeSize);
        const QList<QImage> grid = wait(cache, {file}, ThumbnailCache::GridSize);
        EXPECT_EQ(tree[0].size(), QSize(16, 16));
        EXPECT_EQ(grid[0].size(), QSize(96, 96));
        EXPECT_EQ(grid[0].pixel(0, 0), TestPixel) << "the engine's picture, fitted to the size";
        // Two sizes of one material cost two engine calls, however often wait() asked.
        EXPECT_EQ(engineCalls(), before + 2);
        EXPECT_EQ(testengine::last().scene, "sphere");
        // Both sides packed into one number, one in the low 16 bits and the other above: 96 +
        // 65536 * 96 = 6291552. The grid picture was drawn last, so its size is the one recorded.
        EXPECT_EQ(testengine::last().targetSize, 96 + 65536 * 96);
    }

    const QStringList files = cacheFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(ThumbnailCache::folder().startsWith(m_cache.path() + QStringLiteral("/vantorel/thumbnails")));
    for (const QString &path : files) {
        // The mask 0777 drops the file type bits that stat puts into the same field, leaving the
        // permissions: the owner alone may read the picture or enter its folder.
        struct stat picture {}, folder {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &picture), 0);
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder), 0);
        EXPECT_EQ(picture.st_mode & 0777, 0600u) << path.toStdString();
        EXPECT_EQ(folder.st_mode & 0777, 0700u) << path.toStdString();
        EXPECT_EQ(QImage(path).text(QStringLiteral("Thumb::URI")), QUrl::fromLocalFile(file).toString());
    }

    ThumbnailCache again;
    // Connected before the first request, so the single announcement cannot be missed.
    QSignalSpy ready(&again, &ThumbnailCache::thumbnailReady);
    const QList<QImage> fromDisk = wait(again, {file}, ThumbnailCache::GridSize);
    EXPECT_EQ(fromDisk[0].pixel(0, 0), TestPixel);
    EXPECT_EQ(engineCalls(), before + 2) << "a picture on disk is not drawn again";
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(Thumbnails, AreDrawnAgainWhenTheMaterialOrItsImageChanges)
{
    const QString image = imageFile(QStringLiteral("grain.png"));
    const QString file = material(QStringLiteral("Grain.tex"), 0.5, image);
    // The control: nothing changes this material, so a redraw of it would show up as one call too
    // many.
    const QString plain = material(QStringLiteral("Plain.tex"));
    const int size = ThumbnailCache::TreeSize;
    {
        ThumbnailCache cache;
        wait(cache, {file, plain}, size);
    }
    // Moves the modification time 60 seconds on, far enough for a file system with coarse times.
    // ReadWrite keeps the content, and setFileTime needs the file open.
    const auto later = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                  QFileDevice::FileModificationTime));
    };

    // The cases build on each other: the picture one case draws is on disk for the next. In the
    // last one both content and image are as the case before left them, so no call is expected.
    const struct {
        const char *change;
        std::function<void()> make;
        bool redrawn;
    } cases[] = {
        {"the material's content", [&] { material(QStringLiteral("Grain.tex"), 0.25, image); }, true},
        {"the image's modification time", [&] { later(image); }, true},
        {"only the material's modification time", [&] { later(file); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        const int before = engineCalls();
        // A new cache for each case has no pictures in memory and must judge the files on disk.
        ThumbnailCache cache;
        wait(cache, {file, plain}, size);
        // One call is for Grain.tex; Plain.tex would make it two.
        EXPECT_EQ(engineCalls(), before + (c.redrawn ? 1 : 0));
    }
    // The last drawing belongs to the image case, made with the 0.25 written by the first case.
    EXPECT_DOUBLE_EQ(testengine::last().diffuse, 0.25);

    // The same cache, told that an editor saved the material, draws it
    // again and says so; until then it shows the old picture.
    ThumbnailCache cache;
    // Brings the 0.25 picture into this cache before the file changes, so there is an old picture
    // to show.
    wait(cache, {file}, size);
    material(QStringLiteral("Grain.tex"), 0.75, image);
    const int before = engineCalls();
    QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);
    cache.refresh(file);
    EXPECT_FALSE(cache.thumbnail(file, size).isNull());
    // The spy's wait() counts signals that arrive after it is called, so the redraw has to be
    // announced from the event loop and not within refresh().
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(engineCalls(), before + 1);
    EXPECT_DOUBLE_EQ(testengine::last().diffuse, 0.75);
}

TEST_F(Thumbnails, ACorruptCacheFileIsDrawnAgain)
{
    const QString file = material(QStringLiteral("Slate.tex"));
    {
        ThumbnailCache cache;
        wait(cache, {file}, ThumbnailCache::GridSize);
    }
    const QStringList files = cacheFiles();
    ASSERT_EQ(files.size(), 1);
    // Two kinds of damage: a PNG signature followed by junk, which gets past a check of the first
    // bytes, and an empty file.
    for (const QByteArray &garbage : {QByteArray("\x89PNG\r\n\x1a\nbroken"), QByteArray()}) {
        QFile broken(files[0]);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(garbage);
        broken.close();
        const int before = engineCalls();
        // A cache that already held the picture in memory would hide the broken file. The second
        // round damages the file that the first round repaired.
        ThumbnailCache cache;
        const QList<QImage> pictures = wait(cache, {file}, ThumbnailCache::GridSize);
        EXPECT_EQ(pictures[0].pixel(0, 0), TestPixel);
        EXPECT_EQ(engineCalls(), before + 1);
        EXPECT_EQ(QImage(files[0]).size(), QSize(96, 96)) << "the new picture replaces the broken file";
    }
}

TEST_F(Thumbnails, WhatCannotBeReadOrDrawnGetsThePlaceholderAndNoError)
{
    const QString folder = m_library.filePath(QStringLiteral("Folder.tex"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = m_library.filePath(QStringLiteral("Pipe.tex"));
    // Opening a pipe for reading blocks until something writes to it, so a cache that simply
    // opened this file would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString fine = material(QStringLiteral("Fine.tex"));
    const QString notAnEngine = m_library.filePath(QStringLiteral("not_an_engine.so"));
    QFile bogus(notAnEngine);
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("this is not a library");
    bogus.close();

    // Three cases pair the normal engine with an unreadable material; the last pairs a good
    // material with a file that cannot be loaded as an engine.
    const struct {
        const char *what;
        QString file;
        QString engine;
    } cases[] = {
        {"a missing file", m_library.filePath(QStringLiteral("Gone.tex")), QString()},
        {"a folder", folder, QString()},
        {"a pipe", pipe, QString()},
        {"an engine that draws nothing", fine, notAnEngine},
    };
    const int size = ThumbnailCache::GridSize;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ThumbnailCache cache(c.engine.isEmpty() ? PreviewEngine::componentEngineFile() : c.engine, nullptr);
        QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);
        const QList<QImage> pictures = wait(cache, {c.file}, size);
        EXPECT_EQ(pictures[0], ThumbnailCache::placeholder(size));
        // A failure is announced like a picture, and once, although wait() asks several times.
        EXPECT_EQ(ready.count(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());

        // The file is as bad as before, so refresh() must lead to neither a signal nor an engine
        // call.
        const int calls = engineCalls();
        cache.refresh(c.file);
        EXPECT_EQ(cache.thumbnail(c.file, size), ThumbnailCache::placeholder(size));
        EXPECT_TRUE(QTest::qWaitFor([&] { return cache.isIdle(); }, 5000));
        EXPECT_EQ(ready.count(), 1) << "a failure is remembered, not tried again and again";
        EXPECT_EQ(engineCalls(), calls);
    }
}

TEST_F(Thumbnails, TheScreensFilesAreDrawnFirstAndTheMainPreviewBeforeAll)
{
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files << material(QStringLiteral("M%1.tex").arg(i), 0.1 * (i + 1));
    ThumbnailCache cache;
    // Both signals append to one list, which makes the order across the two objects visible. With
    // cache as the context object, both lambdas run in its thread.
    QStringList order;
    QObject::connect(&cache, &ThumbnailCache::thumbnailReady, &cache,
                     [&](const QString &file) { order << QFileInfo(file).baseName(); });
    PreviewWorker preview;
    QObject::connect(&preview, &PreviewWorker::pictureReady, &cache, [&] { order << QStringLiteral("preview"); });
    {
        // M0 is being drawn and M1 handed to the engine next; the rest wait
        // in the cache, where the screen's files go first.
        testengine::HeldEngine held;
        cache.thumbnail(files[0], 16);
        // Without this wait M1 could be requested before M0 has reached the engine, and the order
        // would depend on timing.
        ASSERT_TRUE(QTest::qWaitFor([] { return testengine::count("testEngineWaiting") == 1; }, 5000));
        cache.thumbnail(files[1], 16);
        // The two are M0, held in the engine, and M1 behind it. M1 has left the cache's queue, so
        // prioritize() can no longer move anything ahead of it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cache.activity().drawing == 2; }, 5000));
        for (int i = 2; i < 6; ++i)
            cache.thumbnail(files[i], 16);
        cache.prioritize({files[5], files[3]}, 16);
        // M2 to M5 are the four. M5 and M3 come first in the order given to prioritize(), then M2
        // and M4 in the order they were requested.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cache.activity().waitingToDraw == 4; }, 5000));
        // Submitted last, yet expected second: it passes M1 as well as the cache's queue.
        preview.submit(PreviewRequest{});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 7; }, 5000));
    EXPECT_EQ(order, (QStringList{"M0", "preview", "M1", "M5", "M3", "M2", "M4"}));
}

TEST_F(Thumbnails, MemoryStaysWithinItsBound)
{
    // 512-pixel pictures take 1 MiB each: 24 of them outgrow the bound.
    const int size = 512;
    QStringList files;
    for (int i = 0; i < 24; ++i)
        files << material(QStringLiteral("Big%1.tex").arg(i), 0.01 * i);
    ThumbnailCache cache;
    // Sampled at each announcement, because the final level alone would not show a bound exceeded
    // on the way.
    qint64 most = 0;
    QObject::connect(&cache, &ThumbnailCache::thumbnailReady, &cache,
                     [&] { most = std::max(most, cache.memoryBytes()); });
    const QStringList onScreen = files.mid(0, 4);
    // Set before the requests, so the four are known as on screen when the later pictures need
    // room.
    cache.prioritize(onScreen, size);
    for (const QString &file : files)
        cache.thumbnail(file, size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.isIdle(); }, 10000));
    // Shows that memory really filled up; otherwise the upper limit would hold without being
    // tested.
    EXPECT_GT(most, ThumbnailCache::MemoryBytes / 2);
    EXPECT_LE(most, ThumbnailCache::MemoryBytes);
    EXPECT_LE(cache.memoryBytes(), ThumbnailCache::MemoryBytes);
    for (const QString &file : onScreen)
        EXPECT_FALSE(cache.thumbnail(file, size).isNull()) << "the screen's pictures stay";
    EXPECT_TRUE(cache.thumbnail(files[4], size).isNull()) << "the oldest of the others went";
}

TEST_F(Thumbnails, APictureWithTransparentPartsKeepsThemOnDisk)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 100, 50, 255));
    picture.setPixel(1, 1, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 2, qRgba(10, 20, 30, 128));
    const QString folder = ThumbnailCache::folder();
    // Writes through the disk functions without a cache. Folder, size and key must match those
    // given to pictureFile() below.
    ASSERT_TRUE(thumbnails::write(folder, 8, "picture", picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                  m_library.filePath(QStringLiteral("Any.tex"))));
    const QImage back = QImage(thumbnails::pictureFile(folder, 8, "picture")).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back.pixel(0, 0), qRgba(200, 100, 50, 255));
    EXPECT_EQ(qAlpha(back.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(back.pixel(2, 2)), 128);
    // Premultiplying loses precision: 20 * 128 / 255 is stored as 10, and 10 * 255 / 128 gives
    // about 19.9. Hence a tolerance of 1.
    EXPECT_NEAR(qGreen(back.pixel(2, 2)), 20, 1);
}
