#include <QCoreApplication>
#include <QTemporaryDir>

#ifdef TOLVI_GUI_TEST
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

// Tests drive coroutines in nested event loops, which need an application object.
// Configuration and data go to a temporary home, never to the user's own folders.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    TestApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
