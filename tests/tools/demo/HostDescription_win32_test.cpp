// The demo host's description of its materials and bands: what it makes of good text,
// and that bad text is refused whole with a message that says where.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>

#include "HostDescription.h"

namespace {

// Googletest builds a new fixture object for each test, so every test starts with its own host and
// nothing read by one test reaches the next.
class HostDescription : public ::testing::Test {
 protected:
  THostRecord fRecord;
  // Members are initialised in the order of declaration, so fRecord must stay above this line: the
  // host's constructor is handed it.
  TInterfacePtr<TTestArdeno> fArdeno{new TTestArdeno(fRecord)};
};

// What the host answers through its interfaces for material aIndex.
struct TSeenMaterial {
  int64_t Id;
  std::string Name;
  TMaterialKind Kind;
  uint32_t Width, Thickness;
  // Compares all fields at once, so a test can state a whole material in a single EXPECT_EQ.
  bool operator==(const TSeenMaterial&) const = default;
};

// Goes through the interface getters rather than the Items list, so it sees what a client of the
// host would see. The fields start at zero, so a getter that writes nothing shows up as 0 or as an
// empty name.
TSeenMaterial SeeMaterial(IMaterials& aMaterials, int32_t aIndex) {
  TInterfacePtr<IMaterial> material;
  EXPECT_EQ(aMaterials.GetItem(aIndex, material.OutArg()), S_OK);
  TSeenMaterial seen{};
  BSTR name = nullptr;
  material->GetId(&seen.Id);
  material->GetName(&name);
  material->GetKind(&seen.Kind);
  material->GetWidth(&seen.Width);
  material->GetThickness(&seen.Thickness);
  seen.Name = Utf8(name);
  // The BSTR belongs to the caller once GetName has returned it, and it is freed only after Utf8
  // has made its own copy of the text.
  SysFreeString(name);
  return seen;
}

TEST_F(HostDescription, BuiltInHostHasBoardsOfThreeThicknessesAndBandsThatFitThem) {
  ReadHostDescription(BuiltInHostDescription, *fArdeno.Get());
  IMaterials& materials = *fArdeno->Materials.Get();
  int32_t count = 0;
  materials.GetCount(&count);
  // Stops the test on a wrong count, since index 6 below needs all seven materials.
  ASSERT_EQ(count, 7);
  // Thickness is in hundredths of a millimetre: 1800 is 18 mm, and the worktop's 3800 below is 38
  // mm. The flat board has width 0, while the mk1D worktop carries a real one.
  EXPECT_EQ(SeeMaterial(materials, 0), (TSeenMaterial{101, "White", mk2D, 0, 1800}));
  EXPECT_EQ(SeeMaterial(materials, 6), (TSeenMaterial{107, "Oak worktop", mk1D, 60000, 3800}));

  TInterfacePtr<IBand> band;
  ASSERT_EQ(fArdeno->Bands->FindById(205, band.OutArg()), S_OK);
  // Ends the test here if the lookup gave no band, because the calls below go through the pointer.
  // The limit of 4000 checked at the end is enough for the worktop's thickness of 3800.
  ASSERT_TRUE(band);
  uint32_t width = 0, maxThickness = 0;
  band->GetWidth(&width);
  band->GetMaxThickness(&maxThickness);
  EXPECT_EQ(width, 4200u);
  EXPECT_EQ(maxThickness, 4000u);
}

TEST_F(HostDescription, ItemsWithoutIdentifierFollowTheLargestGivenOneInTextOrder) {
  ReadHostDescription(R"({"materials":[{"name":"A","thickness":1800},{"id":5000,"name":"B","thickness":1800},
                                       {"name":"Ä \"quoted\"","thickness":0}],
                          "bands":[{"name":"C","width":2200,"max_thickness":2000}]})",
                      *fArdeno.Get());
  ASSERT_EQ(fArdeno->Materials->Items.size(), 3u);
  // The largest given identifier is 5000, so numbering goes on at 5001 even for A, which stands
  // before B in the text. The third material gets 5002, and the band continues the same run with
  // 5003 instead of starting its own.
  EXPECT_EQ(fArdeno->Materials->Items[0]->Id, 5001);
  EXPECT_EQ(fArdeno->Materials->Items[1]->Id, 5000);
  EXPECT_EQ(fArdeno->Materials->Items[2]->Id, 5002);
  // Shows that UTF-8 text arrives as wide characters and that escaped quotes are resolved. This
  // item also has thickness 0, which is accepted.
  EXPECT_EQ(fArdeno->Materials->Items[2]->MaterialName, L"\u00c4 \"quoted\"");
  ASSERT_EQ(fArdeno->Bands->Items.size(), 1u);
  EXPECT_EQ(fArdeno->Bands->Items[0]->Id, 5003);
  EXPECT_EQ(fArdeno->Bands->Items[0]->BandName, L"C");
}

