#pragma once

#include "tests/support/drawing.h"

/// Starts with a layer, and with one empty table that is the current one and the tile table.
class Tables : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        EXPECT_OK(PqGiCreateRefMapTable(&table));
        EXPECT_OK(PqGiSetRefMapIndex(table));
        EXPECT_OK(PqGiSetRefMapTileIndex(table));
    }

    /// Registers the art, or a new path.
    PqHandle Add(const std::string& key, std::uint8_t info = 1, PqHandle art = nullptr) {
        if (!art) art = Make(kPqPathArt, layer);
        EXPECT_OK(PqGiAddRefMapData(table, key.c_str(), info, art));
        return art;
    }

    std::int16_t table = -1;
};
