#include "platform/text/Strings.h"
#include "support/GameTest.h"

namespace {

using AllContentTest = GameTest;

TEST_F(AllContentTest, EverythingBuildsAndIsWrittenInEveryLanguage) {
    EXPECT_THAT(Content::BuildEverything().errors, testing::IsEmpty());
    EXPECT_THAT(Strings::Audit(), testing::IsEmpty());
}

}  // namespace
