/*
 * Tests how the reference map tables are numbered, filled and put into cut order. Each test works
 * on the table whose number the fixture holds in `table`, adds entries under text keys and
 * compares the resulting order as one string. The order starts with the newest key; it can be
 * reversed, rearranged key by key or rebuilt from numbered tile keys, and PqGiInitializeCutOrder
 * restores it. The numbers of the tables and of their roles are state of the library, so a test
 * that changes the roles puts them back.
 */
#include "tests/support/tables.h"

namespace {

class RefMaps : public Tables {
protected:
    /// The cut order, each key with its user info if it has any.
    std::string Order() const {
        // A position past the end leaves the buffers as they were, so a key that still starts with
        // "?" marks the end. No key in these tests may start with that character.
        std::string order;
        for (std::int16_t position = 0;; ++position) {
            char key[256] = "?";
            char info[256] = "";
            PqGiGetInfoAtCutOrder(table, position, key, info);
            if (key[0] == '?') return order;
            order.append(order.empty() ? "" : " ").append(key).append(info);
        }
    }
    int Info(const char* key) const {
        // 99 is a value that no test stores, so it would show if the call wrote nothing.
        std::uint8_t info = 99;
        EXPECT_OK(PqGiFindRefMapInfo(table, key, &info));
        return info;
    }
};

TEST_F(RefMaps, TablesAreRenumberedButRolesAreNot) {
    EXPECT_EQ(table, 0);
    EXPECT_EQ(PqGiGetRefMapRouterPlotIndex(), -1);
    EXPECT_EQ(PqGiGetRefMapPlotConditionIndex(), 0);
    EXPECT_OK(PqGiCreateRefMapTable(&table));
    Add("K");
    EXPECT_OK(PqGiSetRefMapRouterPlotIndex(1));
    EXPECT_OK(PqGiSetRefMapPlotConditionIndex(2));
    // These setters take the number of a table that doesn't exist without complaint.
    for (auto set : {PqGiSetRefMapLayerIndex, PqGiSetRefMapColorIndex,
                     PqGiSetRefMapRouterOffsetSIndex, PqGiSetRefMapRouterOffsetEIndex}) {
        EXPECT_OK(set(99));
    }
    PQRECT bounds{};
    EXPECT_OK(
        PqGiGetArtsBoundsByFlag(&bounds, 0, 0));  // the current and the tile table are still 0
    EXPECT_OK(PqGiRegistTileCutOrder("T", 0));
    // Table 1, with its one key, moves down to number 0, while the two roles keep the numbers 1
    // and 2.
    EXPECT_OK(PqGiDeleteSpecificRefMapTable(0));
    EXPECT_EQ(PqGiGetRefMapArtCount(0), 1);
    EXPECT_EQ(PqGiGetRefMapRouterPlotIndex(), 1);
    EXPECT_EQ(PqGiGetRefMapPlotConditionIndex(), 2);
    // Back to the defaults that the start of the test expects.
    PqGiSetRefMapRouterPlotIndex(-1);
    PqGiSetRefMapPlotConditionIndex(0);

    while (table < INT16_MAX) ASSERT_EQ(PqGiCreateRefMapTable(&table), kPqSuccess);
    EXPECT_EQ(PqGiCreateRefMapTable(&table), kPqErrTableIndex);
}

TEST_F(RefMaps, BadNumbersAndNullsChangeNothing) {
    Add("K");
    std::uint8_t info = 0;
    char text[8] = "?";
    // The numbers just below and just above the only table, 0.
    for (const std::int16_t bad : {-1, 1}) {
        EXPECT_EQ(PqGiAddRefMapData(bad, "L", 0, layer), kPqErrTableIndex);
        EXPECT_EQ(PqGiFindRefMapInfo(bad, "K", &info), kPqErrTableIndex);
        EXPECT_EQ(PqGiSetAllRefMapUserInfo(bad, 0, nullptr), kPqErrTableIndex);
        EXPECT_EQ(PqGiDeleteSpecificRefMapTable(bad), kPqErrTableIndex);
        EXPECT_EQ(PqGiRefMapTableUniqTrace(bad, nullptr, Collect), kPqErrTableIndex);
        // A bad tile index is accepted here and reported by the next call that needs the tile
        // table.
        EXPECT_OK(PqGiSetRefMapTileIndex(bad));
        EXPECT_EQ(PqGiRegistTileCutOrder("K", 0), kPqErrNoTileTable);

        EXPECT_EQ(PqGiGetRefMapArtCount(bad), 0);
        PqGiReverseRefMapCurOrder(bad);
        PqGiChangeCutOrder(bad, "K", 0);
        PqGiGetInfoAtCutOrder(bad, 0, text, text);
        PqGiGetInfoAtCutOrder(table, bad, text, text);
        // The calls after PqGiRegistTileCutOrder return no result code, and leave the last
        // recorded error alone.
        EXPECT_EQ(g_ExceptionContext.lastError, kPqErrNoTileTable);
    }
    EXPECT_EQ(PqGiAddRefMapData(table, nullptr, 0, layer), kPqErrMissing);
    EXPECT_EQ(PqGiSetRefMapUserInfo(table, "K", kPqUserInfoText, nullptr), kPqErrMissing);
    EXPECT_EQ(PqGiRefMapTableTrace(table, 0, nullptr, nullptr, 0), kPqErrMissing);
    PqGiChangeCutOrder(table, nullptr, 0);
    EXPECT_STREQ(text, "?");
    EXPECT_EQ(Order(), "K");
}

TEST_F(RefMaps, EntriesKeepTheirInfoAndText) {
    Add("K", 3);
    Add("L", 4);
    Add("K", 5);
    // The second "K" adds no new key to the count, and the key keeps its first info, 3 and not 5.
    EXPECT_EQ(PqGiGetRefMapArtCount(table), 2);
    EXPECT_OK(PqGiSetRefMapInfo(table, "L", 6));
    EXPECT_OK(PqGiSetRefMapInfo(table, "absent", 7));
    EXPECT_EQ((std::vector{Info("K"), Info("L"), Info("absent")}), (std::vector{3, 6, 0}));

    char all[] = "=all";
    char own[] = "=own";
    std::int32_t address = 1;
    EXPECT_OK(PqGiGetRefMapUserInfo(table, "K", &address));
    EXPECT_EQ(address, 0);
    EXPECT_OK(PqGiSetAllRefMapUserInfo(table, kPqUserInfoText, all));
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "K", kPqUserInfoText, own));
    // Unlike a null text, a null of kind 2 is accepted; the text "=own" stays.
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "K", 2, nullptr));
    EXPECT_OK(PqGiSetRefMapUserInfo(table, "absent", kPqUserInfoText, own));
    EXPECT_OK(PqGiGetRefMapUserInfo(table, "K", &address));
    EXPECT_NE(address, 0);
    EXPECT_EQ(Order(), "L=all K=own");
}

