/*
 * Covers the small helpers: CSV tables and key-value files, the resource cache, and the loose
 * reading of values as true or false.
 */
#include "framework/file/FileManager.h"
#include "framework/util/BoolUtil.h"
#include "framework/util/CSVSaveHelper.h"
#include "framework/util/ResourceCache.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using Utilities = EngineTest;

TEST_F(Utilities, CsvKeepsQuotedCommasAndEvensOutRaggedLines) {
    assets.Write("acts.csv", "act,cast\r\nseal,\"Pip, Mei\",surplus\r\n\r\ncannon\r\n");
    const CSVInit table("acts.csv");
    // Tables are held by column. The surplus third cell is dropped, the blank line skipped and the
    // short line filled with an empty cell, so the columns stay equally long.
    EXPECT_THAT(table.dict(),
                ElementsAre(Pair("act", ElementsAre("seal", "cannon")), Pair("cast", ElementsAre("Pip, Mei", ""))));
    CSVSaveHelper::SaveCSVInit(table, "acts.csv");
    EXPECT_EQ(FileManager::Instance().GetFileString("acts.csv"), "act,cast\r\nseal,\"Pip, Mei\"\r\ncannon,\r\n");

    // Leading and trailing commas and empty values are what a careless split would lose.
    const CSVSaveHelper::KeyValues pairs{{"edges", ",a,"}, {"empty", ""}};
    CSVSaveHelper::SaveKeyValue(pairs, "pairs.csv");
    EXPECT_EQ(CSVSaveHelper::GetKeyValue("pairs.csv"), pairs);
}

TEST_F(Utilities, TheCacheDropsTheLeastRecentlyUsed) {
    const Resource resource;
    ResourceCache& cache = ResourceCache::Instance();
    for (int i = 0; i < 50; ++i) cache.Add(std::to_string(i), &resource);
    // The cache is full with 50 entries. This load makes 0 the most recent, so adding one more
    // pushes out 1.
    cache.Load("0");
    cache.Add("50", &resource);
    EXPECT_EQ(cache.Load("0"), &resource);
    EXPECT_EQ(cache.Load("1"), nullptr);
    EXPECT_EQ(cache.Load("2"), &resource);
}

TEST(LooseTruth, TreatsTextsAndNumbersDifferently) {
    // A text is judged by its wording, so "0" is true while the number 0 is false.
    EXPECT_TRUE(BoolUtil::IsTure("0"));
    EXPECT_TRUE(BoolUtil::IsTure(0.5));
    EXPECT_TRUE(BoolUtil::IsFalse(std::string("False")));
    EXPECT_TRUE(BoolUtil::IsFalse(0));
    EXPECT_TRUE(BoolUtil::IsFalse(nullptr));
}

}  // namespace
