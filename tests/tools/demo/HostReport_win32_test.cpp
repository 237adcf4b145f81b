// The JSON lines of what the host received, from host objects that were called the way
// the plug-in calls them.
#include <gtest/gtest.h>

#include "HostReport.h"
#include "rtl/WideString.h"

namespace {

// Drives a test host by the same calls an import makes, then compares the report's lines as whole
// strings. Both the projects side (fArdeno) and the panels side (fFormats) are built on the one
// fRecord, so fRecord must be declared before them: members are built in that order and destroyed
// in reverse. Each test gets a fresh fixture, so nothing recorded in one test shows in another.
class HostReport : public ::testing::Test {
 protected:
  // A panel made and added as an import makes it.
  TTestFormat* AddPanel(const String& aName, int32_t aLength, int32_t aWidth, int32_t aQuantity, IMaterial* aMaterial,
                        IBand* aTop, IBand* aBottom, IBand* aLeft, IBand* aRight, IProject* aProject) {
    TInterfacePtr<IFormat> format;
    EXPECT_EQ(fFormats->NewFormat(format.OutArg()), S_OK);
    format->SetActive(1);
    format->SetLength(aLength);
    format->SetWidth(aWidth);
    format->SetQuantity(aQuantity);
    format->SetName(TWideString(aName).Get());
    format->SetMaterial(aMaterial);
    TInterfacePtr<IBanding> banding;
    format->GetBanding(banding.OutArg());
    // A band given as null is not set at all, so that edge stays as NewFormat left it and is
    // reported as null. Material and project are passed on even when null.
    if (aLeft) banding->SetLeft(aLeft);
    if (aTop) banding->SetTop(aTop);
    if (aRight) banding->SetRight(aRight);
    if (aBottom) banding->SetBottom(aBottom);
    format->SetProject(aProject);
    EXPECT_EQ(fFormats->AddFormat(format.Get()), S_OK);
    // The cast is unchecked; it relies on fFormats handing out TTestFormat objects.
    return static_cast<TTestFormat*>(format.Get());
  }
  // Makes and names a project but does not add it. The caller must pass it to Projects->AddProject
  // before it appears in the report.
  TInterfacePtr<IProject> NewProject(const String& aName) {
    TInterfacePtr<IProject> project;
    EXPECT_EQ(fArdeno->Projects->NewProject(project.OutArg()), S_OK);
    project->SetName(TWideString(aName).Get());
    return project;
  }

  THostRecord fRecord;
  TInterfacePtr<TTestArdeno> fArdeno{new TTestArdeno(fRecord)};
  TInterfacePtr<TTestFormats> fFormats{new TTestFormats(fRecord)};
};

TEST_F(HostReport, ProjectThenRequestedItemsThenPanelsInOrder) {
  // Materials and bands put in place with AddMaterial and AddBand are not reported; NewMaterial
  // and NewBand below are requests and get a line each.
  TTestMaterial* white = fArdeno->AddMaterial(L"White", 1800);
  TTestBand* oak = fArdeno->AddBand(L"Oak", 2200, 2000);
  TInterfacePtr<IProject> project = NewProject(u"Küche \"Nord\"");
  project->SetDueDate(45292.53743055556);

  TInterfacePtr<IMaterial> created;
  fArdeno->NewMaterial(TWideString(u"Grey").Get(), 2, 0, 1600, created.OutArg());
  // From here NewBand hands back nothing, yet the request must still be reported, with its name
  // and the width 1600.
  fArdeno->NewBandGivesNil = true;
  TInterfacePtr<IBand> refused;
  fArdeno->NewBand(TWideString(u"Grey").Get(), 0, 0, 1600, 0, refused.OutArg());
  EXPECT_FALSE(refused);

  AddPanel(u"A1 - Side", 72000, 56000, 4, white, oak, nullptr, oak, nullptr, project.Get());
  AddPanel(u"A1 - Shelf", 12, 38, 3, created.Get(), nullptr, nullptr, nullptr, nullptr, project.Get());
  // The project is added after the requests and the panels but is expected first: the lines are
  // ordered by kind, not by the time of the call.
  fArdeno->Projects->AddProject(project.Get());

  // Each panel is two adjacent literals that join into one element, so there is no comma after the
  // first half. A comma there would make two lines of it.
  const std::vector<std::string> expected = {
      R"({"project":{"name":"Küche \"Nord\"","due":45292.53743055556}})",
      R"({"new_material":{"name":"Grey","thickness":1600}})",
      R"({"new_band":{"name":"Grey","width":1600}})",
      R"({"panel":{"name":"A1 - Side","length":72000,"width":56000,"quantity":4,"material":"White",)"
      R"("top":"Oak","bottom":null,"left":"Oak","right":null,"project":"Küche \"Nord\""}})",
      R"({"panel":{"name":"A1 - Shelf","length":12,"width":38,"quantity":3,"material":"Grey",)"
      R"("top":null,"bottom":null,"left":null,"right":null,"project":"Küche \"Nord\""}})",
  };
  // The leading :: is needed because inside a TEST_F body the plain name means the fixture class.
  EXPECT_EQ(::HostReport(*fArdeno.Get(), *fFormats.Get()), expected);
}

TEST_F(HostReport, WhatTheHostDoesNotHoldIsNotReported) {
  // A project never added, a panel never added, a due date never given, no material.
  TInterfacePtr<IProject> unused = NewProject(u"Draft");
  // Made by NewFormat but never given to AddFormat, so it must leave no line.
  TInterfacePtr<IFormat> dropped;
  fFormats->NewFormat(dropped.OutArg());
  AddPanel(u"Loose", 100, 200, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  TInterfacePtr<IProject> undated = NewProject(u"Undated");
  fArdeno->Projects->AddProject(undated.Get());

  const std::vector<std::string> expected = {
      R"({"project":{"name":"Undated","due":null}})",
      R"({"panel":{"name":"Loose","length":100,"width":200,"quantity":1,"material":null,)"
      R"("top":null,"bottom":null,"left":null,"right":null,"project":null}})",
  };
  EXPECT_EQ(::HostReport(*fArdeno.Get(), *fFormats.Get()), expected);
}

TEST_F(HostReport, TextsThatAreNotWholeCharactersAreReplaced) {
  // 0xD800 is the first half of a surrogate pair and "z" cannot complete it. The report must put
  // U+FFFD in its place, which is EF BF BD in UTF-8, and keep the letters on both sides.
  AddPanel(String(u"a\xD800z"), 1, 1, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const std::vector<std::string> lines = ::HostReport(*fArdeno.Get(), *fFormats.Get());
  ASSERT_EQ(lines.size(), 1u);
  const std::string start = "{\"panel\":{\"name\":\"a\xEF\xBF\xBDz\",";
  EXPECT_EQ(lines[0].substr(0, start.size()), start);
}

TEST(HostReportResult, ResultLineNamesTheAnswer) {
  EXPECT_EQ(ResultLine(aprOK), R"({"result":"aprOK"})");
  EXPECT_EQ(ResultLine(aprCancel), R"({"result":"aprCancel"})");
  EXPECT_EQ(ResultLine(aprNo), R"({"result":"aprNo"})");
  // A value without a name of its own still gives a well-formed line.
  EXPECT_EQ(ResultLine(static_cast<TArpResult>(10)), R"({"result":"unknown"})");
}

}  // namespace
