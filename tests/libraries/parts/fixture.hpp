// A library directory of the test's own.
#pragma once

#include "common/settings/settings.hpp"
#include "libraries/brennic/brennic.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/user/user.hpp"

namespace torvane::test {

class PartsTest : public WindowTest {
protected:
    PartsTest()
    {
        makeDirectory(pathOf("parts"));
        putTorvaneProfileStringWithSection("Preferences", "LibraryDirectory", pathOf("parts"));
        initPreferences();
    }
    ~PartsTest() override { kelpra::closePartsLibrary(); }

    /// Reads the list, and gives the text of a report that must succeed.
    static std::string run(Callback<bool(brennic::ReportRecord&)> produce)
    {
        brennic::ReportRecord report;
        EXPECT_TRUE(brennic::getLibList() && brennic::checkLibsExist() && produce(report));
        return readText(report.file.path);
    }
    static std::string createIndex() { return run(brennic::partsIndexCreation); }

    /// Indexes and opens this as the only library.
    static void open(std::string_view library)
    {
        writeText("parts/PARTS.LIB", library);
        ASSERT_THAT(createIndex(), HasSubstr("\n0 errors"));
        ASSERT_TRUE(kelpra::openPartsLibrary());
    }
};

} // namespace torvane::test
