/*
 * Replays fuzzer inputs through the CP210x stream harness so that a sanitizer build reports any
 * regression. A few named seeds must return fixed values from FeedCP210xStream. Then every plain
 * file in the corpus directory and in the device data fuzz directory is fed once, and only the
 * file count is checked.
 */
#include "fuzz/device/CP210xStreamHarness.h"

#include "PrintQt.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing seed is fed as empty input
// instead of failing here.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Feed(const QByteArray& input) {
    return FeedCP210xStream(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

// The fuzz target's seeds and every input it ever crashed on, replayed under the sanitizers.
TEST(FuzzInputs, SeedsAndFormerFindingsRunClean) {
    const QDir seeds(QStringLiteral(DMS_FUZZ_CORPUS_DIR));
    ASSERT_TRUE(seeds.exists());
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("read_glucose")))), 2);
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("read_bytewise")))), 2);
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("write_id")))), 0);
    // meters whose length byte counts the whole frame, or nothing
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("read_whole_length")))), 2);
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("hba1c_checksum_aa")))), 1);
    EXPECT_EQ(Feed(Read(seeds.filePath(QStringLiteral("lipid_zero_length")))), 2);
    int files = 0;
    for (const QString& dir :
         {QStringLiteral(DMS_FUZZ_CORPUS_DIR), QStringLiteral(DMS_DEVICE_DATA_DIR "/fuzz")})
        for (const QFileInfo& file : QDir(dir).entryInfoList(QDir::Files)) {
            // The result is ignored: a run passes when no sanitizer report occurs. At least ten
            // files must have been found.
            Feed(Read(file.filePath()));
            ++files;
        }
    EXPECT_GE(files, 10);
}

} // namespace
