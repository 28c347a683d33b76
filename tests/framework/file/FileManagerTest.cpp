/*
 * Exercises reading, writing and queued saving on a real data folder. Reads answer trouble with an
 * empty result, direct writes throw, and Save logs its failure and leaves the old file alone.
 */
#include "framework/file/FileManager.h"

#include <nlohmann/json.hpp>

#include "framework/file/FileQueues.h"
#include "support/EngineTest.h"

using namespace std::string_literals;

namespace {

class Files : public EngineTest {
protected:
    FileManager& files = FileManager::Instance();
};

TEST_F(Files, ReadAsUtf8OrAsNothing) {
    data.Write("marked", "\xEF\xBB\xBF天");
    // The byte order mark selects the decoding: after FF FE the bytes 29 59 are little-endian
    // U+5929, the same character as above.
    data.Write("wide", "\xFF\xFE\x29\x59"s);
    files.CreateFolder("folder");
    EXPECT_EQ(files.GetFileString("marked"), "天");
    EXPECT_EQ(files.GetFileString("wide"), "天");
    EXPECT_EQ(files.GetFileString("missing"), "");
    EXPECT_EQ(files.GetFileString("folder"), "");
}

TEST_F(Files, AFailedWriteIsReported) {
    // On Linux this device can be opened but fails each write for lack of space, so the error
    // shows up after a successful open.
    std::filesystem::create_symlink("/dev/full", files.GetPath("full"));
    EXPECT_THROW(files.SaveString("full", "coins"), std::system_error);
    EXPECT_THROW(files.SaveString("no folder/file", "coins"), std::system_error);
    EXPECT_THROW(files.Rename("missing", "file"), std::system_error);
}

TEST_F(Files, SaveMakesFoldersAndKeepsTheOldBytesWhenItFails) {
    files.Save("deep/file", "old");
    // Save leaves its temporary file behind, holding the same bytes as the real one.
    EXPECT_EQ(files.GetFileString("deep/file.tmp"), "old");

    files.Delete("deep/file.tmp");
    // A folder in the temporary file's place makes the write fail before the real file is touched.
    files.CreateFolder("deep/file.tmp");
    files.Save("deep/file", "new");
    EXPECT_EQ(log.Count("save error: "), 1);
    EXPECT_EQ(files.GetFileString("deep/file"), "old");
}

TEST_F(Files, AQueuedObjectComesBackOnlyAsItsOwnType) {
    using Prices = std::vector<int>;
    FileSaveManager::Instance().Add(std::make_unique<FileSaveObjectQuest<Prices>>("prices", Prices{5, 8}));
    // The queue writes while frames run, so the object can't be read back before this.
    Run(1);
    EXPECT_EQ(files.GetSaveObject<Prices>("prices"), (Prices{5, 8}));
    EXPECT_FALSE(files.GetSaveObject<std::string>("prices"));
    EXPECT_FALSE(files.GetSaveObject<Prices>("missing"));
    // Arrays in arrays, a hundred thousand deep.
    files.SaveString("deep", std::string(100000, '\x81') + '\0');
    // Such nesting must give an empty result; a parser that recursed once per level could exhaust
    // the stack.
    EXPECT_FALSE(files.GetSaveObject<Prices>("deep"));
}

}  // namespace