// Both lists may be left out, unlike an item's name and thickness, whose absence is an error in
// the cases further down.
TEST_F(HostDescription, EmptyObjectDescribesAHostWithNothing) {
  ReadHostDescription("{}", *fArdeno.Get());
  EXPECT_TRUE(fArdeno->Materials->Items.empty());
  EXPECT_TRUE(fArdeno->Bands->Items.empty());
}

struct TBadCase {
  const char* Text;
  const char* Message;  // the message, after "host description: "
};

TEST_F(HostDescription, BadTextIsRefusedWholeSayingWhereAndWhy) {
  // The brackets are balanced, so depth is the only thing wrong with the syntax. Both strings must
  // outlive the table, which holds just pointers into them.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  const std::string deepInList = R"({"materials":[)" + std::string(600, '[') + std::string(600, ']') + "]}";
  // The number cases sit right at the limits: 4294967296 is one more than 32 unsigned bits hold,
  // and 9223372036854775808 one more than a signed 64-bit identifier. The form counts as well as
  // the value: 1e3 is refused although it equals 1000. Paths count items from 0, so a clash is
  // reported at the later item, materials[1].
  const TBadCase cases[] = {
      {"", "not JSON text (or nested too deeply)"},
      {R"({"materials":[)", "not JSON text (or nested too deeply)"},
      {deep.c_str(), "not JSON text (or nested too deeply)"},
      {deepInList.c_str(), "not JSON text (or nested too deeply)"},
      {"[]", "the text: must be an object"},
      {R"({"materials":[],"projects":true})", "the text: has no member \"projects\""},
      {R"({"bands":[],"bands":[]})", "the text: has \"bands\" twice"},
      {R"({"materials":{}})", "materials: must be an array"},
      {R"({"materials":[7]})", "materials[0]: must be an object"},
      {R"({"materials":[{"thickness":1800}]})", "materials[0]: lacks \"name\""},
      {R"({"materials":[{"name":"A"}]})", "materials[0]: lacks \"thickness\""},
      {R"({"materials":[{"name":"A","thickness":1800,"name":"B"}]})", "materials[0]: has \"name\" twice"},
      {R"({"materials":[{"name":"A","thickness":1800,"max_thickness":1}]})",
       "materials[0]: has no member \"max_thickness\""},
      {R"({"materials":[{"name":7,"thickness":1800}]})", "materials[0].name: must be a text"},
      {R"({"materials":[{"name":"A","thickness":18.5}]})",
       "materials[0].thickness: must be a whole number from 0 to 4294967295 (hundredths of a millimetre)"},
      {R"({"materials":[{"name":"A","thickness":-1}]})",
       "materials[0].thickness: must be a whole number from 0 to 4294967295 (hundredths of a millimetre)"},
      {R"({"materials":[{"name":"A","thickness":4294967296}]})",
       "materials[0].thickness: must be a whole number from 0 to 4294967295 (hundredths of a millimetre)"},
      {R"({"materials":[{"name":"A","thickness":"18"}]})",
       "materials[0].thickness: must be a whole number from 0 to 4294967295 (hundredths of a millimetre)"},
      {R"({"materials":[{"name":"A","thickness":1800,"kind":"1D"}]})",
       "materials[0].kind: must be \"mkUnknown\", \"mk1D\" or \"mk2D\""},
      {R"({"materials":[{"name":"A","thickness":1800,"id":0}]})",
       "materials[0].id: must be a whole number from 1 to 9223372036854775807"},
      {R"({"materials":[{"name":"A","thickness":1800,"id":9223372036854775808}]})",
       "materials[0].id: must be a whole number from 1 to 9223372036854775807"},
      {R"({"materials":[{"name":"A","thickness":1800,"id":1e3}]})",
       "materials[0].id: must be a whole number from 1 to 9223372036854775807"},
      {R"({"materials":[{"name":"A","thickness":1800,"id":7},{"name":"B","thickness":1800,"id":7}]})",
       "materials[1].id: is taken by another item"},
      {R"({"bands":[{"name":"A","width":2200}]})", "bands[0]: lacks \"max_thickness\""},
      {R"({"bands":[{"name":"A","width":2200,"max_thickness":2000,"kind":"mk2D"}]})",
       "bands[0]: has no member \"kind\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      // Gives the host one material before each refused text, so the checks after the catch can
      // tell an untouched host from one that was emptied or partly filled.
      ReadHostDescription(R"({"materials":[{"name":"Kept","thickness":1800}]})", *fArdeno.Get());
      ReadHostDescription(c.Text, *fArdeno.Get());
      // Records the failure without leaving the loop body, so the checks of the host's contents
      // still run for this case.
      ADD_FAILURE() << "accepted";
    } catch (const EHostDescription& e) {
      EXPECT_EQ(std::string(e.what()), std::string("host description: ") + c.Message);
    }
    // What the host held before stays, and nothing of the refused text is added.
    ASSERT_EQ(fArdeno->Materials->Items.size(), 1u);
    EXPECT_EQ(fArdeno->Materials->Items[0]->MaterialName, L"Kept");
    EXPECT_TRUE(fArdeno->Bands->Items.empty());
    // Without this, the next round would add a second "Kept" and the expected size of 1 would no
    // longer hold.
    fArdeno->Materials->Items.clear();
  }
}