TEST_F(RefMaps, CutOrderIsRearrangedAndRestored) {
    EXPECT_OK(PqGiCreateRefMapTable(&table));  // not the first
    for (const char* key : {"K", "L", "M"}) Add(key);
    // The reversal gives K L M, and a new key still goes to the front.
    PqGiReverseRefMapCurOrder(table);
    Add("N");
    EXPECT_EQ(Order(), "N K L M");

    // Each move starts from the restored order N M L K. The key is taken out first and then
    // inserted: without M, position 2 in N L K gives N L M K. Positions outside the order mean its
    // nearer end, and an absent key changes nothing.
    const std::tuple<const char*, int, const char*> moves[] = {
        {"M", 2, "N L M K"},  {"L", -5, "L N M K"}, {"M", 3, "N L K M"},
        {"N", 99, "M L K N"}, {"K", 1, "N K M L"},  {"absent", 0, "N M L K"}};
    for (const auto& [key, position, order] : moves) {
        PqGiInitializeCutOrder();
        PqGiChangeCutOrder(table, key, position);
        EXPECT_EQ(Order(), order);
    }
}

TEST_F(RefMaps, TileOrderTakesTheLowestNumbersThatExist) {
    // Only the base followed by a number from 1 up counts, without leading zeros or trailing
    // letters. The longest number is beyond 64 bits and must still sort as the highest.
    for (const char* key :
         {"T10", "T2", "X", "T01", "T0", "T", "T3a", "T1", "T98765432109876543210"}) {
        Add(key);
    }
    // The count picks the lowest numbers, but the order lists them from the highest down: 2 takes
    // T1 and T2 and gives "T2 T1".
    const std::pair<int, const char*> rebuilds[] = {
        {INT32_MAX, "T98765432109876543210 T10 T2 T1"}, {0, ""}, {-1, ""}, {2, "T2 T1"}};
    for (const auto& [count, order] : rebuilds) {
        EXPECT_OK(PqGiRegistTileCutOrder("T", count));
        EXPECT_EQ(Order(), order);
    }
    // Keys outside the order remain in the table.
    EXPECT_EQ(PqGiGetRefMapArtCount(table), 9);

    // A move brings in a key that the order lacks, and restoring drops it again, since the tile
    // order is now the one restored.
    PqGiChangeCutOrder(table, "X", 0);
    EXPECT_EQ(Order(), "X T2 T1");
    PqGiInitializeCutOrder();
    EXPECT_EQ(Order(), "T2 T1");

    const std::string longBase(200, 'B');
    Add(longBase + "7");
    EXPECT_OK(PqGiRegistTileCutOrder(longBase.c_str(), 5));
    EXPECT_EQ(Order(), longBase + "7");
}

}  // namespace
