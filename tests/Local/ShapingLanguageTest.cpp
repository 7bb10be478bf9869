#include "Local/ShapingLanguage.h"
#include "support/ThisProgram.h"

#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

TEST(ShapingLanguage, QtShapesTextInNoLanguage)
{
    QTextLayout layout("Trainingsfortschrittsübersicht für jeden Tag");
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    EXPECT_STREQ(shapingLanguage(), "c");
}

// A face's letter forms for the user's language would set a typed title apart from the page that it stands over.
TEST(ShapingLanguage, IsNoneUnderTheUsersLocaleToo)
{
    for (const char* locale : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
        QProcessEnvironment environment;
        environment.insert("LC_ALL", locale);
        const ProgramRun run = ThisProgram("ShapingLanguage.QtShapesTextInNoLanguage", environment).finish();
        EXPECT_EQ(run.exitCode, 0) << locale << ":\n" << run.output.toStdString();
    }
}

} // namespace