TEST_F(HostDescription, AnIdentifierTheHostHoldsAlreadyIsTaken) {
  // Puts the band in directly, so the clash is with something the host already holds and not with
  // another item of the same text.
  fArdeno->AddBand(L"Old", 2200, 2000, 42);
  EXPECT_THROW(ReadHostDescription(R"({"bands":[{"id":42,"name":"New","width":1,"max_thickness":1}]})", *fArdeno.Get()),
               EHostDescription);
  // The same number names a material without clash: materials and bands count apart.
  ReadHostDescription(R"({"materials":[{"id":42,"name":"New","thickness":1}]})", *fArdeno.Get());
  EXPECT_EQ(fArdeno->Materials->Items.size(), 1u);
  // Still just "Old": the refused band was not added.
  EXPECT_EQ(fArdeno->Bands->Items.size(), 1u);
}

// Adds a scratch file to the fixture. TearDown runs after a failed assertion too, so the file does
// not stay behind for the next test, and deleting a file that was never written does no harm here.
// The name is relative and therefore depends on the current directory.
class HostDescriptionFile : public HostDescription {
 protected:
  void TearDown() override { DeleteFileW(kFile); }
  // The temporary stream closes at the end of the statement, so the file is complete before a test
  // loads it. Binary mode keeps line ends and the byte count as given, which the size test relies
  // on.
  void Write(const std::string& aText) { std::ofstream(kFile, std::ios::binary) << aText; }
  static constexpr const wchar_t* kFile = L"host-description-test.json";
  const String fFileName = FromWide(kFile);
};

TEST_F(HostDescriptionFile, FileIsReadLikeText) {
  Write(R"({"bands":[{"name":"Oak","width":2200,"max_thickness":2000}]})");
  LoadHostDescription(fFileName, *fArdeno.Get());
  ASSERT_EQ(fArdeno->Bands->Items.size(), 1u);
  EXPECT_EQ(fArdeno->Bands->Items[0]->BandName, L"Oak");
}

TEST_F(HostDescriptionFile, MissingOrOversizedFileIsRefused) {
  try {
    LoadHostDescription(u"no-such-host.json", *fArdeno.Get());
    ADD_FAILURE() << "a missing file was accepted";
  } catch (const EHostDescription& e) {
    // Checks the beginning alone: rfind with position 0 can match only at the start. The reason
    // after the file name is left open.
    EXPECT_EQ(std::string(e.what()).rfind("host description no-such-host.json: ", 0), 0u) << e.what();
  }
  // Valid JSON, but larger than any host description needs to be.
  Write(R"({"materials":[)" + std::string(MaxHostDescriptionBytes, ' ') + "]}");
  // The spaces alone reach the limit, and the 16 bytes of JSON around them go past it, so size is
  // the only ground for refusal.
  try {
    LoadHostDescription(fFileName, *fArdeno.Get());
    ADD_FAILURE() << "an oversized file was accepted";
  } catch (const EHostDescription& e) {
    EXPECT_EQ(std::string(e.what()), "host description host-description-test.json: larger than 1 MiB");
  }
  EXPECT_TRUE(fArdeno->Materials->Items.empty());
}

}  // namespace
