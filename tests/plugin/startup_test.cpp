/*
 * Checks which menu groups and items startup adds, first when the plug-in is alone and then when
 * another of its family has been there. It also follows the menus through unloading, reloading and
 * shutdown. The fixture does not send the startup message itself, so a test can prepare menus and
 * locale beforehand.
 */
#include "tests/support/hosted.h"

namespace {

using namespace platform;
using testing::FieldsAre;

class Startup : public testing::Test, protected Hosted {};

TEST_F(Startup, FirstOfTheFamilyBuildsTheMenus) {
    Start();
    EXPECT_EQ(host.pluginName, "Veltor Import Plot File Plugin");
    EXPECT_EQ(host.notifiers["Veltor Import Plot File Plugin App Started Notifier"],
              "AI Application Started Notifier");

    const auto& [items, groups] = host.menus;
    ASSERT_EQ(items.size(), 12U);
    ASSERT_EQ(groups.size(), 11U);
    EXPECT_THAT(items[1], FieldsAre("Sabrel Group", "Export Document", "Sabrel", 0));
    EXPECT_THAT(groups[1], FieldsAre("Sabrel Group", "Sabrel Group"));
    // The nine names fill places 2 to 10 of both lists; the import item then takes place 11, the
    // last of the 12 items.
    std::size_t at = 2;
    for (const std::string name :
         {"About", "Plot", "Setup", "Filter", "Tombo", "Weed", "Shadow", "FilePlot", "Tessary"}) {
        EXPECT_THAT(groups[at], FieldsAre("Sabrel " + name + " Group", "Sabrel Group"));
        EXPECT_THAT(items[at], FieldsAre("Sabrel Dummy Menu", groups[at].name, "-", 0));
        ++at;
    }
    EXPECT_THAT(items[at],
                FieldsAre(kImportItem, "Sabrel FilePlot Group", "Import Plot File...", 2));
}

TEST_F(Startup, LaterOnesAddOnlyTheirItem) {
    host.menus.items.push_back({"Sabrel Group", "Export Document", "Sabrel"});
    host.interfaceLocale = "de_DE";
    // The item pushed above is enough to keep the plug-in from building the groups itself.
    EXPECT_EQ(host.Send(kStartup), kNotFound);  // the family's groups are missing

    host.menus.groups.push_back({"Sabrel FilePlot Group", "Sabrel Group"});
    Start();
    Start();
    // One item was there from the beginning and one was pushed above, so the failed startup and
    // the two good ones added a single item between them.
    ASSERT_EQ(host.menus.items.size(), 3U);
    EXPECT_EQ(host.menus.items.back().text, "Plot-Datei importieren...");
}

TEST_F(Startup, MenusOutliveThePluginObject) {
    Start();
    for (const MessageName message : {kAbout, kNotify, MessageName{"who", "knows"}, kUnload}) {
        EXPECT_EQ(host.Send(message), kNoError);
    }
    EXPECT_EQ(host.Complaints(), Texts{});
    EXPECT_NE(host.PickMenuItem(kImportItem), kNoError);  // it has no suites to work with

    EXPECT_EQ(host.Send(kReload), kNoError);
    Pick();
    EXPECT_EQ(host.fileDialogTitles.size(), 1U);
    EXPECT_EQ(host.Send(kShutdown), kNoError);
    EXPECT_EQ(host.Complaints(), Texts{});
    // Neither the reload nor the shutdown added or removed an item.
    EXPECT_EQ(host.menus.items.size(), 12U);
}

}  // namespace
